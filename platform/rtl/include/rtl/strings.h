// The small text routines of the class library, on UTF-8 std::string. Positions and lengths
// count bytes, as the class library's single-byte strings did; the case-insensitive routines
// other than the ASCII ones fold case through Utf8Upper, so "AÇÃO" and "ação" are the same text.
//   Pos("compra", "ordem de compra") is 10
//   Copy("compra", 2, 3) is "omp"
//   QuotedStr("D'Ávila") is "'D''Ávila'"
//   StringReplace("a-b-c", "-", "+", rfReplaceAll) is "a+b+c"
#pragma once

#include <string>
#include <string_view>

namespace rtl {

std::string UpperCase(std::string_view text);  // ASCII letters only
std::string LowerCase(std::string_view text);  // ASCII letters only
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Remove blanks and control characters (every byte up to ' ').
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// ASCII letters without regard to case; CompareText is < 0, 0 or > 0.
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);

enum class TReplaceFlag : unsigned { ReplaceAll = 1, IgnoreCase = 2 };

class TReplaceFlags {
  public:
    constexpr TReplaceFlags() = default;
    constexpr TReplaceFlags(TReplaceFlag flag) : bits_(static_cast<unsigned>(flag)) {}
    constexpr bool Contains(TReplaceFlag flag) const {
        return (bits_ & static_cast<unsigned>(flag)) != 0;
    }
    constexpr TReplaceFlags operator|(TReplaceFlags other) const {
        TReplaceFlags both;
        both.bits_ = bits_ | other.bits_;
        return both;
    }

  private:
    unsigned bits_ = 0;
};

constexpr TReplaceFlags operator|(TReplaceFlag a, TReplaceFlag b) {
    return TReplaceFlags(a) | TReplaceFlags(b);
}

constexpr TReplaceFlag rfReplaceAll = TReplaceFlag::ReplaceAll;
constexpr TReplaceFlag rfIgnoreCase = TReplaceFlag::IgnoreCase;

// Replaces the first occurrence of oldPattern, or every one with rfReplaceAll; rfIgnoreCase
// compares as AnsiUpperCase does. An empty oldPattern changes nothing.
std::string StringReplace(std::string_view text, std::string_view oldPattern,
                          std::string_view newPattern, TReplaceFlags flags = {});

// 1-based byte position of the first occurrence; 0 when absent or when sub is empty.
std::size_t Pos(std::string_view sub, std::string_view text);
// count bytes from the 1-based index, clamped to the text; an index below 1 counts from 1.
std::string Copy(std::string_view text, long long index, long long count);

// Between the quote characters, each inner quote doubled.
std::string AnsiQuotedStr(std::string_view text, char quote);
std::string QuotedStr(std::string_view text);  // single quotes

// Without regard to case (through Utf8Upper). Note the class library's argument orders:
// StartsText and EndsText take the part first, ContainsText takes the whole text first.
bool StartsText(std::string_view subText, std::string_view text);
bool EndsText(std::string_view subText, std::string_view text);
bool ContainsText(std::string_view text, std::string_view subText);

}  // namespace rtl
