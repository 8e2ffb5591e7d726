// The short ways arguments and results take through the bridge: texts handed out again when the same
// text arrives, our own objects taken straight from their wrappers when the parameter's class fits,
// boxed values written by their exact type. Each must give what the general conversion gives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <automation/dispatch.h>

#include "bridge_fixture.h"
#include "support/clr_host_ids.h"

namespace velorin::test {
namespace {

VARIANT WideStr(const std::u16string& text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return v;
}

std::u16string WideOf(const CallResult& r) {
    if (r.value->vt != VT_BSTR || r.value->bstrVal == nullptr) return u"<not a text>";
    return std::u16string(r.value->bstrVal, SysStringLen(r.value->bstrVal));
}

// Texts that share a slot of the recent-text table (same length, same first, middle and last
// characters), the empty text, a text with a zero inside, and one too long to be remembered.
const std::vector<std::u16string>& Texts() {
    static const std::vector<std::u16string> texts = {
        u"aXcde",
        u"aYcde",
        u"aXcde",
        u"",
        std::u16string(u"a\0b", 3),
        u"h\u00e9llo",
        std::u16string(65, u'x'),
        std::u16string(64, u'y'),
        std::u16string(64, u'y').replace(10, 1, u"z"),
    };
    return texts;
}

TEST_F(BridgeTest, TextsArriveExactlyAsSentAlsoWhenTheySeemAlike) {
    auto properties = Fixture("Properties");
    ASSERT_TRUE(properties);
    const DISPID text = IdOf(properties.Get(), "Text");
    // Twice round, so that every text also meets the one remembered in its slot.
    for (int round = 0; round < 2; ++round) {
        for (const std::u16string& sent : Texts()) {
            SCOPED_TRACE("round " + std::to_string(round) + ", length " + std::to_string(sent.size()));
            DISPID put = DISPID_PROPERTYPUT;
            VARIANT value = WideStr(sent);
            DISPPARAMS parameters{&value, &put, 1, 1};
            ASSERT_EQ(properties->Invoke(text, IID_NULL, 0, DISPATCH_PROPERTYPUT, &parameters, nullptr,
                                         nullptr, nullptr),
                      S_OK);
            VariantClear(&value);
            EXPECT_EQ(WideOf(CallByName(properties.Get(), "Text")), sent);
        }
    }
}

TEST_F(BridgeTest, AnOddByteLengthTextLosesOnlyItsHalfCharacter) {
    auto properties = Fixture("Properties");
    ASSERT_TRUE(properties);
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocStringByteLen("ab\x01", 3);  // one whole character and one byte
    ASSERT_EQ(PutByName(properties.Get(), "Text", value).hr, S_OK);
    EXPECT_EQ(WideOf(CallByName(properties.Get(), "Text")).size(), 1u);
}

// ClrObject.InvokeMethod(name, type names, ObjectArray): the list arrives as one of our objects in a
// class-typed parameter, by number and by name (where the numbers 102 and 104 share the name).
class BridgeClassParameterTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        automation::Dispatcher host(Host());
        automation::Dispatcher list(host.Call(host_id::kCreateObjectArray, 3).ToDispatch());
        for (int i = 0; i < 3; ++i) list.Call("SetValue", i * 10, i);
        held_ = automation::Dispatcher(host.Call(host_id::kAsClrObject, list.Get()).ToDispatch());
        arguments_ = automation::Dispatcher(host.Call(host_id::kCreateObjectArray, 1).ToDispatch());
        arguments_.Call("SetValue", 2, 0);
        notAList_ = automation::Dispatcher(host.Call(host_id::kCreateException, "not a list").ToDispatch());
    }

    automation::Dispatcher held_, arguments_, notAList_;
};

class ForeignObject final : public IDispatch {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *ppv = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }
    ULONG refs = 1;
};

TEST_F(BridgeClassParameterTest, OurListIsTakenAndOtherObjectsAreRefused) {
    constexpr DISPID kInvokeMethodWithTypeNames = 102;
    // The managed holder made for it releases its reference whenever the collector finalizes it, so the
    // object must outlive the test.
    static ForeignObject foreign;
    struct Case {
        const char* label;
        IDispatch* list;
        HRESULT expected;
    };
    const Case cases[] = {
        {"our ObjectArray", arguments_.Get(), S_OK},
        {"our object of another class", notAList_.Get(), DISP_E_TYPEMISMATCH},
        {"a foreign object", &foreign, DISP_E_TYPEMISMATCH},
    };
    const DISPID byName = IdOf(held_.Get(), "InvokeMethod");
    for (DISPID id : {kInvokeMethodWithTypeNames, byName}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (id == byName ? " by name" : " by number"));
            CallResult r = Invoke(held_.Get(), id, DISPATCH_METHOD,
                                  {Str("GetValue"), Str("System.Int32"), Disp(c.list)});
            ASSERT_EQ(r.hr, c.expected) << r.description;
            if (c.expected == S_OK) {
                ASSERT_EQ(r.value->vt, VT_I4);
                EXPECT_EQ(r.value->lVal, 20);
            } else if (id == kInvokeMethodWithTypeNames) {
                EXPECT_EQ(r.argumentError, 0u) << "the list is the last argument, rgvarg[0]";
            }
        }
    }
}

// Results of type object are written by their run-time type.
TEST_F(BridgeTest, BoxedValuesComeBackInTheirOwnTypes) {
    auto properties = Fixture("Properties");
    ASSERT_TRUE(properties);
    struct Case {
        VARIANT (*make)();
        VARTYPE expected;
    };
    const Case cases[] = {
        {[] { return I4(-7); }, VT_I4},       {[] { return I2(5); }, VT_I2},
        {[] { return Bool(true); }, VT_BOOL}, {[] { return Bool(false); }, VT_BOOL},
        {[] { return R8(0.25); }, VT_R8},     {[] { return Str("boxed"); }, VT_BSTR},
        {[] { return Null(); }, VT_NULL},     {[] { return Empty(); }, VT_EMPTY},
    };
    for (const Case& c : cases) {
        VARIANT sent = c.make();
        SCOPED_TRACE("vt " + std::to_string(sent.vt));
        VARIANT copy;
        VariantInit(&copy);
        ASSERT_EQ(VariantCopy(&copy, &sent), S_OK);
        ASSERT_EQ(PutByName(properties.Get(), "Anything", sent).hr, S_OK);
        CallResult back = CallByName(properties.Get(), "Anything");
        ASSERT_EQ(back.value->vt, c.expected);
        switch (c.expected) {
            case VT_I4:
                EXPECT_EQ(back.value->lVal, copy.lVal);
                break;
            case VT_I2:
                EXPECT_EQ(back.value->iVal, copy.iVal);
                break;
            case VT_BOOL:
                EXPECT_EQ(back.value->boolVal, copy.boolVal);
                break;
            case VT_R8:
                EXPECT_EQ(back.value->dblVal, copy.dblVal);
                break;
            case VT_BSTR:
                EXPECT_EQ(TextOf(back), "boxed");
                break;
            default:
                break;
        }
        VariantClear(&copy);
    }
}

}  // namespace
}  // namespace velorin::test
