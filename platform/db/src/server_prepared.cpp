/*
 * Finds the server name of a statement by its text and then by the exact list of its parameter
 * types, so one text can hold several names.
 */
#include "server_prepared.h"

#include <algorithm>

#include "server_parameter_marks.h"

namespace db::server {

PreparedText::PreparedText(const std::string& sql) : named_(namedParameters(sql)) {}

// The pointer leads into variants_, so it must not be used after a keep or forget.
const std::string* PreparedText::find(std::span<const TypeOid> types) const {
    for (const Variant& variant : variants_) {
        if (std::ranges::equal(variant.types, types))
            return &variant.name;
    }
    return nullptr;
}

void PreparedText::keep(std::span<const TypeOid> types, std::string name) {
    variants_.push_back({{types.begin(), types.end()}, std::move(name)});
}

void PreparedText::forget(const std::string& name) {
    std::erase_if(variants_, [&](const Variant& v) { return v.name == name; });
}

void PreparedStatements::clear() {
    texts_.clear();
    firstSavepoint_.forgetAll();
    savepoint_.forgetAll();
    releaseAll_.forgetAll();
}

// The reference stays good while other texts are added, as unordered_map does not move its
// elements; clear() ends it.
PreparedText& PreparedStatements::text(const std::string& sql) {
    auto it = texts_.find(sql);
    if (it == texts_.end())
        it = texts_.emplace(sql, PreparedText(sql)).first;
    return it->second;
}

}  // namespace db::server
