// A short tour of the library as a native program uses it every day: load the host library, get the
// root ClrHost object, find a type by name, create a .NET object and drive it by dispatch identifier
// and by name, call a static and a generic method, read a property and an indexer, catch a .NET
// exception, and release everything.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <automation/automation.h>
#include <host/clr_host_library.h>
#include <velorin/dispids.h>

using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;
using VURurOrodozi::ClrHostDispId;
using VURurOrodozi::ClrObjectDispId;
using VURurOrodozi::ObjectArrayDispId;
using VURurOrodozi::TypeDispId;

namespace {

void Step(const char* text) { std::printf("\n== %s\n", text); }

// Walks a .NET sequence the automation way: DISPID_NEWENUM gives an IEnumVARIANT.
template <class Visit>
void ForEach(const Dispatcher& sequence, Visit visit) {
    // Both flags are passed so the member may be implemented as a method or as a property get. A
    // failed call throws DispatchError before the loop starts.
    Variant enumerator = sequence.Invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    automation::ComPtr<IEnumVARIANT> items = enumerator.ToUnknown().As<IEnumVARIANT>();
    for (;;) {
        // A new Variant for each turn gives Next an empty slot to write to, since Next does not
        // clear what the slot held before.
        Variant item;
        ULONG fetched = 0;
        // A sequence normally ends with S_FALSE and nothing fetched. A failure HRESULT leaves the
        // loop the same way, so visit sees just the items before it and no exception is thrown.
        if (items->Next(1, &item, &fetched) != S_OK || fetched == 0) break;
        visit(item);
    }
}

// An ObjectArray (the argument list of every dynamic call) holding the given values.
template <class... Values>
Dispatcher MakeArguments(const Dispatcher& host, Values&&... values) {
    // The array is sized from the number of values, so no value passed gives a length of 0.
    Dispatcher arguments(host.Call(ClrHostDispId::CreateObjectArray, static_cast<int>(sizeof...(Values))).ToDispatch());
    // The comma fold runs left to right, so each value gets the next index: for 7 and 42 it stores
    // 7 at index 0, then 42 at index 1. In each Put the last argument is the value and the one
    // before it the index.
    int index = 0;
    (arguments.Put(ObjectArrayDispId::Item_Int32, index++, std::forward<Values>(values)), ...);
    return arguments;
}

// Returns 0 after the whole tour and 1 when the expected exception does not come. Failures outside
// the Remove step leave as exceptions for main to catch.
int RunTour(const Dispatcher& host) {
    Step("Find a type by name");
    Dispatcher type(host.Call(ClrHostDispId::GetType_String, "System.Text.StringBuilder").ToDispatch());
    std::printf("GetType(\"System.Text.StringBuilder\") -> %s\n",
                type.Get(TypeDispId::AssemblyQualifiedName).ToString().c_str());

    Step("Create a StringBuilder and call it by name and by dispatch identifier");
    Dispatcher builder(host.Call(ClrHostDispId::ClrCreateInstance_String, "System.Text.StringBuilder").ToDispatch());
    builder.Call("Append", "Hello");                 // by name: the bridge picks Append(string)
    DISPID append = builder.IdOf("Append");          // look the number up once ...
    builder.Call(append, ", world");                 // ... and call by number from then on
    std::printf("ToString() -> \"%s\"\n", builder.Call("ToString").ToString().c_str());

    Step("Read a property and an indexer");
    std::printf("Length -> %d\n", builder.Get("Length").ToInt32());
    Variant first = builder.Get("Chars", 0);
    // The narrowing to char works because the text starts with 'H' (72); a character outside ASCII
    // would not survive it.
    std::printf("Chars[0] -> '%c' (VT_UI2, a .NET char)\n", static_cast<char>(first.ToInt32()));

    Step("Drive the same object through a ClrObject, with explicit parameter types");
    // Get() without arguments yields the raw IDispatch pointer, not a property. Both wrappers
    // drive the same StringBuilder, so the change made through clr shows in builder.ToString().
    Dispatcher clr(host.Call(ClrHostDispId::AsClrObject, builder.Get()).ToDispatch());
    // The temporary argument array lives until the end of the full expression, so the pointer from
    // Get() stays valid during the call. The text grows from "Hello, world" to "Hello, world2026".
    clr.Call(ClrObjectDispId::InvokeMethod_String_String_ObjectArray, "Append", "System.Int32",
             MakeArguments(host, 2026).Get());
    std::printf("InvokeMethod(\"Append\", \"System.Int32\", [2026]) -> \"%s\"\n",
                builder.Call("ToString").ToString().c_str());

    Step("Call a static method: System.Math.Max");
    Dispatcher mathType(host.Call(ClrHostDispId::GetType_String, "System.Math").ToDispatch());
    Dispatcher math(host.Call(ClrHostDispId::CreateStaticObject, mathType.Get()).ToDispatch());
    // The type list has one entry per argument, separated by semicolons: two entries for 7 and 42.
    Variant max = math.Call(ClrObjectDispId::InvokeMethod_String_String_ObjectArray, "Max",
                            "System.Int32;System.Int32", MakeArguments(host, 7, 42).Get());
    std::printf("Math.Max(7, 42) -> %d\n", max.ToInt32());

    Step("Call a generic method: Enumerable.Repeat<string>(\"ab\", 3)");
    Dispatcher enumerableType(host.Call(ClrHostDispId::GetType_String, "System.Linq.Enumerable").ToDispatch());
    Dispatcher enumerable(host.Call(ClrHostDispId::CreateStaticObject, enumerableType.Get()).ToDispatch());
    Dispatcher typeArguments(host.Call(ClrHostDispId::GetTypes, "System.String").ToDispatch());
    // The parameter types are written with the type argument already filled in: the element is
    // System.String, the count System.Int32.
    Dispatcher repeated(enumerable
                            .Call(ClrObjectDispId::InvokeGenericMethod_String_TypeArray_String_ObjectArray,
                                  "Repeat", typeArguments.Get(), "System.String;System.Int32", MakeArguments(host, "ab", 3).Get())
                            .ToDispatch());
    std::string joined;
    ForEach(repeated, [&](const Variant& item) { joined += item.ToString() + " "; });
    std::printf("Repeat(\"ab\", 3) enumerated -> %s\n", joined.c_str());

    Step("Catch a .NET exception");
    try {
        // The builder holds 16 characters here, so start index 100 is out of range and .NET
        // throws.
        builder.Call("Remove", 100, 5);
        std::printf("no exception?\n");
        return 1;
    } catch (const DispatchError& error) {
        // scode() carries the callee's own error code from EXCEPINFO; hresult() would give just
        // the general DISP_E_EXCEPTION.
        std::printf("Remove(100, 5) failed: %s (HRESULT 0x%08X)\n", error.what(),
                    static_cast<unsigned>(error.scode()));
    }
    Dispatcher last(host.Call(ClrHostDispId::GetLastClrError).ToDispatch());
    std::printf("GetLastClrError().Message -> %s\n", last.Get("Message").ToString().c_str());

    Step("Release everything");
    host.Call(ClrHostDispId::Dispose);
    return 0;
}

}  // namespace

int main() {
    Step("Load the library: GetClrLibraryHandle");
    IDispatch* raw = nullptr;
    ULONG_PTR module = 0;
    // Success is judged by raw: it starts as null and must be set before anything else may run.
    GetClrLibraryHandle(&raw, &module);
    if (raw == nullptr) {
        BSTR text = nullptr;
        GetClrLibraryLastError(&text);
        // SysStringLen gives 0 for a null BSTR, so a missing error text prints as empty.
        std::fprintf(stderr, "GetClrLibraryHandle failed: %s\n",
                     automation::ToUtf8(std::u16string_view(text ? text : u"", SysStringLen(text))).c_str());
        SysFreeString(text);
        return 1;
    }
    std::printf("ClrHost ready; the library passed the version check (DISPID 201 with 6, 0, 7, 5)\n");
    // Starts as failure, so an exception out of RunTour still ends with exit code 1.
    int status = 1;
    {
        // Adopt takes over the reference already held in raw without adding one. The inner scope
        // releases it before the closing message is printed.
        Dispatcher host(automation::ComPtr<IDispatch>::Adopt(raw));
        try {
            status = RunTour(host);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tour failed: %s\n", error.what());
        }
    }
    std::printf("\n%s\n", status == 0 ? "Tour complete." : "Tour failed.");
    return status;
}
