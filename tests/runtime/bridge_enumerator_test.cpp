// DISPID_NEWENUM gives an IEnumVARIANT over any enumerable object.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// Returns null after recording a failure, so callers assert on the result before using it.
automation::ComPtr<IEnumVARIANT> EnumeratorOf(IDispatch* collection) {
    // Both flags are set because a collection's enumerator member may be a method or a property.
    CallResult r = Invoke(collection, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    EXPECT_EQ(r.hr, S_OK) << r.description;
    EXPECT_EQ(r.value->vt, VT_UNKNOWN);
    // The EXPECT above only records a mismatch and goes on, so the pointer has to be checked again
    // before it is used.
    if (r.value->vt != VT_UNKNOWN || r.value->punkVal == nullptr) return nullptr;
    automation::ComPtr<IEnumVARIANT> enumerator;
    // QueryInterface hands out a reference of its own, which keeps the enumerator alive after `r`
    // releases the result.
    EXPECT_EQ(r.value->punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator)),
              S_OK);
    return enumerator;
}

// Asks for `ask` items at once and returns those that came. `expected` is S_OK when the full
// number is delivered and S_FALSE when the sequence ends earlier.
std::vector<std::string> Texts(IEnumVARIANT* enumerator, ULONG ask, HRESULT expected) {
    // Value-initialised elements are all zero, which is VT_EMPTY, so Next never finds stray
    // contents.
    std::vector<VARIANT> items(ask);
    ULONG fetched = 0;
    EXPECT_EQ(enumerator->Next(ask, items.data(), &fetched), expected);
    std::vector<std::string> texts;
    for (ULONG i = 0; i < fetched; ++i) {
        // Anything but a string is read as a 32-bit integer, which is enough for the collections
        // used here.
        texts.push_back(items[i].vt == VT_BSTR ? Utf8(items[i].bstrVal) : std::to_string(items[i].lVal));
        // Items returned by Next belong to the caller; their strings would leak without this.
        VariantClear(&items[i]);
    }
    return texts;
}

TEST_F(BridgeTest, NewEnumWalksAnyEnumerable) {
    auto collections = Fixture("Collections");
    ASSERT_TRUE(collections);
    auto names = DispatchOf(CallByName(collections.Get(), "Names"));
    ASSERT_TRUE(names);
    auto enumerator = EnumeratorOf(names.Get());
    ASSERT_TRUE(enumerator);
    EXPECT_EQ(Texts(enumerator.Get(), 2, S_OK), (std::vector<std::string>{"ann", "bob"}));
    automation::ComPtr<IEnumVARIANT> clone;
    // The clone is taken after two items and has to keep that position: original and clone each
    // deliver "cy", so advancing one does not move the other.
    ASSERT_EQ(enumerator->Clone(&clone), S_OK);
    EXPECT_EQ(Texts(enumerator.Get(), 5, S_FALSE), (std::vector<std::string>{"cy"}));
    EXPECT_EQ(Texts(clone.Get(), 5, S_FALSE), (std::vector<std::string>{"cy"}));
    ASSERT_EQ(enumerator->Reset(), S_OK);
    // Passes "ann" and "bob" after the reset, so the next item shows both that Reset went back to
    // the start and that Skip counted correctly.
    EXPECT_EQ(enumerator->Skip(2), S_OK);
    EXPECT_EQ(Texts(enumerator.Get(), 1, S_OK), (std::vector<std::string>{"cy"}));
    // Nothing is left after "cy", and skipping fewer items than asked is S_FALSE, as with Next.
    EXPECT_EQ(enumerator->Skip(1), S_FALSE);
}

TEST_F(BridgeTest, NewEnumResetsEvenAnIteratorThatCannotReset) {
    auto collections = Fixture("Collections");
    ASSERT_TRUE(collections);
    auto numbers = DispatchOf(CallByName(collections.Get(), "Numbers", {I4(3)}));
    ASSERT_TRUE(numbers);
    auto enumerator = EnumeratorOf(numbers.Get());
    ASSERT_TRUE(enumerator);
    // Asking for exactly three items gives S_OK although the sequence is used up; the end shows
    // only when more is asked for, as in the call for four below.
    EXPECT_EQ(Texts(enumerator.Get(), 3, S_OK), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_EQ(enumerator->Reset(), S_OK);
    EXPECT_EQ(Texts(enumerator.Get(), 4, S_FALSE), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(BridgeTest, NewEnumOfAnEmptyCollectionEndsAtOnce) {
    auto collections = Fixture("Collections");
    ASSERT_TRUE(collections);
    auto empty = DispatchOf(CallByName(collections.Get(), "Empty"));
    ASSERT_TRUE(empty);
    auto enumerator = EnumeratorOf(empty.Get());
    ASSERT_TRUE(enumerator);
    VARIANT item;
    VariantInit(&item);
    // A start value other than 0 proves that Next writes the count even when it delivers nothing.
    ULONG fetched = 7;
    EXPECT_EQ(enumerator->Next(1, &item, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    // The count may be left out only when one item is asked for; with two, the caller could not
    // tell how many arrived.
    EXPECT_EQ(enumerator->Next(2, &item, nullptr), E_INVALIDARG);
    // A plain object is no enumerator.
    automation::ComPtr<IEnumVARIANT> none;
    EXPECT_EQ(collections->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&none)), E_NOINTERFACE);
}

}  // namespace
}  // namespace velorin::test
