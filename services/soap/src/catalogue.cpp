// Builds the catalogues of a set in passes, since a label may stand before its declaration and
// one catalogue may use another's contracts: read every file and link the catalogues it uses;
// make the records, enumerations and aliases; make the lists (their items are now known);
// complete the records, each base before what extends it; make the ports; lay out each
// catalogue's registration in its file's order.
#include "services/soap/catalogue.h"

#include <algorithm>
#include <set>

#include "catalogue_internal.h"
#include "rtl/exceptions.h"

namespace soap {

using catalogue_internal::Line;
using catalogue_internal::PendingCatalogue;
using catalogue_internal::PendingOperation;
using catalogue_internal::PendingPort;
using catalogue_internal::PendingType;

// Does all its work in the constructor and is then emptied by Take. Its working tables are keyed
// by the address of a type, which holds because Own puts each type in a heap object of its own
// that stays put while the containers around it grow. An error anywhere raises out of the
// constructor, so a set is built whole or not at all.
class CatalogueBuilder {
  public:
    explicit CatalogueBuilder(std::span<const CatalogueText> texts);
    // Moves only the owning pointers: the catalogues stay at their addresses, so the links between
    // them and to their types remain valid. The builder has no catalogues left afterwards.
    std::vector<std::unique_ptr<Catalogue>> Take() { return std::move(catalogues_); }

  private:
    // The lines read from one text, beside the catalogue made from them. Each RecordWork points
    // into these lines, so buildings_ must not grow once the first record is made.
    struct Building {
        PendingCatalogue pending;
        Catalogue* catalogue = nullptr;
    };
    // A record still to complete: its line and members, and where it is declared.
    struct RecordWork {
        RecordType* record = nullptr;
        const PendingType* pending = nullptr;
        Building* building = nullptr;
        // Completing marks a record whose base is being followed; meeting it again in that state
        // is how Complete notices a circle of bases.
        enum class State { Waiting, Completing, Done } state = State::Waiting;
    };

    void LinkUses(Building& building);
    void MakeType(Building& building, const PendingType& pending);
    void MakeList(Building& building, const PendingType& pending);
    void Complete(const RecordType& record);
    void AddMembers(RecordType& record, const RecordWork& work);
    void MakePort(Building& building, const PendingPort& pending);
    void MakeOperation(Building& building, PortType& port, PortDeclaration& declaration,
                       const PendingOperation& pending);
    void LayOutRegistration(Building& building);

    const TypeInfo& Resolve(const Building& building, const std::string& label,
                            const Line& line) const;
    std::string NamespaceTemplate(const Building& building, const std::string& key,
                                  const Line& line) const;
    TypeDeclaration& Declare(Building& building, const TypeInfo& type, const Line& line,
                             std::string nsTemplate);
    template <class T, class... Args>
    T& Own(Building& building, const Line& line, Args&&... args);

    std::vector<std::unique_ptr<Catalogue>> catalogues_;
    std::vector<Building> buildings_;
    std::map<const RecordType*, RecordWork> records_;
    std::vector<const RecordType*> recordsInOrder_;  // as the files declare them
    // The pointers lead into each catalogue's typeDeclarations_ and are kept while more
    // declarations are added, so that container has to leave its elements in place as it grows.
    std::map<const TypeInfo*, TypeDeclaration*> declarations_;
};

namespace {

// A line without flags= is parsed as the empty text. A parse error is raised again through the
// line, so that it is reported as that line's failure.
MemberFlags FlagsOf(const Line& line) {
    try {
        return MemberFlags::Parse(line.Field("flags").value_or(""));
    } catch (const rtl::Exception& e) {
        line.Fail(e.what());
    }
}

ParamMode ModeOf(const Line& line) {
    const std::string mode = line.Field("mode").value_or("in");
    if (mode == "in")
        return ParamMode::In;
    if (mode == "inout")
        return ParamMode::InOut;
    if (mode == "out")
        return ParamMode::Out;
    line.Fail("mode=" + mode + " is none of in, inout, out");
}

bool IsList(const TypeInfo& type) {
    return type.kind() == TypeInfo::Kind::List;
}

// Compares addresses, so it holds only as long as Scalar answers the same object for a kind at
// every call.
bool IsXmlFragment(const TypeInfo& type) {
    return &type == &Scalar(ScalarKind::Xml);
}

}  // namespace

// Each pass runs over all the catalogues before the next begins, because a label may lead into a
// catalogue that stands later in the span. Merging two passes into one loop would make the outcome
// depend on the order of the texts.
CatalogueBuilder::CatalogueBuilder(std::span<const CatalogueText> texts) {
    buildings_.reserve(texts.size());
    std::set<std::string_view> names;
    for (const CatalogueText& text : texts) {
        if (!names.insert(text.name).second)
            throw rtl::Exception("two catalogues are named " + std::string(text.name));
        catalogues_.push_back(std::make_unique<Catalogue>(std::string(text.name)));
        buildings_.push_back(
            {catalogue_internal::ReadCatalogue(text.name, text.text), catalogues_.back().get()});
    }
    // Waits until every text is read, so a catalogue may use one that comes after it.
    for (Building& building : buildings_)
        LinkUses(building);
    for (Building& building : buildings_) {
        for (const auto& item : building.pending.items) {
            if (item.type && item.type->line.keyword != "list")
                MakeType(building, *item.type);
        }
    }
    for (Building& building : buildings_) {
        for (const auto& item : building.pending.items) {
            if (item.type && item.type->line.keyword == "list")
                MakeList(building, *item.type);
        }
    }
    // Comes after the lists because a member's type is resolved at once and may be a list of this
    // catalogue or of a used one.
    for (const RecordType* record : recordsInOrder_)
        Complete(*record);
    for (Building& building : buildings_) {
        for (const auto& item : building.pending.items) {
            if (item.port)
                MakePort(building, *item.port);
        }
    }
    for (Building& building : buildings_)
        LayOutRegistration(building);
}

// Only catalogues named directly are linked, and look-ups do not go on to what those use in turn.
// Two catalogues may use each other, since this stores pointers and follows none. The order of the
// uses lines is kept and counts: NamespaceTemplate and Catalogue::Type take the first match in it.
void CatalogueBuilder::LinkUses(Building& building) {
    for (const Line& line : building.pending.uses) {
        line.Expect(1, {});
        const std::string& name = line.Word(0, "the name of a catalogue");
        const Catalogue* used = nullptr;
        for (const auto& catalogue : catalogues_) {
            if (catalogue->name() == name)
                used = catalogue.get();
        }
        if (used == nullptr || used == building.catalogue)
            line.Fail("no other catalogue is named " + name);
        building.catalogue->uses_.push_back(used);
    }
    for (const Line& line : building.pending.namespaces) {
        line.Expect(2, {});
        const std::string& key = line.Word(0, "a key");
        if (!building.catalogue->namespaces_.emplace(key, line.Word(1, "a template")).second)
            line.Fail("the namespace " + key + " is declared twice");
    }
}

// Makes a type, enters its label and hands it to the catalogue. Labels are unique within one
// catalogue across records, elements, enumerations, aliases and lists together, and none may hide
// a scalar's; another catalogue may have the same label. The reference returned stays good after
// the push_back, which moves the pointer and not the type.
template <class T, class... Args>
T& CatalogueBuilder::Own(Building& building, const Line& line, Args&&... args) {
    Catalogue& catalogue = *building.catalogue;
    auto type = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *type;
    if (FindScalar(made.label()) != nullptr ||
        !catalogue.typesByLabel_.emplace(made.label(), &made).second)
        line.Fail("the label " + made.label() + " is taken");
    catalogue.types_.push_back(std::move(type));
    return made;
}

// Records how a type registers and enters it in declarations_, where elements and the registration
// layout look it up. Without name= the label serves as the name, so a record labelled TipoCarga2
// registers as TipoCarga2; without xml= the external name is empty, which the type registry takes
// as none given.
TypeDeclaration& CatalogueBuilder::Declare(Building& building, const TypeInfo& type,
                                           const Line& line, std::string nsTemplate) {
    Catalogue& catalogue = *building.catalogue;
    TypeDeclaration& declaration = catalogue.typeDeclarations_.emplace_back();
    declaration.type = &type;
    declaration.nsTemplate = std::move(nsTemplate);
    declaration.name = line.Field("name").value_or(type.label());
    declaration.externalName = line.Field("xml").value_or("");
    declaration.catalogue = &catalogue;
    declaration.line = line.number;
    declarations_[&type] = &declaration;
    return declaration;
}

// Makes everything but lists, which the constructor leaves to MakeList. Records and elements are
// only created and queued here: their bases and members may carry labels that do not exist yet, so
// Complete resolves them later. Enumerations and aliases depend on no other contract and are
// finished at once.
void CatalogueBuilder::MakeType(Building& building, const PendingType& pending) {
    const Line& line = pending.line;
    const std::string& label = line.Word(0, "a label");
    if (line.keyword == "record") {
        line.Expect(1, {"ns", "name", "xml", "base"});
        auto& record = Own<RecordType>(building, line, label);
        Declare(building, record, line, NamespaceTemplate(building, line.RequireField("ns"), line));
        records_[&record] = {&record, &pending, &building};
        recordsInOrder_.push_back(&record);
    } else if (line.keyword == "element") {
        // An element takes no ns=, since its namespace is that of the contract it stands for. Its
        // declaration therefore waits for Complete, when that contract is known; until then
        // declarations_ has no entry for it.
        line.Expect(1, {"of", "name", "xml"});
        // The answer is not needed yet; asking now makes a missing of= fail here, and Complete can
        // count on every element having a base.
        line.RequireField("of");
        auto& element = Own<RecordType>(building, line, label);
        records_[&element] = {&element, &pending, &building};
        recordsInOrder_.push_back(&element);
    } else if (line.keyword == "enum") {
        line.Expect(1, {"ns", "name", "xml"});
        std::vector<std::string> values;
        for (const Line& value : pending.children) {
            value.Expect(1, {});
            values.push_back(value.Word(0, "a name"));
            // The value is already in the vector, so a count of 1 is itself and 2 is a repeat.
            if (std::count(values.begin(), values.end(), values.back()) > 1)
                value.Fail("the value " + values.back() + " is given twice");
        }
        if (values.empty())
            line.Fail("the enumeration " + label + " has no value lines");
        auto& enumeration = Own<EnumType>(building, line, label, std::move(values));
        Declare(building, enumeration, line,
                NamespaceTemplate(building, line.RequireField("ns"), line));
    } else {  // alias
        line.Expect(1, {"ns", "name", "xml", "of"});
        // Asks for a scalar directly and not through Resolve, so an alias cannot stand for another
        // alias.
        const ScalarType* of = FindScalar(line.RequireField("of"));
        if (of == nullptr || of->scalar() != ScalarKind::String)
            line.Fail("an alias stands for xs:string");
        auto& alias = Own<AliasType>(building, line, label, *of);
        Declare(building, alias, line, NamespaceTemplate(building, line.RequireField("ns"), line));
    }
}

// The item is resolved immediately, which works because all types but lists exist by now. A list
// of lists fails either way: in the check below when the inner list is already made, or in Resolve
// as an unknown label when it is not. A record item may still lack its members, as only its
// address is kept.
void CatalogueBuilder::MakeList(Building& building, const PendingType& pending) {
    const Line& line = pending.line;
    line.Expect(1, {"ns", "name", "xml", "item"});
    const TypeInfo& item = Resolve(building, line.RequireField("item"), line);
    if (IsList(item) || item.kind() == TypeInfo::Kind::Alias || IsXmlFragment(item))
        line.Fail("a list holds scalars, records or enumeration values, not " + item.label());
    auto& list = Own<ListType>(building, line, line.Word(0, "a label"), &item);
    Declare(building, list, line, NamespaceTemplate(building, line.RequireField("ns"), line));
}

// Completes the base first, by recursion, then the record itself. If B extends A and B is declared
// first, B turns Completing, A is completed to Done, B gets its base and members, and the
// constructor's later call for A returns at once. The base may belong to another catalogue; its
// labels are resolved there, because each RecordWork carries its own building.
void CatalogueBuilder::Complete(const RecordType& completing) {
    RecordWork& work = records_.at(&completing);
    RecordType& record = *work.record;
    if (work.state == RecordWork::State::Done)
        return;
    const Line& line = work.pending->line;
    if (work.state == RecordWork::State::Completing)
        line.Fail(record.label() + " extends itself");
    work.state = RecordWork::State::Completing;
    const bool element = line.keyword == "element";
    const std::optional<std::string> baseLabel = line.Field(element ? "of" : "base");
    if (baseLabel) {
        const TypeInfo& base = Resolve(*work.building, *baseLabel, line);
        if (base.kind() != TypeInfo::Kind::Record)
            line.Fail(base.label() + " is no record type");
        const auto& baseRecord = static_cast<const RecordType&>(base);
        Complete(baseRecord);
        record.SetBase(&baseRecord);
    }
    if (element) {
        // The base is Done at this point, so its declaration exists even when it is an element
        // too. The namespace template is copied from it, also across catalogues; the element adds
        // no members of its own.
        const TypeDeclaration& of = *declarations_.at(record.base());
        Declare(*work.building, record, line, of.nsTemplate);
    } else {
        AddMembers(record, work);
    }
    work.state = RecordWork::State::Done;
}

// Adds the members in the order of their lines. A member's type is only pointed at and not
// completed first, so a record may contain itself or a list of itself; only a circle of bases is
// refused. The item name goes to the declaration, since it matters for registration and not for
// the record type.
void CatalogueBuilder::AddMembers(RecordType& record, const RecordWork& work) {
    TypeDeclaration& declaration = *declarations_.at(&record);
    for (const Line& line : work.pending->children) {
        line.Expect(2, {"flags", "items"});
        const std::string& name = line.Word(0, "a name");
        const TypeInfo& type = Resolve(*work.building, line.Word(1, "a type"), line);
        const MemberFlags flags = FlagsOf(line);
        // Testing the type first lets a list through with or without these fields; a member of any
        // other type may have neither.
        if (!IsList(type) && (line.Field("items") || flags.Has(MemberFlag::Unbounded)))
            line.Fail(name + " holds no list: it has no item name and is not unbounded");
        // The two must agree, so this refuses both an xml member without the reference flag and a
        // reference flag on another type.
        if (IsXmlFragment(type) != flags.Has(MemberFlag::Reference))
            line.Fail(name + ": an element reference holds xml, and only it does");
        if (record.FindMember(name) != nullptr)
            line.Fail(record.label() + " already has a member " + name);
        record.AddMember(name, &type, flags);
        if (const std::optional<std::string> items = line.Field("items"))
            declaration.itemNames.emplace_back(name, *items);
    }
}

// Makes the port and its declaration side by side: the port holds names, types and modes, the
// declaration what registration adds to them. Port labels are compared only with other ports of
// this catalogue, so a type may share one. The declaration is filled through a reference, so no
// other may be added to portDeclarations_ before this returns.
void CatalogueBuilder::MakePort(Building& building, const PendingPort& pending) {
    const Line& line = pending.line;
    line.Expect(1, {"guid", "ns", "encoding", "action", "style"});
    Catalogue& catalogue = *building.catalogue;
    const std::string& label = line.Word(0, "a label");
    for (const auto& port : catalogue.ports_) {
        if (port->name() == label)
            line.Fail("the port " + label + " is declared twice");
    }
    PortType& port = *catalogue.ports_.emplace_back(
        std::make_unique<PortType>(label, line.RequireField("guid")));
    PortDeclaration& declaration = catalogue.portDeclarations_.emplace_back();
    declaration.port = &port;
    declaration.nsTemplate = NamespaceTemplate(building, line.RequireField("ns"), line);
    declaration.encoding = line.Field("encoding").value_or("");
    // Kept as an optional, so a port without action= stays distinct from one whose action is
    // empty.
    declaration.actionTemplate = line.Field("action");
    const std::string style = line.Field("style").value_or("rpc");
    if (style != "document" && style != "rpc")
        line.Fail("style=" + style + " is neither document nor rpc");
    declaration.document = style == "document";
    declaration.catalogue = &catalogue;
    declaration.line = line.number;
    for (const PendingOperation& operation : pending.operations)
        MakeOperation(building, port, declaration, operation);
    // The operations are all in place: their addresses no longer move.
    for (std::size_t i = 0; i < port.operations().size(); ++i)
        declaration.operations[i].operation = &port.operations()[i];
}

// Appends exactly one entry to the port's operations and one to the declaration's, so both lists
// match index by index; MakePort relies on that when it links them. The references taken here are
// used only until the next operation is added.
void CatalogueBuilder::MakeOperation(Building& building, PortType& port,
                                     PortDeclaration& declaration,
                                     const PendingOperation& pending) {
    const Line& line = pending.line;
    line.Expect(1, {"returns", "return", "flags"});
    const std::string& name = line.Word(0, "a name");
    if (port.FindOperation(name) != nullptr)
        line.Fail(port.name() + " already has an operation " + name);
    Operation& operation = port.AddOperation(name);
    if (const std::optional<std::string> result = line.Field("returns"))
        operation.result = &Resolve(building, *result, line);
    OperationDeclaration& info = declaration.operations.emplace_back();
    // Either field is enough: an operation with flags= but no return= still has method
    // information, with no return name.
    info.hasMethodInfo = line.Field("return") || line.Field("flags");
    info.returnName = line.Field("return");
    info.flags = FlagsOf(line);
    // Shared by parameters and the result. A line with none of the three fields leaves no entry,
    // so a parameter that gives only mode= appears in the operation but not in paramInfos.
    auto infoOf = [&](const Line& infoLine, std::string infoName, const TypeInfo* type) {
        if (!infoLine.Field("ns") && !infoLine.Field("items") && !infoLine.Field("flags"))
            return;
        // Unlike a member, a parameter may carry flags whatever its type; only the item name is
        // tied to a list.
        if (infoLine.Field("items") && (type == nullptr || !IsList(*type)))
            infoLine.Fail(infoName + " holds no list and has no item name");
        ParamInfoDeclaration& param = info.paramInfos.emplace_back();
        param.name = std::move(infoName);
        if (const std::optional<std::string> key = infoLine.Field("ns"))
            param.nsTemplate = NamespaceTemplate(building, *key, infoLine);
        param.itemName = infoLine.Field("items");
        param.flags = FlagsOf(infoLine);
    };
    for (const Line& paramLine : pending.params) {
        paramLine.Expect(2, {"mode", "ns", "items", "flags"});
        const std::string& paramName = paramLine.Word(0, "a name");
        for (const Parameter& existing : operation.parameters) {
            if (existing.name == paramName)
                paramLine.Fail(name + " already has a parameter " + paramName);
        }
        const TypeInfo& type = Resolve(building, paramLine.Word(1, "a type"), paramLine);
        operation.parameters.push_back({paramName, &type, ModeOf(paramLine)});
        infoOf(paramLine, paramName, &type);
    }
    if (pending.result) {
        pending.result->Expect(0, {"ns", "items", "flags"});
        // returns= gives the type and return= the name the information is filed under, so both are
        // needed. The entry goes into the same paramInfos as the parameters', after them.
        if (!info.returnName || operation.result == nullptr)
            pending.result->Fail("result information needs returns= and return= on " + name);
        infoOf(*pending.result, *info.returnName, operation.result);
    }
}

// Turns the file's items into the registration order, each entry with either a port or a type and
// the other pointer null. It has to run last: it takes addresses inside portDeclarations_, which
// may no longer grow, and a reference may name an element of another catalogue, whose declaration
// exists only after Complete.
void CatalogueBuilder::LayOutRegistration(Building& building) {
    Catalogue& catalogue = *building.catalogue;
    std::size_t port = 0;
    for (const auto& item : building.pending.items) {
        if (item.port) {
            // MakePort went over the same items in the same order, so the next port item always
            // belongs to the next declaration.
            catalogue.registration_.push_back({&catalogue.portDeclarations_[port++], nullptr});
        } else if (item.type) {
            const TypeInfo& type = *catalogue.typesByLabel_.at(item.type->line.words.at(0));
            catalogue.registration_.push_back({nullptr, declarations_.at(&type)});
        } else {
            const Line& line = *item.reference;
            line.Expect(1, {});
            const TypeInfo& type = Resolve(building, line.Word(0, "a label"), line);
            // Scalars resolve like any label but are never declared, so they are the ones not
            // found here.
            const auto declared = declarations_.find(&type);
            if (declared == declarations_.end())
                line.Fail(type.label() + " is a scalar and registers nowhere");
            // A contract of this catalogue already gets an entry from its own item; a reference
            // would list it twice.
            if (declared->second->catalogue == &catalogue)
                line.Fail(type.label() + " is declared here and registers where it stands");
            catalogue.registration_.push_back({nullptr, declared->second});
        }
    }
}

// Looks among the scalars, then in the catalogue itself, then in those it uses. Its own label wins
// without a complaint over the same one in a used catalogue. Among the used ones the search goes
// on after a hit, so a label T found in two of them fails instead of depending on their order.
const TypeInfo& CatalogueBuilder::Resolve(const Building& building, const std::string& label,
                                          const Line& line) const {
    if (const ScalarType* scalar = FindScalar(label))
        return *scalar;
    const Catalogue& catalogue = *building.catalogue;
    if (auto own = catalogue.typesByLabel_.find(label); own != catalogue.typesByLabel_.end())
        return *own->second;
    const TypeInfo* found = nullptr;
    for (const Catalogue* used : catalogue.uses_) {
        auto there = used->typesByLabel_.find(label);
        if (there == used->typesByLabel_.end())
            continue;
        if (found != nullptr)
            line.Fail("the label " + label + " is declared by two catalogues that " +
                      catalogue.name() + " uses");
        found = there->second;
    }
    if (found == nullptr)
        line.Fail("no contract is labelled " + label);
    return *found;
}

// The catalogue's own key wins, then the first used catalogue that declares it; in contrast to
// Resolve, the same key in two used catalogues is no error.
std::string CatalogueBuilder::NamespaceTemplate(const Building& building, const std::string& key,
                                                const Line& line) const {
    const Catalogue& catalogue = *building.catalogue;
    if (auto own = catalogue.namespaces_.find(key); own != catalogue.namespaces_.end())
        return own->second;
    for (const Catalogue* used : catalogue.uses_) {
        if (auto there = used->namespaces_.find(key); there != used->namespaces_.end())
            return there->second;
    }
    line.Fail("no namespace is declared as " + key);
}

// The look-up for finished catalogues. It knows no scalars, so a scalar's label raises, and of
// several used catalogues with the label it answers the first in the order of use.
const TypeInfo& Catalogue::Type(std::string_view label) const {
    if (auto own = typesByLabel_.find(label); own != typesByLabel_.end())
        return *own->second;
    for (const Catalogue* used : uses_) {
        if (auto there = used->typesByLabel_.find(label); there != used->typesByLabel_.end())
            return *there->second;
    }
    throw rtl::Exception("the catalogue " + name_ + " has no contract " + std::string(label));
}

// Only the catalogue's own ports are searched; those of the catalogues it uses are not reached
// from here.
const PortType& Catalogue::Port(std::string_view label) const {
    for (const auto& port : ports_) {
        if (port->name() == label)
            return *port;
    }
    throw rtl::Exception("the catalogue " + name_ + " has no port " + std::string(label));
}

// The builder is a temporary: it and the lines it read are gone once its catalogues are taken
// over.
CatalogueSet::CatalogueSet(std::span<const CatalogueText> texts)
    : catalogues_(CatalogueBuilder(texts).Take()) {}

CatalogueSet::~CatalogueSet() = default;

const Catalogue& CatalogueSet::Find(std::string_view name) const {
    for (const auto& catalogue : catalogues_) {
        if (catalogue->name() == name)
            return *catalogue;
    }
    throw rtl::Exception("no catalogue is named " + std::string(name));
}

}  // namespace soap
