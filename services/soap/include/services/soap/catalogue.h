// A binding's contracts and ports as data: one catalogue file per binding (or per pool of
// contracts that several bindings share), embedded into the library that carries it and read
// once at load. The file is the binding's registration in order; docs/soap_bindings.md gives
// the format. Reading checks everything a registration or a message could trip over later
// (unknown labels and fields, duplicates, a list member's item name on a member that is no
// list, a base chain that loops), and raises naming the catalogue and the line.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/soap/contract_types.h"
#include "services/soap/member_flags.h"
#include "services/soap/port_type.h"

namespace soap {

// A catalogue file's name (its file name without ".catalogue") and its text.
struct CatalogueText {
    std::string_view name;
    std::string_view text;
};

class Catalogue;

// The registration of one contract: RegisterXSClass for a record type (then one
// RegisterExternalPropName per list member with an item name), RegisterXSInfo for the others.
struct TypeDeclaration {
    const TypeInfo* type = nullptr;
    std::string nsTemplate;
    std::string name;
    std::string externalName;
    std::vector<std::pair<std::string, std::string>> itemNames;  // member, item name
    const Catalogue* catalogue = nullptr;
    int line = 0;
};

// The information of a parameter or of an operation's result.
struct ParamInfoDeclaration {
    std::string name;
    std::optional<std::string> nsTemplate;
    std::optional<std::string> itemName;
    MemberFlags flags;
};

struct OperationDeclaration {
    const Operation* operation = nullptr;
    bool hasMethodInfo = false;
    std::optional<std::string> returnName;
    MemberFlags flags;
    std::vector<ParamInfoDeclaration> paramInfos;  // in order, the result's last
};

struct PortDeclaration {
    const PortType* port = nullptr;
    std::string nsTemplate;
    std::string encoding;
    std::optional<std::string> actionTemplate;
    bool document = false;
    std::vector<OperationDeclaration> operations;
    const Catalogue* catalogue = nullptr;
    int line = 0;
};

// One step of a catalogue's registration: a port or a contract.
struct RegistrationItem {
    const PortDeclaration* port = nullptr;
    const TypeDeclaration* type = nullptr;
};

class Catalogue {
  public:
    explicit Catalogue(std::string name) : name_(std::move(name)) {}
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::string& name() const { return name_; }
    // By label, its own first, then those of the catalogues it uses; raises when none has it.
    const TypeInfo& Type(std::string_view label) const;
    const PortType& Port(std::string_view label) const;
    // Its registration, in the file's order.
    std::span<const RegistrationItem> registration() const { return registration_; }

  private:
    friend class CatalogueBuilder;

    std::string name_;
    std::vector<const Catalogue*> uses_;
    std::map<std::string, std::string, std::less<>> namespaces_;  // key, template
    std::deque<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, const TypeInfo*, std::less<>> typesByLabel_;
    std::deque<std::unique_ptr<PortType>> ports_;
    std::deque<TypeDeclaration> typeDeclarations_;
    std::deque<PortDeclaration> portDeclarations_;
    std::vector<RegistrationItem> registration_;
};

// Every catalogue a module carries, read together so that one may use another's contracts.
class CatalogueSet {
  public:
    explicit CatalogueSet(std::span<const CatalogueText> texts);
    CatalogueSet(const CatalogueSet&) = delete;
    CatalogueSet& operator=(const CatalogueSet&) = delete;
    ~CatalogueSet();

    const Catalogue& Find(std::string_view name) const;

  private:
    std::vector<std::unique_ptr<Catalogue>> catalogues_;
};

}  // namespace soap
