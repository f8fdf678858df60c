// Parameter objects and the parsing of parameters out of a statement's text (see params.h).
#include "data/params.h"

#include <mutex>
#include <utility>

#include "data/fields.h"

#include "rtl/ascii.h"
#include "rtl/strings.h"

namespace data {

TParam::TParam(std::string name, TFieldType dataType, TParamType paramType)
    : name_(std::move(name)), dataType_(dataType), paramType_(paramType) {}

// Setting a value also marks the parameter as bound, which keeps TQuery::BindParams from replacing
// it with a master field's value.
void TParam::SetValue(const Variant& value) {
    value_ = value;
    bound_ = true;
}

void TParam::SetValue(Variant&& value) {
    value_ = std::move(value);
    bound_ = true;
}

// This binds an explicit null, which is not the same as leaving the parameter unbound: a cleared
// parameter is sent as null even when a master dataset is active.
void TParam::Clear() {
    SetValue(Variant::Null());
}

void TParam::SetAsString(const std::string& value) {
    dataType_ = TFieldType::ftString;
    SetValue(Variant(value));
}

void TParam::SetAsInteger(int value) {
    dataType_ = TFieldType::ftInteger;
    SetValue(Variant(value));
}

void TParam::SetAsFloat(double value) {
    dataType_ = TFieldType::ftFloat;
    SetValue(Variant(value));
}

void TParam::SetAsCurrency(rtl::Currency value) {
    dataType_ = TFieldType::ftCurrency;
    SetValue(Variant(value));
}

void TParam::SetAsDateTime(rtl::TDateTime value) {
    dataType_ = TFieldType::ftDateTime;
    SetValue(Variant::FromDate(value));
}

// Differs from SetAsDateTime only in the type recorded; a time part in the value is not cut off
// here.
void TParam::SetAsDate(rtl::TDateTime value) {
    dataType_ = TFieldType::ftDate;
    SetValue(Variant::FromDate(value));
}

void TParam::SetAsBoolean(bool value) {
    dataType_ = TFieldType::ftBoolean;
    SetValue(Variant(value));
}

// Takes over the field's type as well as its value, so a null still goes to the database with a
// type.
void TParam::AssignField(const TField& field) {
    dataType_ = field.DataType();
    SetValue(field.Value());
}

TParams::TParams(const TParams& other) {
    *this = other;
}

TParams& TParams::operator=(const TParams& other) {
    // Without this test, self-assignment would clear the very list it is about to copy.
    if (this != &other) {
        items_.clear();
        for (const auto& item : other.items_) {
            // Each parameter is cloned, so the two lists share nothing. Pointers and references to
            // the old items of this list are no longer valid afterwards.
            items_.push_back(std::make_unique<TParam>(*item));
        }
    }
    return *this;
}

TParam* TParams::FindParam(std::string_view name) const {
    for (const auto& item : items_) {
        if (rtl::SameText(item->Name(), name)) {
            return item.get();
        }
    }
    return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const {
    if (TParam* param = FindParam(name)) {
        return *param;
    }
    throw EDatabaseError("Parâmetro '" + std::string(name) + "' não encontrado");
}

// No check for duplicates: with two equal names, lookups return the first. The reference stays
// valid as the list grows, because each parameter is allocated on its own.
TParam& TParams::CreateParam(TFieldType type, const std::string& name, TParamType paramType) {
    items_.push_back(std::make_unique<TParam>(name, type, paramType));
    return *items_.back();
}

// Copies the whole parameter, including type, direction and bound flag, not just the value.
// Parameters missing from the other list stay as they are, and extra ones there are ignored.
void TParams::AssignValues(const TParams& other) {
    for (const auto& item : items_) {
        if (TParam* source = other.FindParam(item->Name())) {
            *item = *source;
        }
    }
}

namespace {

bool IsNameChar(char c) {
    // Bytes from 0x80 up count as letters, so accented names in UTF-8 stay whole. The cast is
    // needed because a plain char may be signed, and such bytes would then compare as negative.
    return rtl::ascii::IsLetterOrDigit(c) || c == '_' || c == '$' || c == '#' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The index just past a quoted literal, a comment, or the single character at i.
std::size_t SkipVerbatim(std::string_view sql, std::size_t i) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
        // A doubled quote needs no special case: 'it''s' is skipped as two adjacent literals, 'it'
        // and 's'. An unterminated literal runs to the end of the text.
        std::size_t end = sql.find(c, i + 1);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (sql.substr(i, 2) == "--") {
        std::size_t end = sql.find('\n', i);
        // The newline itself is left for the next round, which copies it like any other character.
        return end == std::string_view::npos ? sql.size() : end;
    }
    if (sql.substr(i, 2) == "/*") {
        std::size_t end = sql.find("*/", i + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    return i + 1;
}

}  // namespace

ParsedSql ParseSql(std::string_view sql) {
    // The routine library opens a fresh query on the same text again and again: the last
    // text's parse is kept. Not thread_local: a module unloaded before the program ends
    // would leave its destructor behind.
    static std::mutex lastMutex;
    static std::string lastSql;
    static ParsedSql lastParsed;
    {
        // The lock covers only the lookup, not the parse below. Two threads may parse the same
        // text at once; each gets its own result and the later one stays in the cache.
        const std::lock_guard lock(lastMutex);
        if (sql == lastSql) {
            return lastParsed;
        }
    }
    ParsedSql parsed;
    std::vector<std::string> upperNames;
    std::size_t i = 0;
    while (i < sql.size()) {
        if (sql[i] != ':') {
            std::size_t next = SkipVerbatim(sql, i);
            parsed.text.append(sql.substr(i, next - i));
            i = next;
            continue;
        }
        // A doubled colon is an escape: one colon goes to the output and no parameter starts.
        if (i + 1 < sql.size() && sql[i + 1] == ':') {
            parsed.text += ':';
            i += 2;
            continue;
        }
        std::size_t end = i + 1;
        while (end < sql.size() && IsNameChar(sql[end])) {
            ++end;
        }
        // A colon with no name character after it is ordinary text and is copied as it stands.
        if (end == i + 1) {
            parsed.text += ':';
            ++i;
            continue;
        }
        std::string name(sql.substr(i + 1, end - i - 1));
        std::string upper = rtl::AnsiUpperCase(name);
        bool known = false;
        for (const auto& seen : upperNames) {
            known = known || seen == upper;
        }
        // Each name is listed once, in its first spelling, while the text carries the upper-case
        // form. From "a = :id or b = :Id" come the text "a = :ID or b = :ID" and the single name
        // "id".
        if (!known) {
            upperNames.push_back(upper);
            parsed.names.push_back(name);
        }
        parsed.text += ':' + upper;
        i = end;
    }
    const std::lock_guard lock(lastMutex);
    lastSql = sql;
    lastParsed = parsed;
    return parsed;
}

}  // namespace data
