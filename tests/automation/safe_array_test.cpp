// SAFEARRAY: bounds of any rank, element addressing, locking, and ownership of BSTR, VARIANT and
// interface elements.
#include <gtest/gtest.h>

#include "counting_object.h"
#include "variant_text.h"

namespace automation::testing {
namespace {

// Checks the SAFEARRAY functions by building arrays, reading or writing elements, and looking at
// both the returned codes and the descriptor fields. An array owns its elements: a put stores a
// copy or adds a reference, a get hands the caller a separate one, and replacing, shrinking or
// destroying gives the array's own up. CountingObject makes this visible as a number. Locks are
// counted, and while one is held the array can be neither resized nor destroyed. Arrays from
// SafeArrayCreate can be resized, whereas vectors are one fixed block.
TEST(SafeArray, BoundsOfEveryDimension) {
    // Leftmost dimension first, as callers write them.
    SAFEARRAYBOUND bounds[] = {{2, -1}, {3, 10}, {4, 0}};
    SAFEARRAY* array = SafeArrayCreate(VT_I4, 3, bounds);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(SafeArrayGetDim(array), 3u);
    EXPECT_EQ(SafeArrayGetElemsize(array), 4u);
    struct Case {
        UINT dimension;
        LONG lower, upper;
    };
    // A bound is written as count, then lower limit, and the upper limit is lower + count - 1: {3,
    // 10} runs from 10 to 12.
    for (const Case& c : {Case{1, -1, 0}, Case{2, 10, 12}, Case{3, 0, 3}}) {
        LONG lower = 0, upper = 0;
        EXPECT_EQ(SafeArrayGetLBound(array, c.dimension, &lower), S_OK);
        EXPECT_EQ(SafeArrayGetUBound(array, c.dimension, &upper), S_OK);
        EXPECT_EQ(lower, c.lower) << c.dimension;
        EXPECT_EQ(upper, c.upper) << c.dimension;
    }
    LONG bound = 0;
    // Dimensions are numbered from 1, so for rank 3 both 0 and 4 are out of range.
    EXPECT_EQ(SafeArrayGetLBound(array, 0, &bound), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetUBound(array, 4, &bound), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetLBound(array, 1, nullptr), E_INVALIDARG);
    EXPECT_EQ(SafeArrayGetLBound(nullptr, 1, &bound), E_INVALIDARG);
    // The descriptor stores the dimensions in reverse.
    EXPECT_EQ(array->rgsabound[0].cElements, 4u);
    // With rank 3, dimension d sits in entry 3 - d, so entry 2 is the leftmost bound {2, -1}.
    EXPECT_EQ(array->rgsabound[2].lLbound, -1);
    VARTYPE vt = VT_EMPTY;
    EXPECT_EQ(SafeArrayGetVartype(array, &vt), S_OK);
    EXPECT_EQ(vt, VT_I4);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, LeftmostIndexVariesFastest) {
    // The first index runs from 1 to 2, the second from 0 to 2.
    SAFEARRAYBOUND bounds[] = {{2, 1}, {3, 0}};
    SAFEARRAY* array = SafeArrayCreate(VT_I4, 2, bounds);
    ASSERT_NE(array, nullptr);
    for (LONG j = 0; j < 3; ++j) {
        for (LONG i = 1; i <= 2; ++i) {
            LONG indices[] = {i, j};
            // The value spells out its own indices, so i = 2, j = 1 stores 21.
            LONG value = i * 10 + j;
            ASSERT_EQ(SafeArrayPutElement(array, indices, &value), S_OK);
        }
    }
    LONG* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
    // The position in memory is (i - 1) + 2 * j. For i = 2, j = 1 that is 3, and the fourth entry
    // is 21.
    const LONG expected[] = {10, 20, 11, 21, 12, 22};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(data[k], expected[k]) << k;
    // The refused call must leave the array whole, since it is still unlocked and destroyed below.
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED) << "accessed data locks the array";
    EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
    // The lock count is already zero here, and one release too many is an error instead of a
    // negative count.
    EXPECT_EQ(SafeArrayUnaccessData(array), E_UNEXPECTED);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, OutOfRangeIndicesAreRefused) {
    // The lower bound is 5 and the count 3, so 5, 6 and 7 are valid.
    SAFEARRAY* array = SafeArrayCreateVector(VT_I2, 5, 3);
    ASSERT_NE(array, nullptr);
    SHORT value = 1;
    void* pointer = nullptr;
    // 4 and 8 lie just outside the range. The two extremes catch a range check that subtracts the
    // lower bound in 32 bits: 0x80000000 - 5 would wrap round to a large positive number.
    for (LONG index : {4, 8, -5, 0x7FFFFFFF, static_cast<LONG>(0x80000000)}) {
        EXPECT_EQ(SafeArrayPutElement(array, &index, &value), DISP_E_BADINDEX) << index;
        EXPECT_EQ(SafeArrayGetElement(array, &index, &value), DISP_E_BADINDEX) << index;
        EXPECT_EQ(SafeArrayPtrOfIndex(array, &index, &pointer), DISP_E_BADINDEX) << index;
    }
    // 7 is the last valid index. With a good index, the E_INVALIDARG results below can only come
    // from the null pointers.
    LONG index = 7;
    EXPECT_EQ(SafeArrayPutElement(array, &index, &value), S_OK);
    EXPECT_EQ(SafeArrayPutElement(array, &index, nullptr), E_INVALIDARG);
    EXPECT_EQ(SafeArrayPutElement(array, nullptr, &value), E_INVALIDARG);
    EXPECT_EQ(SafeArrayGetElement(nullptr, &index, &value), E_INVALIDARG);
    EXPECT_EQ(SafeArrayPtrOfIndex(array, &index, nullptr), E_INVALIDARG);
    SafeArrayDestroy(array);

    // A vector without elements is still a real array. It has no valid index, and its upper bound
    // is one below the lower: 0 + 0 - 1 = -1.
    SAFEARRAY* empty = SafeArrayCreateVector(VT_I4, 0, 0);
    ASSERT_NE(empty, nullptr);
    index = 0;
    EXPECT_EQ(SafeArrayGetElement(empty, &index, &value), DISP_E_BADINDEX);
    LONG upper = 0;
    EXPECT_EQ(SafeArrayGetUBound(empty, 1, &upper), S_OK);
    EXPECT_EQ(upper, -1);
    SafeArrayDestroy(empty);
}

TEST(SafeArray, CreateRefusesBadArguments) {
    SAFEARRAYBOUND bound{1, 0};
    // None of these can be an element type, and the creating functions have no HRESULT to return,
    // so null is the only sign of failure.
    for (VARTYPE vt : {VARTYPE{VT_EMPTY}, VARTYPE{VT_NULL}, VARTYPE{15}, VARTYPE{VT_VOID},
                       VARTYPE{VT_I4 | VT_BYREF}, VARTYPE{VT_RECORD}, VARTYPE{0x0FFF}}) {
        EXPECT_EQ(SafeArrayCreate(vt, 1, &bound), nullptr) << vt;
        EXPECT_EQ(SafeArrayCreateVector(vt, 0, 1), nullptr) << vt;
    }
    EXPECT_EQ(SafeArrayCreate(VT_I4, 0, &bound), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_I4, 1, nullptr), nullptr);
    // The counts fit 32 bits, but their product is close to 2 to the power 96. The size
    // calculation has to notice the overflow, or a far too small block would be allocated.
    SAFEARRAYBOUND huge[] = {{0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}};
    EXPECT_EQ(SafeArrayCreate(VT_VARIANT, 3, huge), nullptr) << "size overflow";
    // Starts as a non-null dummy, so the null seen afterwards proves that the failing call cleared
    // it.
    SAFEARRAY* out = reinterpret_cast<SAFEARRAY*>(1);
    EXPECT_EQ(SafeArrayAllocDescriptor(0, &out), E_INVALIDARG);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(SafeArrayAllocDescriptor(1, nullptr), E_POINTER);
    EXPECT_EQ(SafeArrayAllocDescriptorEx(VT_EMPTY, 1, &out), DISP_E_BADVARTYPE);
    // Destroying null counts as success, and the two getters that return plain numbers answer 0;
    // the calls that follow report E_INVALIDARG.
    EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
    EXPECT_EQ(SafeArrayGetDim(nullptr), 0u);
    EXPECT_EQ(SafeArrayGetElemsize(nullptr), 0u);
    EXPECT_EQ(SafeArrayLock(nullptr), E_INVALIDARG);
    EXPECT_EQ(SafeArrayUnlock(nullptr), E_INVALIDARG);
    EXPECT_EQ(SafeArrayAccessData(nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(SafeArrayRedim(nullptr, &bound), E_INVALIDARG);
    EXPECT_EQ(SafeArrayCopyData(nullptr, nullptr), E_INVALIDARG);
    // It is the missing output pointer that fails here; a null source with a valid output
    // succeeds, as CopyKeepsShapeTypeAndValues shows.
    EXPECT_EQ(SafeArrayCopy(nullptr, nullptr), E_INVALIDARG);
}

TEST(SafeArray, ElementTypesAndSizes) {
    struct Case {
        VARTYPE vt;
        UINT size;
        // Tested as a bit mask, so other flags may be set beside it.
        USHORT feature;
    };
    // The sizes of 8 for BSTR and interface pointers and 24 for VARIANT are those of a 64-bit
    // build.
    const Case cases[] = {
        {VT_I1, 1, FADF_HAVEVARTYPE},       {VT_UI1, 1, FADF_HAVEVARTYPE},  {VT_I2, 2, FADF_HAVEVARTYPE},
        {VT_BOOL, 2, FADF_HAVEVARTYPE},     {VT_I4, 4, FADF_HAVEVARTYPE},   {VT_R4, 4, FADF_HAVEVARTYPE},
        {VT_ERROR, 4, FADF_HAVEVARTYPE},    {VT_I8, 8, FADF_HAVEVARTYPE},   {VT_R8, 8, FADF_HAVEVARTYPE},
        {VT_CY, 8, FADF_HAVEVARTYPE},       {VT_DATE, 8, FADF_HAVEVARTYPE}, {VT_INT, 4, FADF_HAVEVARTYPE},
        {VT_DECIMAL, 16, FADF_HAVEVARTYPE}, {VT_BSTR, 8, FADF_BSTR},        {VT_VARIANT, 24, FADF_VARIANT},
        {VT_DISPATCH, 8, FADF_DISPATCH},    {VT_UNKNOWN, 8, FADF_UNKNOWN},
    };
    for (const Case& c : cases) {
        SAFEARRAY* array = SafeArrayCreateVector(c.vt, 0, 2);
        ASSERT_NE(array, nullptr) << c.vt;
        EXPECT_EQ(SafeArrayGetElemsize(array), c.size) << c.vt;
        EXPECT_TRUE(array->fFeatures & c.feature) << c.vt;
        VARTYPE vt = VT_EMPTY;
        EXPECT_EQ(SafeArrayGetVartype(array, &vt), S_OK);
        EXPECT_EQ(vt, c.vt);
        SafeArrayDestroy(array);
    }
    // A bare descriptor knows its rank and nothing about its elements, so the type query and the
    // data allocation both fail until the caller fills in the fields.
    SAFEARRAY* bare = nullptr;
    ASSERT_EQ(SafeArrayAllocDescriptor(1, &bare), S_OK);
    VARTYPE vt = VT_EMPTY;
    EXPECT_EQ(SafeArrayGetVartype(bare, &vt), E_INVALIDARG) << "no type recorded";
    EXPECT_EQ(SafeArrayAllocData(bare), E_INVALIDARG) << "no element size";
    // Element size and bounds must be set before the data can be allocated: 4 bytes times 3
    // elements.
    bare->cbElements = 4;
    bare->rgsabound[0] = {3, 0};
    EXPECT_EQ(SafeArrayAllocData(bare), S_OK);
    EXPECT_EQ(SafeArrayDestroy(bare), S_OK);
}

TEST(SafeArray, StringElementsAreCopiedInAndOut) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 2);
    ASSERT_NE(array, nullptr);
    // The explicit length of 3 carries the embedded null along. A copy that stopped at a
    // terminator would have length 1.
    Bstr text(std::u16string_view(u"x\0y", 3));
    LONG index = 0;
    // Strings are passed as the BSTR itself.
    ASSERT_EQ(SafeArrayPutElement(array, &index, text.Get()), S_OK);
    // Looks straight into the array's storage. A pointer other than text's shows that the put made
    // a copy, so both owners can free their own string.
    BSTR stored = static_cast<BSTR*>(array->pvData)[0];
    EXPECT_NE(stored, text.Get());
    EXPECT_EQ(SysStringLen(stored), 3u);
    // Putting the stored string onto itself must not free it first.
    ASSERT_EQ(SafeArrayPutElement(array, &index, stored), S_OK);
    // The get returns a new string that the caller must free; the temporary from Bstr::Adopt does
    // so after the comparison.
    BSTR out = nullptr;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(Bstr::Adopt(out), text);
    index = 1;
    // A null BSTR is a legal element and is read back as null.
    ASSERT_EQ(SafeArrayPutElement(array, &index, nullptr), S_OK);
    ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);  // frees the strings (the sanitizer build checks)
}

TEST(SafeArray, InterfaceElementsHoldReferences) {
    CountingObject* object = CountingObject::Create();
    SAFEARRAYBOUND three{3, 0};  // not a vector: vectors are of fixed size and cannot be redimensioned
    SAFEARRAY* array = SafeArrayCreate(VT_DISPATCH, 1, &three);
    ASSERT_NE(array, nullptr);
    // An interface pointer is passed directly, not by address. Two puts add two references to the
    // test's own, giving 3, and the third element stays null.
    for (LONG index = 0; index < 2; ++index) ASSERT_EQ(SafeArrayPutElement(array, &index, object), S_OK);
    EXPECT_EQ(object->References(), 3u);
    LONG index = 0;
    IDispatch* out = nullptr;
    // The returned pointer has its own reference (3 to 4), which the Release below gives back.
    ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(out, object);
    EXPECT_EQ(object->References(), 4u);
    out->Release();
    ASSERT_EQ(SafeArrayPutElement(array, &index, nullptr), S_OK) << "replacing releases the old element";
    EXPECT_EQ(object->References(), 2u);

    // Only element 1 still holds the object, so the copy adds a single reference, 2 to 3.
    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(array, &copy), S_OK);
    EXPECT_EQ(object->References(), 3u);
    EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
    EXPECT_EQ(object->References(), 2u);

    // Element 0, now null, is kept. Element 1 is dropped with its reference, which leaves only the
    // test's own.
    SAFEARRAYBOUND smaller{1, 0};
    ASSERT_EQ(SafeArrayRedim(array, &smaller), S_OK) << "shrinking releases the dropped elements";
    EXPECT_EQ(object->References(), 1u);
    SafeArrayDestroy(array);
    EXPECT_EQ(object->References(), 1u);
    object->Release();
    EXPECT_EQ(CountingObject::Alive(), 0);
}

TEST(SafeArray, VariantElementsOwnTheirContents) {
    CountingObject* object = CountingObject::Create();
    // Lower bound 1 and count 2, so the indices are 1 and 2.
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 1, 2);
    ASSERT_NE(array, nullptr);
    Variant holder(static_cast<IDispatch*>(object));
    Variant text(u"text");
    LONG index = 1;
    // A VARIANT element is passed by address and copied. The object is then held by the test, by
    // holder and by the array, which makes 3.
    ASSERT_EQ(SafeArrayPutElement(array, &index, &holder), S_OK);
    index = 2;
    ASSERT_EQ(SafeArrayPutElement(array, &index, &text), S_OK);
    EXPECT_EQ(object->References(), 3u);
    Variant out;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &out), S_OK);
    EXPECT_EQ(Describe(out), "BSTR \"text\"");

    SAFEARRAY* target = SafeArrayCreateVector(VT_VARIANT, 1, 2);
    ASSERT_EQ(SafeArrayCopyData(array, target), S_OK);
    EXPECT_EQ(object->References(), 4u);
    // The old contents go and the new ones arrive, so the count ends at 4 again. Without the
    // release it would reach 5.
    ASSERT_EQ(SafeArrayCopyData(array, target), S_OK) << "copying again releases the old contents";
    EXPECT_EQ(object->References(), 4u);
    // Bounds match here and only the type differs; longer below has the right type and one element
    // too many. One reason at a time can cause the refusal.
    SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 1, 2);
    EXPECT_EQ(SafeArrayCopyData(array, strings), E_INVALIDARG) << "element types differ";
    SAFEARRAY* longer = SafeArrayCreateVector(VT_VARIANT, 1, 3);
    EXPECT_EQ(SafeArrayCopyData(array, longer), E_INVALIDARG) << "shapes differ";
    SafeArrayDestroy(longer);
    SafeArrayDestroy(strings);
    SafeArrayDestroy(target);
    SafeArrayDestroy(array);
    // Destroying target and array brought the count from 4 to 2. The destructor of holder would
    // run only at the end of the test, after the last Release, so its reference is dropped by hand
    // here.
    holder.Clear();
    EXPECT_EQ(object->References(), 1u);
    object->Release();
}

TEST(SafeArray, LockingGuardsDestructionAndRedim) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 2);
    // Locks nest: two locks need two unlocks, and after the first unlock the destroy is still
    // refused.
    ASSERT_EQ(SafeArrayLock(array), S_OK);
    ASSERT_EQ(SafeArrayLock(array), S_OK);
    SAFEARRAYBOUND bigger{4, 0};
    EXPECT_EQ(SafeArrayRedim(array, &bigger), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayDestroyData(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayDestroyDescriptor(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnlock(array), S_OK);
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnlock(array), S_OK);
    // The refused calls must not have changed the lock count, so exactly this third unlock is the
    // one too many.
    EXPECT_EQ(SafeArrayUnlock(array), E_UNEXPECTED);
    // A locked array inside a VARIANT cannot be cleared either.
    ASSERT_EQ(SafeArrayLock(array), S_OK);
    // From here holder owns the array, which is why no SafeArrayDestroy follows.
    Variant holder = Variant::AdoptArray(array, VT_I4);
    EXPECT_EQ(VariantClear(&holder), DISP_E_ARRAYISLOCKED);
    // The failed clear left the array with holder. It has to be unlocked before holder goes out of
    // scope, or its destructor could not free the array either.
    EXPECT_EQ(SafeArrayUnlock(array), S_OK);
}

TEST(SafeArray, RedimKeepsElementsAndZeroesNewOnes) {
    SAFEARRAYBOUND bounds[] = {{2, 0}, {2, 0}};
    SAFEARRAY* array = SafeArrayCreate(VT_I4, 2, bounds);
    for (LONG j = 0; j < 2; ++j) {
        for (LONG i = 0; i < 2; ++i) {
            LONG indices[] = {i, j};
            // Numbers the elements 1 to 4 in memory order, so a misplaced element shows up after
            // the resize.
            LONG value = 1 + i + 2 * j;
            ASSERT_EQ(SafeArrayPutElement(array, indices, &value), S_OK);
        }
    }
    // Redim replaces only the rightmost bound, here from two elements starting at 0 to three
    // starting at 5. As the leftmost index varies fastest, the old elements keep their place in
    // memory and only their second index shifts: (1, 1) becomes (1, 6) and still holds 4.
    SAFEARRAYBOUND rightmost{3, 5};
    ASSERT_EQ(SafeArrayRedim(array, &rightmost), S_OK);
    LONG lower = 0, upper = 0;
    SafeArrayGetLBound(array, 2, &lower);
    SafeArrayGetUBound(array, 2, &upper);
    EXPECT_EQ(lower, 5);
    EXPECT_EQ(upper, 7);
    struct Case {
        LONG i, j, value;
    };
    for (const Case& c :
         {Case{0, 5, 1}, Case{1, 5, 2}, Case{0, 6, 3}, Case{1, 6, 4}, Case{0, 7, 0}, Case{1, 7, 0}}) {
        LONG indices[] = {c.i, c.j};
        // Starts at -1, so the zeros expected in the new column must have been read from the
        // array.
        LONG value = -1;
        ASSERT_EQ(SafeArrayGetElement(array, indices, &value), S_OK);
        EXPECT_EQ(value, c.value) << c.i << "," << c.j;
    }
    SafeArrayDestroy(array);
}

TEST(SafeArray, CopyKeepsShapeTypeAndValues) {
    // The first index runs from 3 to 4 and the second from -2 to -1, so {4, -1} below is the last
    // element. A copy that lost the lower bounds would refuse that index.
    SAFEARRAYBOUND bounds[] = {{2, 3}, {2, -2}};
    SAFEARRAY* array = SafeArrayCreate(VT_R8, 2, bounds);
    LONG indices[] = {4, -1};
    double value = 2.5;
    SafeArrayPutElement(array, indices, &value);
    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(array, &copy), S_OK);
    VARTYPE vt = VT_EMPTY;
    SafeArrayGetVartype(copy, &vt);
    EXPECT_EQ(vt, VT_R8);
    EXPECT_EQ(SafeArrayGetDim(copy), 2u);
    double out = 0;
    ASSERT_EQ(SafeArrayGetElement(copy, indices, &out), S_OK);
    EXPECT_EQ(out, 2.5);
    // Changes the source after copying; shared storage would make the copy read 9.
    value = 9;
    SafeArrayPutElement(array, indices, &value);
    SafeArrayGetElement(copy, indices, &out);
    EXPECT_EQ(out, 2.5) << "the copy has its own data";
    SafeArrayDestroy(copy);
    SafeArrayDestroy(array);
    // Copying no array succeeds and yields no array. The variable still held the address of the
    // destroyed copy, so null shows that it was written.
    ASSERT_EQ(SafeArrayCopy(nullptr, &copy), S_OK);
    EXPECT_EQ(copy, nullptr);
}

TEST(SafeArray, CallerOwnedStorageIsNeverFreed) {
    // A descriptor and data that live on the stack, as FADF_STATIC says: destroying releases the
    // elements but frees neither block.
    CountingObject* object = CountingObject::Create();
    IUnknown* elements[2] = {object, nullptr};
    // Stands for the reference held by the array element. The clear gives it back, 2 to 1, and the
    // test's own remains.
    object->AddRef();
    SAFEARRAY descriptor{};
    descriptor.cDims = 1;
    // FADF_UNKNOWN tells the clear to release the elements as interface pointers, and FADF_STATIC
    // keeps it from freeing the two blocks.
    descriptor.fFeatures = FADF_STATIC | FADF_UNKNOWN;
    descriptor.cbElements = sizeof(IUnknown*);
    descriptor.pvData = elements;
    descriptor.rgsabound[0] = {2, 0};
    VARIANT holder;
    VariantInit(&holder);
    // The element type in vt has to agree with the descriptor's flag. The descriptor is attached
    // by address, so the clear works on the stack objects themselves.
    holder.vt = VT_ARRAY | VT_UNKNOWN;
    holder.parray = &descriptor;
    EXPECT_EQ(VariantClear(&holder), S_OK);
    EXPECT_EQ(object->References(), 1u);
    // The released slot is set to null, so a later pass over the elements cannot release it twice.
    EXPECT_EQ(elements[0], nullptr);
    object->Release();
}

// Vectors. Source: SafeArrayCreateVector's documentation (one allocation holding descriptor and data;
// FADF_FIXEDSIZE always set) and FADF_FIXEDSIZE's ("may not be resized or reallocated"). That
// SafeArrayDestroyData keeps the memory of a vector (it belongs to the descriptor) is a ruling.
TEST(SafeArray, VectorsAreOneFixedBlock) {
    // Lower bound -2 and count 3 give the indices -2 to 0, so -1 below is the middle element.
    SAFEARRAY* vector = SafeArrayCreateVector(VT_BSTR, -2, 3);
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->fFeatures, FADF_FIXEDSIZE | FADF_HAVEVARTYPE | FADF_BSTR);
    // A descriptor with one bound takes 32 bytes in a 64-bit build: 16 up to pvData with padding,
    // 8 for the pointer and 8 for the bound.
    EXPECT_EQ(static_cast<char*>(vector->pvData), reinterpret_cast<char*>(vector) + 32) << "data follows";
    LONG index = -1;
    Bstr text(u"x");
    ASSERT_EQ(SafeArrayPutElement(vector, &index, text.Get()), S_OK);
    SAFEARRAYBOUND bigger{5, 0};
    EXPECT_EQ(SafeArrayRedim(vector, &bigger), E_INVALIDARG);
    // The refused resize must not have touched the bound already stored.
    EXPECT_EQ(vector->rgsabound[0].cElements, 3u);
    void* data = vector->pvData;
    EXPECT_EQ(SafeArrayDestroyData(vector), S_OK) << "frees the strings (the sanitizer build checks)";
    EXPECT_EQ(vector->pvData, data);
    // A non-null dummy, so the null read below shows that the emptied element was reset and that
    // the storage is still readable.
    BSTR element = reinterpret_cast<BSTR>(1);
    ASSERT_EQ(SafeArrayGetElement(vector, &index, &element), S_OK);
    EXPECT_EQ(element, nullptr);
    EXPECT_EQ(SafeArrayDestroy(vector), S_OK);

    struct Case {
        VARTYPE vt;
        USHORT features;
    };
    // Interface arrays carry FADF_HAVEIID instead of FADF_HAVEVARTYPE, and still
    // SafeArrayGetVartype must name their type. A count of 0 is enough, because the flags do not
    // depend on the elements.
    for (const Case& c : {Case{VT_I4, FADF_FIXEDSIZE | FADF_HAVEVARTYPE},
                          Case{VT_VARIANT, FADF_FIXEDSIZE | FADF_HAVEVARTYPE | FADF_VARIANT},
                          Case{VT_DISPATCH, FADF_FIXEDSIZE | FADF_HAVEIID | FADF_DISPATCH},
                          Case{VT_UNKNOWN, FADF_FIXEDSIZE | FADF_HAVEIID | FADF_UNKNOWN}}) {
        SAFEARRAY* array = SafeArrayCreateVector(c.vt, 0, 0);
        ASSERT_NE(array, nullptr) << c.vt;
        EXPECT_EQ(array->fFeatures, c.features) << c.vt;
        VARTYPE vt = VT_EMPTY;
        EXPECT_EQ(SafeArrayGetVartype(array, &vt), S_OK);
        EXPECT_EQ(vt, c.vt);
        EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    }
    // A copy is an ordinary array again and may grow.
    SAFEARRAY* fixed = SafeArrayCreateVector(VT_I2, 0, 2);
    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(fixed, &copy), S_OK);
    // Grows the copy from 2 to 5 elements, the same request that the vector above refused.
    EXPECT_EQ(SafeArrayRedim(copy, &bigger), S_OK);
    SafeArrayDestroy(copy);
    SafeArrayDestroy(fixed);
}

// Source: SafeArrayCreateVectorEx's documentation (pvExtra is the interface identifier of
// VT_DISPATCH / VT_UNKNOWN elements); VT_RECORD needs record information this layer does not offer.
TEST(SafeArray, VectorExKeepsTheInterfaceIdentifier) {
    const GUID custom = {0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
    // The parameter is an untyped, non-const pointer, hence the cast.
    SAFEARRAY* array = SafeArrayCreateVectorEx(VT_UNKNOWN, 0, 2, const_cast<GUID*>(&custom));
    ASSERT_NE(array, nullptr);
    // The identifier lies in the 16 bytes just before the descriptor, so the address handed out is
    // not the start of the allocation.
    EXPECT_TRUE(*reinterpret_cast<GUID*>(reinterpret_cast<char*>(array) - 16) == custom);
    SafeArrayDestroy(array);
    SAFEARRAY* plain = SafeArrayCreateVectorEx(VT_R8, 1, 4, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->fFeatures, FADF_FIXEDSIZE | FADF_HAVEVARTYPE);
    SafeArrayDestroy(plain);
    EXPECT_EQ(SafeArrayCreateVectorEx(VT_RECORD, 0, 1, nullptr), nullptr);
    EXPECT_EQ(SafeArrayCreateVectorEx(VT_EMPTY, 0, 1, nullptr), nullptr);
    // 0xFFFFFFFF elements of 24 bytes come to about 103 billion bytes, far beyond 32 bits, and the
    // answer has to be null.
    EXPECT_EQ(SafeArrayCreateVectorEx(VT_VARIANT, 0, 0xFFFFFFFFu, nullptr), nullptr) << "too large";
}

// Source: SafeArrayCopyData's documentation (the target is set up by the caller, keeps its own
// storage, and gets E_INVALIDARG when it does not match); equal element counts with other lower
// bounds are accepted (ruling: the data is copied element by element).
TEST(SafeArray, CopyDataResults) {
    SAFEARRAYBOUND two{2, 0};
    SAFEARRAYBOUND twoElsewhere{2, 7};
    // One by two also makes two elements, so flat below is refused for its rank and not for its
    // count.
    SAFEARRAYBOUND square[] = {{1, 0}, {2, 0}};
    SAFEARRAY* source = SafeArrayCreate(VT_I4, 1, &two);
    SAFEARRAY* shifted = SafeArrayCreate(VT_I4, 1, &twoElsewhere);
    SAFEARRAY* wider = SafeArrayCreate(VT_R8, 1, &two);
    SAFEARRAY* flat = SafeArrayCreate(VT_I4, 2, square);
    SAFEARRAY* vector = SafeArrayCreateVector(VT_I4, 0, 2);
    SAFEARRAY* noData = nullptr;
    // Has a type, and with the next line the right bounds too, but no storage. Only the missing
    // data can be the reason for refusing it.
    ASSERT_EQ(SafeArrayAllocDescriptorEx(VT_I4, 1, &noData), S_OK);
    noData->rgsabound[0] = two;
    LONG index = 1, value = 42;
    SafeArrayPutElement(source, &index, &value);
    struct Case {
        SAFEARRAY* target;
        HRESULT expected;
    };
    for (const Case& c :
         {Case{shifted, S_OK}, Case{vector, S_OK}, Case{wider, E_INVALIDARG}, Case{flat, E_INVALIDARG},
          Case{noData, E_INVALIDARG}, Case{nullptr, E_INVALIDARG}}) {
        EXPECT_EQ(SafeArrayCopyData(source, c.target), c.expected);
    }
    EXPECT_EQ(SafeArrayCopyData(nullptr, vector), E_INVALIDARG);
    // Copying goes by position, not by index: the second element is 1 in source and 7 + 1 = 8 in
    // shifted.
    index = 8;
    LONG out = 0;
    ASSERT_EQ(SafeArrayGetElement(shifted, &index, &out), S_OK);
    EXPECT_EQ(out, 42);
    void* vectorData = vector->pvData;
    EXPECT_EQ(static_cast<LONG*>(vectorData)[1], 42) << "the vector keeps its own storage";
    // The refused copies left their targets usable, and noData is destroyed like the others
    // although it never had storage.
    for (SAFEARRAY* array : {source, shifted, wider, flat, vector, noData}) SafeArrayDestroy(array);
}

}  // namespace
}  // namespace automation::testing
