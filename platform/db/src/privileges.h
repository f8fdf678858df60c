// Object privileges as the server keeps them: granted to users and roles on one object
// (GRANT SELECT ON ZEVRA.T TO R) or on every object of a schema, those made later too (the
// server's schema privileges, GRANT SELECT ANY TABLE ON SCHEMA ZEVRA TO R). A session holds
// what was granted to its user, to PUBLIC (DUAL, ALL_USERS) and to the roles it enabled with
// SET ROLE; its own schema needs no grant, and the owner (SYS) holds everything.
// One design decision: a session works out what it holds once per role state, and the
// translator asks it while it resolves names, so a statement is checked when it is translated
// and a cached one costs nothing more: ANA without the role reading ZEVRA.USUARIO_PERMISSAO
// gets ORA-00942, with a role that grants only SELECT an UPDATE of it gets ORA-01031.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "accounts.h"

namespace db {

enum Privilege : unsigned {
    kSelect = 1,
    kInsert = 2,
    kUpdate = 4,
    kDelete = 8,
    kExecute = 16,
};

// What a privilege is granted on: tables and views, sequences, and stored routines, whose
// object is the package (ZEVRA.PKG_ZEVRA) or the procedure of a schema.
enum class ObjectKind { Table, Sequence, Routine };

// The privileges an object of the kind takes; ALL grants these.
unsigned privilegesOf(ObjectKind kind);
// "SELECT" and the like; 0 for a word that names no object privilege.
unsigned objectPrivilege(std::string_view word);
std::string_view objectPrivilegeName(Privilege privilege);

// A privilege on every object of a kind in a schema: "SELECT ANY TABLE".
struct SchemaPrivilege {
    std::string_view name;
    ObjectKind kind;
    Privilege privilege;
};
// nullptr for words that name no schema privilege.
const SchemaPrivilege* schemaPrivilege(std::string_view words);
std::span<const SchemaPrivilege> schemaPrivileges();

// The owner and object a routine's privileges are granted on: ZEVRA.PKG_ZEVRA.GET_EMPRESA is
// ZEVRA's PKG_ZEVRA; a routine without a schema has no owner and is everyone's.
std::pair<std::string, std::string> routineObject(const std::string& qualifiedName);

// The grantee whose privileges every account holds.
inline constexpr const char* kPublic = "PUBLIC";

// What one session may reach.
class Rights {
  public:
    // Everything: the owner's session, and stored routines, which run on their owner's rights.
    Rights() = default;
    // What the user holds through the grants to it and to its enabled roles; state tells this
    // set apart from the session's earlier ones in its statement cache.
    Rights(std::string user, const std::vector<ObjectGrant>& grants, int state);

    bool unrestricted() const { return unrestricted_; }
    // 0 for unrestricted rights, else the state given at construction.
    int state() const { return state_; }
    // The privileges held on the object; none leaves it invisible to the session.
    unsigned held(const std::string& owner, const std::string& name, ObjectKind kind) const;
    bool mayExecute(const std::string& routineName) const;

  private:
    bool unrestricted_ = true;
    int state_ = 0;
    std::string user_;
    std::unordered_map<std::string, unsigned> objects_;                 // by OWNER.NAME
    std::unordered_map<std::string, std::array<unsigned, 3>> schemas_;  // by OWNER, then kind
};

// The owner's rights, which every session shares while a stored routine runs.
const Rights& ownerRights();

}  // namespace db
