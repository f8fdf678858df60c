// An ordered list of strings with the class library's TStringList behaviour: lines of text,
// comma- and delimiter-separated text with quoting, name=value pairs, and an optional sorted mode.
// One comparison serves IndexOf, Find, Sort and name lookup: byte order when CaseSensitive, else
// the order of the Utf8Upper'd texts, so "ação" and "AÇÃO" are the same entry.
//   SetCommaText("a,\"b c\",,d")  gives  a | b c | (empty) | d,  and CommaText() gives back
//   a,"b c","",d          Values("key") of "key=a=b" is "a=b"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rtl/exceptions.h"

namespace rtl {

class EStringListError : public Exception {
  public:
    using Exception::Exception;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const std::string& text);  // not on a sorted list

    // Returns the index of the new line; a sorted list puts it in order (and with dupIgnore
    // returns the index of the line already there).
    int Add(const std::string& text);
    void Insert(int index, const std::string& text);  // not on a sorted list
    void Delete(int index);
    void Clear() { items_.clear(); }
    void Exchange(int first, int second);  // not on a sorted list
    void AddStrings(const TStringList& other);
    // Copies the lines and every setting.
    void Assign(const TStringList& other) { *this = other; }

    int IndexOf(const std::string& text) const;  // -1 when absent
    // Binary search of a sorted list: true when found; index is the first match or, when
    // absent, where the text would go.
    bool Find(const std::string& text, int& index) const;
    void Sort();

    // Every line followed by "\n". SetText splits on "\r\n", "\n" or "\r"; a final line break
    // adds no empty line.
    std::string Text() const;
    void SetText(std::string_view text);

    // Always ',' and '"', blanks separating too; an item with a blank, control character, comma
    // or quote, or an empty item, is quoted with inner quotes doubled.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);
    // The same with Delimiter and QuoteChar; with StrictDelimiter only the delimiter separates.
    std::string DelimitedText() const;
    void SetDelimitedText(std::string_view text);

    // name=value lines. Names(i) and ValueFromIndex(i) are empty for a line without the
    // separator; a value is everything after the first separator.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    int IndexOfName(const std::string& name) const;  // the first line with that name
    std::string Values(const std::string& name) const;
    // Replaces the first line with that name, appends one when absent, removes it when value
    // is empty.
    void SetValues(const std::string& name, const std::string& value);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);
    TDuplicates Duplicates() const { return duplicates_; }  // applies to a sorted list
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char delimiter) { delimiter_ = delimiter; }
    char QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(char quoteChar) { quoteChar_ = quoteChar; }
    bool StrictDelimiter() const { return strictDelimiter_; }
    void SetStrictDelimiter(bool strict) { strictDelimiter_ = strict; }
    char NameValueSeparator() const { return nameValueSeparator_; }
    void SetNameValueSeparator(char separator) { nameValueSeparator_ = separator; }

  private:
    int Compare(std::string_view a, std::string_view b) const;
    void CheckIndex(int index, int count) const;
    void CheckUnsorted(const char* operation) const;
    std::string JoinDelimited(char delimiter, char quote, bool strict) const;
    void SplitDelimited(std::string_view text, char delimiter, char quote, bool strict);

    std::vector<std::string> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = dupIgnore;
    char delimiter_ = ',';
    char quoteChar_ = '"';
    bool strictDelimiter_ = false;
    char nameValueSeparator_ = '=';
};

}  // namespace rtl
