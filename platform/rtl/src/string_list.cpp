// TStringList. The delimited-text parser follows the class library's: unless the delimiter is
// strict, blanks also separate items and are skipped around them; a quoted item ends at its
// closing quote ("" inside stands for one quote); a delimiter at the very end adds an empty item.
#include "rtl/string_list.h"

#include <algorithm>
#include <cstring>

#include "rtl/ascii.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"

namespace rtl {

const std::string& TStringList::Strings(int index) const {
    CheckIndex(index, Count());
    return items_[index];
}

void TStringList::SetStrings(int index, const std::string& text) {
    // A text put at a chosen index could break the order that Find's binary search relies on.
    CheckUnsorted("SetStrings");
    CheckIndex(index, Count());
    items_[index] = text;
}

int TStringList::Add(const std::string& text) {
    // An unsorted list takes the text at its end and doesn't look at duplicates_.
    if (!sorted_) {
        items_.push_back(text);
        return Count() - 1;
    }
    int index;
    if (Find(text, index)) {
        if (duplicates_ == dupIgnore) {
            return index;
        }
        if (duplicates_ == dupError) {
            throw EStringListError("String list does not allow duplicates: '" + text + "'");
        }
        // Find gives the first equal item. Stepping past all of them puts the new text last among
        // its equals, the order a stable sort would keep.
        while (index < Count() && Compare(items_[index], text) == 0) {
            ++index;
        }
    }
    items_.insert(items_.begin() + index, text);
    return index;
}

void TStringList::Insert(int index, const std::string& text) {
    CheckUnsorted("Insert");
    // The bound is one higher than elsewhere, because an index equal to Count() is valid here and
    // appends.
    CheckIndex(index, Count() + 1);
    items_.insert(items_.begin() + index, text);
}

void TStringList::Delete(int index) {
    // Allowed on a sorted list too, since removing an item leaves the others in order.
    CheckIndex(index, Count());
    items_.erase(items_.begin() + index);
}

void TStringList::Exchange(int first, int second) {
    CheckUnsorted("Exchange");
    CheckIndex(first, Count());
    CheckIndex(second, Count());
    std::swap(items_[first], items_[second]);
}

void TStringList::AddStrings(const TStringList& other) {
    for (const std::string& item : other.items_) {
        // Going through Add applies this list's own order and duplicate rule to each item.
        Add(item);
    }
}

int TStringList::IndexOf(const std::string& text) const {
    if (sorted_) {
        int index;
        return Find(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (Compare(items_[i], text) == 0) {
            return i;
        }
    }
    return -1;
}

// The items must already be in Compare's order. The index is set on failure too, as the place
// where the text belongs: looking for "b" in "a", "c" gives false and index 1, which Add uses to
// insert.
bool TStringList::Find(const std::string& text, int& index) const {
    const auto first = std::lower_bound(
        items_.begin(), items_.end(), text,
        [this](const std::string& item, const std::string& key) { return Compare(item, key) < 0; });
    index = static_cast<int>(first - items_.begin());
    return first != items_.end() && Compare(*first, text) == 0;
}

void TStringList::Sort() {
    // Stable, so items that differ only in case keep their relative order when case is ignored.
    std::stable_sort(
        items_.begin(), items_.end(),
        [this](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
}

std::string TStringList::Text() const {
    std::string out;
    for (const std::string& item : items_) {
        out += item;
        // The last item gets a line end too, which lets SetText tell a trailing empty item: "a"
        // and "" give "a\n\n", read back as the same two items.
        out += '\n';
    }
    return out;
}

// A line ends at its first CR or LF: memchr finds the LF, then the CR in the line before it,
// where find_first_of would test each character against the set of two.
void TStringList::SetText(std::string_view text) {
    Clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const char* const from = text.data() + i;
        const std::size_t rest = text.size() - i;
        const void* const lf = std::memchr(from, '\n', rest);
        std::size_t length =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : rest;
        if (const void* const cr = std::memchr(from, '\r', length)) {
            length = static_cast<std::size_t>(static_cast<const char*>(cr) - from);
        }
        const std::size_t end = i + length;
        // A sorted list needs Add for the place and the duplicate rule; otherwise Add would only
        // append, so the item is built in place.
        if (sorted_) {
            Add(std::string(text.substr(i, length)));
        } else {
            items_.emplace_back(text.substr(i, length));
        }
        i = end;
        // CR followed by LF is skipped as one line end, so "a\r\n\nb" gives "a", "" and "b". A
        // text that ends with a line end adds no empty item after it.
        if (i < text.size() && text[i] == '\r') {
            ++i;
        }
        if (i < text.size() && text[i] == '\n') {
            ++i;
        }
    }
}

std::string TStringList::CommaText() const {
    return JoinDelimited(',', '"', false);
}

void TStringList::SetCommaText(std::string_view text) {
    SplitDelimited(text, ',', '"', false);
}

std::string TStringList::DelimitedText() const {
    return JoinDelimited(delimiter_, quoteChar_, strictDelimiter_);
}

void TStringList::SetDelimitedText(std::string_view text) {
    SplitDelimited(text, delimiter_, quoteChar_, strictDelimiter_);
}

std::string TStringList::Names(int index) const {
    const std::string& line = Strings(index);
    const std::size_t separator = line.find(nameValueSeparator_);
    // A line without the separator has no name, rather than being all name.
    return separator == std::string::npos ? std::string() : line.substr(0, separator);
}

std::string TStringList::ValueFromIndex(int index) const {
    const std::string& line = Strings(index);
    const std::size_t separator = line.find(nameValueSeparator_);
    // Only the first separator counts: with '=', the line "a=b=c" has the name "a" and the value
    // "b=c".
    return separator == std::string::npos ? std::string() : line.substr(separator + 1);
}

int TStringList::IndexOfName(const std::string& name) const {
    // The scan is linear on a sorted list too, because the order is that of whole lines, not of
    // names. Lines without a separator are passed over, and the first match wins.
    for (int i = 0; i < Count(); ++i) {
        const std::size_t separator = items_[i].find(nameValueSeparator_);
        if (separator != std::string::npos &&
            Compare(std::string_view(items_[i]).substr(0, separator), name) == 0) {
            return i;
        }
    }
    return -1;
}

std::string TStringList::Values(const std::string& name) const {
    const int index = IndexOfName(name);
    // A missing name and a name with an empty value both give an empty text; IndexOfName tells
    // them apart.
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStringList::SetValues(const std::string& name, const std::string& value) {
    const int index = IndexOfName(name);
    const std::string line = name + nameValueSeparator_ + value;
    // Setting an empty value removes the line, and does nothing when the name isn't there.
    if (value.empty()) {
        if (index >= 0) {
            Delete(index);
        }
    } else if (index < 0) {
        Add(line);
    } else if (sorted_) {
        // The new value can change the line's place in the order, so it is taken out and inserted
        // afresh.
        Delete(index);
        Add(line);
    } else {
        items_[index] = line;
    }
}

void TStringList::SetSorted(bool sorted) {
    // A list that is already sorted is kept in order by Add, so only the change from unsorted
    // needs a sort.
    if (sorted && !sorted_) {
        Sort();
    }
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
    caseSensitive_ = caseSensitive;
    // The new rule gives another order: "B", "a" is sorted with case but must become "a", "B"
    // without it, or Find would miss items.
    if (sorted_) {
        Sort();
    }
}

int TStringList::Compare(std::string_view a, std::string_view b) const {
    if (caseSensitive_) {
        return a.compare(b);
    }
    // Only the result's sign matters to the callers. Folding to upper case decides where signs
    // between the cases go: '_' (0x5F) sorts after every ASCII letter, since 'Z' is 0x5A.
    return Utf8Upper(a).compare(Utf8Upper(b));
}

void TStringList::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count) {
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    }
}

void TStringList::CheckUnsorted(const char* operation) const {
    if (sorted_) {
        throw EStringListError(std::string(operation) + " is not allowed on a sorted list");
    }
}

std::string TStringList::JoinDelimited(char delimiter, char quote, bool strict) const {
    // Without the quotes, a list of one empty item would give the same text as an empty list.
    if (items_.size() == 1 && items_[0].empty()) {
        return std::string(2, quote);
    }
    std::string out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const std::string& item = items_[i];
        // Unless strict, SplitDelimited also splits at blanks, so an item holding one must be
        // quoted: "a b" and "c" with a comma give "a b",c but a b,c when strict.
        const bool needsQuotes =
            item.empty() || std::any_of(item.begin(), item.end(), [&](char c) {
                return c == quote || c == delimiter || (!strict && ascii::IsBlank(c));
            });
        if (i > 0) {
            out += delimiter;
        }
        out += needsQuotes ? AnsiQuotedStr(item, quote) : item;
    }
    return out;
}

void TStringList::SplitDelimited(std::string_view text, char delimiter, char quote, bool strict) {
    Clear();
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (!strict && i < text.size() && ascii::IsBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    while (i < text.size()) {
        std::string item;
        if (text[i] == quote) {
            for (++i; i < text.size(); ++i) {
                if (text[i] == quote) {
                    // A doubled quote is skipped once and its second half appended below; a single
                    // one ends the item and leaves i just after it.
                    if (i + 1 < text.size() && text[i + 1] == quote) {
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                }
                item += text[i];
            }
        } else {
            const std::size_t start = i;
            // Stopping at once on a delimiter gives an empty item, so "a,,b" has three items.
            // Unless strict, a blank ends the item too: "a b,c" also has three.
            while (i < text.size() && text[i] != delimiter &&
                   (strict || !ascii::IsBlank(text[i]))) {
                ++i;
            }
            item = text.substr(start, i - start);
        }
        // Add keeps a sorted list in order and applies its duplicate rule, so the items may not
        // stand in the text's order.
        Add(item);
        skipBlanks();
        if (i < text.size() && text[i] == delimiter) {
            // The end is tested before blanks are skipped: "a," gives "a" and "", while "a, "
            // gives only "a" unless strict.
            if (++i == text.size()) {
                Add(std::string());
            }
            skipBlanks();
        }
    }
}

}  // namespace rtl
