// Length-prefixed strings: a length byte and up to N characters, no terminator. Assignments
// truncate to N. Used for messages, names, titles and settings.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qm {

template <int N>
struct PString {
    static_assert(N > 0 && N <= 255);
    uint8_t Len = 0;
    char Data[N] = {};

    PString() = default;
    PString(const char* text) { Assign(text); }
    PString(std::string_view text) { Assign(text); }
    template <int M>
    PString(const PString<M>& other) { Assign(other.View()); }

    void Assign(const char* text) { Assign(std::string_view(text ? text : "")); }
    void Assign(std::string_view text)
    {
        // The view's own copy reads no further than the view, whatever the length asked for.
        Len = static_cast<uint8_t>(text.copy(Data, size_t(N)));
    }
    void Clear() { Len = 0; }
    bool Empty() const { return Len == 0; }
    static constexpr int Capacity() { return N; }
    std::string_view View() const { return std::string_view(Data, Len); }
    // 0-based access to the characters.
    char& operator[](int i) { return Data[i]; }
    char operator[](int i) const { return Data[i]; }
    char Last() const { return Len ? Data[Len - 1] : '\0'; }

    PString& Append(char c)
    {
        if (Len < N)
            Data[Len++] = c;
        return *this;
    }
    PString& Append(std::string_view text)
    {
        for (char c : text)
            Append(c);
        return *this;
    }
    template <int M>
    PString& Append(const PString<M>& other) { return Append(other.View()); }
    PString& Append(const char* text) { return Append(std::string_view(text)); }

    // Copies the characters and a terminator into dest, which has room for Len + 1 bytes.
    char* CopyTo(char* dest) const
    {
        std::memcpy(dest, Data, Len);
        dest[Len] = '\0';
        return dest;
    }

    template <int M>
    bool operator==(const PString<M>& other) const { return View() == other.View(); }
    bool operator==(std::string_view text) const { return View() == text; }
    bool operator==(const char* text) const { return View() == std::string_view(text); }
};

} // namespace qm
