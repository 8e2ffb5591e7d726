// BSTR allocation: lengths come from the prefix, not from a terminator, so embedded zeros survive.
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include <automation/automation.h>

namespace {

TEST(Bstr, LengthsCountEmbeddedZeros) {
    struct Case {
        std::u16string_view text;
        UINT length;
    };
    const Case cases[] = {
        {u"", 0},
        {u"a", 1},
        {u"hello", 5},
        {std::u16string_view(u"a\0b", 3), 3},
        {std::u16string_view(u"\0\0", 2), 2},
        {u"\U0001F600", 2},
    };
    for (const Case& c : cases) {
        BSTR b = SysAllocStringLen(c.text.data(), static_cast<UINT>(c.text.size()));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(SysStringLen(b), c.length);
        EXPECT_EQ(SysStringByteLen(b), c.length * 2);
        EXPECT_EQ(std::u16string_view(b, SysStringLen(b)), c.text);
        EXPECT_EQ(b[c.length], u'\0') << "terminator";
        std::uint32_t prefix = 0;
        std::memcpy(&prefix, reinterpret_cast<char*>(b) - 4, 4);
        EXPECT_EQ(prefix, c.length * 2) << "the 4-byte prefix holds the byte length";
        SysFreeString(b);
    }
}

TEST(Bstr, AllocStringStopsAtTheFirstZero) {
    BSTR b = SysAllocString(u"ab\0cd");
    EXPECT_EQ(SysStringLen(b), 2u);
    SysFreeString(b);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
}

TEST(Bstr, NullInputs) {
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
    SysFreeString(nullptr);
    // A null source with a length gives a zero-filled string of that length.
    BSTR blank = SysAllocStringLen(nullptr, 3);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(SysStringLen(blank), 3u);
    EXPECT_EQ(std::u16string_view(blank, 3), std::u16string_view(u"\0\0\0", 3));
    SysFreeString(blank);
    EXPECT_EQ(SysReAllocString(nullptr, u"x"), FALSE);
    EXPECT_EQ(SysReAllocStringLen(nullptr, u"x", 1), FALSE);
}

TEST(Bstr, ByteLengthsMayBeOdd) {
    BSTR b = SysAllocStringByteLen("abc", 3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SysStringByteLen(b), 3u);
    EXPECT_EQ(SysStringLen(b), 1u);
    EXPECT_EQ(std::memcmp(b, "abc\0\0", 5), 0) << "zero byte and zero character follow the bytes";
    SysFreeString(b);
    BSTR empty = SysAllocStringByteLen(nullptr, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringByteLen(empty), 0u);
    SysFreeString(empty);
}

TEST(Bstr, HugeLengthsFailCleanly) {
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(SysAllocStringByteLen(nullptr, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000u), nullptr);
}

TEST(Bstr, ReAllocReplacesAndMayReadItsOwnText) {
    BSTR b = SysAllocString(u"hello world");
    ASSERT_EQ(SysReAllocString(&b, u"bye"), TRUE);
    EXPECT_EQ(std::u16string_view(b, SysStringLen(b)), u"bye");
    // The new text is a piece of the old one.
    ASSERT_EQ(SysReAllocStringLen(&b, b + 1, 2), TRUE);
    EXPECT_EQ(std::u16string_view(b, SysStringLen(b)), u"ye");
    ASSERT_EQ(SysReAllocString(&b, nullptr), TRUE);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SysStringLen(b), 0u);
    SysFreeString(b);
}

TEST(Bstr, HelperKeepsExactTextAndConvertsUtf8) {
    using automation::Bstr;
    const Bstr withZero(std::u16string_view(u"x\0y", 3));
    EXPECT_EQ(withZero.Length(), 3u);
    Bstr copy = withZero;
    EXPECT_NE(copy.Get(), withZero.Get());
    EXPECT_EQ(copy, withZero);
    EXPECT_EQ(Bstr("Grüße €").ToU16String(), u"Grüße €");
    EXPECT_EQ(Bstr(u"Grüße \U0001F600").ToUtf8(), "Grüße \xF0\x9F\x98\x80");
    EXPECT_EQ(Bstr(), Bstr(""));  // null and empty are the same text
    Bstr moved = std::move(copy);
    EXPECT_EQ(copy.Get(), nullptr);
    BSTR raw = moved.Detach();
    EXPECT_EQ(moved.Get(), nullptr);
    Bstr adopted = Bstr::Adopt(raw);
    EXPECT_EQ(adopted.Get(), raw);
    SysReAllocString(adopted.ReleaseAndGetAddressOf(), u"out");
    EXPECT_EQ(adopted.View(), u"out");
}

TEST(Unicode, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case toUtf16[] = {
        {"plain", u"plain"},
        {"\xC3\xA9", u"é"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xC3", u"\uFFFD"},
        {"\x80x", u"\uFFFDx"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : toUtf16) EXPECT_EQ(automation::ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(automation::ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
    EXPECT_EQ(automation::ToUtf8(std::u16string{u'\xDC00', u'a'}),
              "\xEF\xBF\xBD"
              "a");
}

TEST(Bstr, AllocationsFromManyThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 2000; ++i) {
                BSTR b = SysAllocString(u"threaded");
                SysReAllocString(&b, u"again");
                SysFreeString(b);
            }
        });
    }
    for (auto& thread : threads) thread.join();
}

}  // namespace

namespace {

TEST(Bstr, TextIsEightByteAligned) {
    // Windows (64-bit) hands out BSTRs on 8-byte boundaries; allocators and clients rely on it.
    for (UINT length : {0u, 1u, 3u, 7u, 8u, 100u}) {
        BSTR b = SysAllocStringLen(nullptr, length);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 8, 0u) << length;
        SysFreeString(b);
    }
    BSTR odd = SysAllocStringByteLen("x", 1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(odd) % 8, 0u);
    SysFreeString(odd);
}

// SysReAllocString(Len) whose source points into the string being reallocated. Source: the function's
// documentation (copies len characters, then frees the old string); a source reaching past the old
// text reads only what the old text holds, the rest is zeros (ruling: Windows grows the block in place
// and leaves those characters undefined). The sanitizer build proves that nothing is read out of bounds.
TEST(Bstr, ReAllocFromItsOwnText) {
    struct Case {
        const char16_t* initial;
        int offset;  // where the source starts inside the old text; -1 for a null source
        UINT length;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"hello", 0, 5, u"hello"},
        {u"hello", 1, 3, u"ell"},
        {u"hello", 3, 2, u"lo"},
        {u"hello", 0, 8, std::u16string_view(u"hello\0\0\0", 8)},  // longer than the old text
        {u"hello", 4, 4, std::u16string_view(u"o\0\0\0", 4)},
        {u"hello", 5, 2, std::u16string_view(u"\0\0", 2)},  // from the terminator
        {u"hello", 0, 0, u""},
        {u"hello", -1, 3, u"hel"},  // null source keeps the old text (ruling)
        {u"hi", -1, 4, std::u16string_view(u"hi\0\0", 4)},
    };
    for (const Case& c : cases) {
        BSTR b = SysAllocString(c.initial);
        const OLECHAR* source = c.offset < 0 ? nullptr : b + c.offset;
        ASSERT_EQ(SysReAllocStringLen(&b, source, c.length), TRUE);
        EXPECT_EQ(std::u16string_view(b, SysStringLen(b)), c.expected) << c.offset << " " << c.length;
        EXPECT_EQ(b[c.length], u'\0');
        SysFreeString(b);
    }
    BSTR b = SysAllocString(u"abcdef");
    ASSERT_EQ(SysReAllocString(&b, b + 2), TRUE);
    EXPECT_EQ(std::u16string_view(b, SysStringLen(b)), u"cdef");
    ASSERT_EQ(SysReAllocString(&b, b), TRUE);
    EXPECT_EQ(std::u16string_view(b, SysStringLen(b)), u"cdef");
    SysFreeString(b);
    BSTR none = nullptr;
    ASSERT_EQ(SysReAllocStringLen(&none, nullptr, 2), TRUE);
    EXPECT_EQ(std::u16string_view(none, 2), std::u16string_view(u"\0\0", 2));
    SysFreeString(none);
}

}  // namespace
