// The privilege names of GRANT and what a session holds from its grants.
#include "privileges.h"

#include <algorithm>
#include <iterator>

namespace db {
namespace {

// Turns the words of GRANT into privilege bits and answers from them what a session holds. Two
// tables map names to bits, one for privileges on a single object and one for those on a whole
// schema; the Rights constructor reads both and gathers the grants into one map by object and one
// by schema. A later check unites the two maps for the object asked about, while owners and
// unrestricted rights skip the maps altogether.
struct ObjectPrivilegeName {
    std::string_view name;
    Privilege privilege;
};

constexpr ObjectPrivilegeName kObjectPrivileges[] = {
    {"SELECT", kSelect}, {"INSERT", kInsert},   {"UPDATE", kUpdate},
    {"DELETE", kDelete}, {"EXECUTE", kExecute},
};

constexpr SchemaPrivilege kSchemaPrivileges[] = {
    {"SELECT ANY TABLE", ObjectKind::Table, kSelect},
    {"INSERT ANY TABLE", ObjectKind::Table, kInsert},
    {"UPDATE ANY TABLE", ObjectKind::Table, kUpdate},
    {"DELETE ANY TABLE", ObjectKind::Table, kDelete},
    {"SELECT ANY SEQUENCE", ObjectKind::Sequence, kSelect},
    {"EXECUTE ANY PROCEDURE", ObjectKind::Routine, kExecute},
};

std::size_t indexOf(ObjectKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

unsigned privilegesOf(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Table:
            return kSelect | kInsert | kUpdate | kDelete;
        case ObjectKind::Sequence:
            return kSelect;
        case ObjectKind::Routine:
            return kExecute;
    }
    return 0;
}

unsigned objectPrivilege(std::string_view word) {
    for (const ObjectPrivilegeName& p : kObjectPrivileges) {
        if (p.name == word)
            return p.privilege;
    }
    return 0;
}

std::string_view objectPrivilegeName(Privilege privilege) {
    for (const ObjectPrivilegeName& p : kObjectPrivileges) {
        if (p.privilege == privilege)
            return p.name;
    }
    return {};
}

std::span<const SchemaPrivilege> schemaPrivileges() {
    return kSchemaPrivileges;
}

// The match is exact, case and spacing included, and the pointer leads into the constant table, so
// it stays valid for the whole run.
const SchemaPrivilege* schemaPrivilege(std::string_view words) {
    auto found = std::find_if(std::begin(kSchemaPrivileges), std::end(kSchemaPrivileges),
                              [&](const SchemaPrivilege& p) { return p.name == words; });
    return found == std::end(kSchemaPrivileges) ? nullptr : found;
}

// For ZEVRA.PKG_ZEVRA.GET_EMPRESA the dots are at 5 and 15, so the object is the 9 characters from
// 6, PKG_ZEVRA. With one dot the object is all that follows it.
std::pair<std::string, std::string> routineObject(const std::string& qualifiedName) {
    const std::size_t first = qualifiedName.find('.');
    if (first == std::string::npos)
        return {};
    const std::size_t second = qualifiedName.find('.', first + 1);
    return {qualifiedName.substr(0, first),
            qualifiedName.substr(
                first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

Rights::Rights(std::string user, const std::vector<ObjectGrant>& grants, int state)
    : unrestricted_(false), state_(state), user_(std::move(user)) {
    for (const ObjectGrant& grant : grants) {
        if (!grant.name.empty()) {
            // Grants add up: SELECT (1) and UPDATE (4) on one object leave 5. A word that names no
            // privilege adds 0.
            objects_[grant.owner + "." + grant.name] |= objectPrivilege(grant.privilege);
        } else if (const SchemaPrivilege* p = schemaPrivilege(grant.privilege)) {
            schemas_[grant.owner][indexOf(p->kind)] |= p->privilege;
        }
    }
}

unsigned Rights::held(const std::string& owner, const std::string& name, ObjectKind kind) const {
    if (unrestricted_ || owner == user_)
        return privilegesOf(kind);
    unsigned held = 0;
    if (auto object = objects_.find(owner + "." + name); object != objects_.end())
        held |= object->second;
    if (auto schema = schemas_.find(owner); schema != schemas_.end())
        held |= schema->second[indexOf(kind)];
    // The object map doesn't record a kind, so the mask drops bits the asked kind can't take:
    // EXECUTE (16) asked for as a table gives 0.
    return held & privilegesOf(kind);
}

bool Rights::mayExecute(const std::string& routineName) const {
    const auto [owner, object] = routineObject(routineName);
    return owner.empty() || (held(owner, object, ObjectKind::Routine) & kExecute) != 0;
}

const Rights& ownerRights() {
    static const Rights rights;
    return rights;
}

}  // namespace db
