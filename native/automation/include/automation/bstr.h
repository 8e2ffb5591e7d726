// automation::Bstr: an owning BSTR. Texts keep their exact length, embedded zeros included.
#pragma once

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include <automation/oleauto.h>
#include <automation/unicode.h>

namespace automation {

// The characters of a BSTR (null gives an empty view); the view ends at SysStringLen, not at a zero.
inline std::u16string_view BstrView(BSTR b) noexcept {
    return b ? std::u16string_view(b, SysStringLen(b)) : std::u16string_view();
}

class Bstr {
  public:
    Bstr() noexcept = default;
    explicit Bstr(std::u16string_view text) : b_(Allocate(text)) {}
    explicit Bstr(const char16_t* text) : Bstr(text ? std::u16string_view(text) : std::u16string_view()) {}
    // From UTF-8.
    explicit Bstr(std::string_view utf8) : Bstr(std::u16string_view(ToUtf16(utf8))) {}
    explicit Bstr(const char* utf8) : Bstr(utf8 ? std::string_view(utf8) : std::string_view()) {}
    Bstr(const Bstr& other) : b_(other.b_ ? Allocate(other.View()) : nullptr) {}
    Bstr(Bstr&& other) noexcept : b_(std::exchange(other.b_, nullptr)) {}
    ~Bstr() { SysFreeString(b_); }

    Bstr& operator=(const Bstr& other) {
        Bstr(other).Swap(*this);
        return *this;
    }
    Bstr& operator=(Bstr&& other) noexcept {
        Bstr(std::move(other)).Swap(*this);
        return *this;
    }

    // Takes over a BSTR the caller owns.
    static Bstr Adopt(BSTR b) noexcept {
        Bstr result;
        result.b_ = b;
        return result;
    }
    void Attach(BSTR b) noexcept {
        SysFreeString(b_);
        b_ = b;
    }
    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(b_, nullptr); }
    // A new BSTR with the same text, for handing out through an out parameter.
    [[nodiscard]] BSTR Copy() const { return b_ ? Allocate(View()) : nullptr; }
    void Reset() noexcept { SysFreeString(std::exchange(b_, nullptr)); }
    void Swap(Bstr& other) noexcept { std::swap(b_, other.b_); }

    BSTR Get() const noexcept { return b_; }
    // For out parameters: frees the current text and returns the slot to fill.
    BSTR* ReleaseAndGetAddressOf() noexcept {
        Reset();
        return &b_;
    }
    explicit operator bool() const noexcept { return b_ != nullptr; }

    UINT Length() const noexcept { return SysStringLen(b_); }
    UINT ByteLength() const noexcept { return SysStringByteLen(b_); }
    bool IsEmpty() const noexcept { return Length() == 0; }
    std::u16string_view View() const noexcept { return BstrView(b_); }
    std::u16string ToU16String() const { return std::u16string(View()); }
    std::string ToUtf8() const { return automation::ToUtf8(View()); }

    // A null BSTR and an empty one are the same text, as everywhere in automation.
    friend bool operator==(const Bstr& a, const Bstr& b) noexcept { return a.View() == b.View(); }
    friend bool operator==(const Bstr& a, std::u16string_view b) noexcept { return a.View() == b; }

  private:
    static BSTR Allocate(std::u16string_view text) {
        BSTR b = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!b) throw std::bad_alloc();
        return b;
    }

    BSTR b_ = nullptr;
};

}  // namespace automation
