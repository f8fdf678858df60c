// The process-wide registry of stored routines, keyed by upper-case qualified name.
#include <algorithm>
#include <map>
#include <mutex>

#include "error_internal.h"
#include "routine_registry.h"
#include "rtl/ascii.h"

namespace db {
namespace {

// Keeps the stored routines of the process in one map behind a mutex and finds them by full or
// partial name. Registration stores names in upper case, and lookup tries the exact name, then the
// user's schema, then a unique ending, before the session's rights decide whether the result is
// shown.
struct Registry {
    std::mutex mutex;
    std::map<std::string, RoutineDef> routines;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void registerRoutine(RoutineDef def) {
    def.name = rtl::ascii::Upper(def.name);
    for (auto& p : def.params)
        p.name = rtl::ascii::Upper(p.name);
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // The key is copied first because the move empties def. Registering a name again replaces the
    // definition in its existing map node.
    std::string key = def.name;
    r.routines[key] = std::move(def);
}

const RoutineDef* findRoutine(const std::string& qualifiedName) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.routines.find(rtl::ascii::Upper(qualifiedName));
    // The pointer is used after the lock is released; map nodes keep their address when others are
    // added.
    return it == r.routines.end() ? nullptr : &it->second;
}

namespace {

const RoutineDef* registeredRoutine(const std::vector<std::string>& parts,
                                    const std::string& user) {
    std::string joined;
    for (const auto& p : parts)
        joined += (joined.empty() ? "" : ".") + rtl::ascii::Upper(p);
    if (const RoutineDef* exact = findRoutine(joined))
        return exact;
    if (parts.size() < 3) {
        if (const RoutineDef* own = findRoutine(user + "." + joined))
            return own;
        // Locked only now, since findRoutine takes the same non-recursive mutex.
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        const RoutineDef* match = nullptr;
        std::string suffix = "." + joined;
        for (const auto& [name, def] : r.routines) {
            // The leading dot in the suffix makes whole parts match: GET_X finds P.GET_X but not
            // P.FORGET_X.
            if (name.size() > suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                // A second match makes the name ambiguous, so neither is chosen.
                if (match)
                    return nullptr;
                match = &def;
            }
        }
        return match;
    }
    return nullptr;
}

}  // namespace

const RoutineDef* resolveRoutine(const std::vector<std::string>& parts, const std::string& user,
                                 const Rights& rights) {
    const RoutineDef* routine = registeredRoutine(parts, user);
    return routine && rights.mayExecute(routine->name) ? routine : nullptr;
}

bool hasRoutineIn(const std::string& qualifiedName) {
    const std::string prefix = qualifiedName + ".";
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.routines.count(qualifiedName))
        return true;
    // Keys are sorted, so the first one not below the prefix tells whether any starts with it.
    auto inside = r.routines.lower_bound(prefix);
    return inside != r.routines.end() && inside->first.starts_with(prefix);
}

void raiseApplicationError(int code, const std::string& text) {
    if (code < 0)
        code = -code;
    if (code < 20000 || code > 20999) {
        throw errors::oraError<21000>(code);
    }
    throw OraError(code, text);
}

}  // namespace db
