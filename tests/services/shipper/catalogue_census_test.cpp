// The census of the shipper platform's contracts: every figure its description states,
// recomputed from the registries its catalogues fill and, per group, from the catalogues. A
// mistyped name, type or flag, which wire tests built on the same data cannot see, shows here.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "services/soap/extended_info.h"
#include "services/soap/namespace_settings.h"
#include "shipper_support.h"

namespace soap::shipper {
namespace {

using TypeEntry = TRemotableTypeRegistry::TypeEntry;

// Collects pointers to the members stored in the registered record types, entry by entry in
// declared order. They are not copies, so they hold as long as the registries do. The cast relies
// on RecordEntries yielding nothing but record types. Each call builds a new vector.
std::vector<const MemberInfo*> AllMembers() {
    std::vector<const MemberInfo*> members;
    for (const TypeEntry& entry : RecordEntries()) {
        for (const MemberInfo& member : static_cast<const RecordType&>(*entry.type).members())
            members.push_back(&member);
    }
    return members;
}

// Gives the key under which a member's type is counted. Scalars keep their own label, such as
// xs:int, so each is counted apart, while the other kinds are lumped together by kind. The switch
// has no default, which lets a compiler warn when a kind is added; the empty string after it is
// for values outside the enumeration.
std::string KindOf(const TypeInfo& type) {
    switch (type.kind()) {
        case TypeInfo::Kind::Scalar:
            return type.label();
        case TypeInfo::Kind::Record:
            return "record";
        case TypeInfo::Kind::List:
            return "list";
        case TypeInfo::Kind::Enumeration:
            return "enumeration";
        case TypeInfo::Kind::Alias:
            return "alias";
    }
    return "";
}

// The zero defaults matter because map lookups create rows on first use and then increment them.
// The defaulted equality lets whole maps of figures be compared at once.
struct Figures {
    int records = 0;
    int lists = 0;
    int enumerations = 0;
    bool operator==(const Figures&) const = default;
};

// GoogleTest picks this up to print a mismatch in words. It has to stay in the namespace of
// Figures to be found.
std::ostream& operator<<(std::ostream& os, const Figures& f) {
    return os << f.records << " records, " << f.lists << " lists, " << f.enumerations
              << " enumerations";
}

// Counts the entries twice in one pass, by namespace in found and by kind in kinds. The first
// tells where a contract went astray, the second whether the totals hold.
TEST(ShipperCatalogueCensus, KindsPerNamespace) {
    const NamespaceSettings settings;
    // These two namespaces come from the settings and not from ContractNamespace, because they
    // belong to the serializer's shared arrays and to the messages, not to a contract group.
    const auto arrays = settings.Value("serialization_arrays_namespace");
    const auto message = settings.Value("message_namespace");
    // clang-format off
    const std::map<std::string, Figures> expected = {
        {arrays, {0, 3, 0}},
        {ContractNamespace("Dominio.Enumeradores"), {0, 0, 24}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), {0, 1, 80}},
        {ContractNamespace("Dominio.ObjetosDeValor.Enumerador"), {0, 0, 1}},
        {ContractNamespace("Dominio.ObjetosDeValor"), {5, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga"), {33, 17, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Filial"), {1, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Financeiro"), {3, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Localidade"), {4, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas"), {6, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Usuarios"), {1, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService"), {5, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Documentos"), {2, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frete"), {4, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota"), {8, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.ICMS"), {1, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.ISS"), {1, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Logistica"), {2, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Produtos"), {1, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"), {1, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pedido"), {12, 5, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.CTe"), {1, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe"), {34, 19, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"), {2, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe"), {9, 7, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Pedido"), {4, 3, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.CTe"), {17, 11, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"), {3, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga.Resumo"), {3, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.CargaCancelamento"), {5, 3, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), {3, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.GestaoPatio"), {1, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Rest"), {3, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Rest.Unilever"), {2, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga"), {40, 12, 0}},
        {ContractNamespace("ZUV.WebService"), {68, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.MDFe"), {2, 2, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.NFe"), {1, 1, 0}},
        {message, {0, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Escrituracao"), {1, 0, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.Ocorrencia"), {2, 1, 0}},
        {ContractNamespace("Dominio.ObjetosDeValor.WebService.MDFe"), {4, 1, 0}},
    };
    // clang-format on
    std::map<std::string, Figures> found;
    std::map<std::string, int> kinds;
    for (const TypeEntry& entry : ShipperRegistries().types.Entries()) {
        // The lookup creates the namespace's row even when the entry adds nothing to its figures.
        // A namespace holding nothing but element declarations would therefore show up as a row of
        // zeros and break the comparison.
        Figures& figures = found[entry.ns];
        const TypeInfo& type = *entry.type;
        // This test has to come before the one on Kind::Record, since type classes and element
        // declarations are both of that kind. With the order swapped, the 295 record types would
        // be counted as element declarations too.
        if (IsTypeClass(type)) {
            ++figures.records;
            ++kinds["record type"];
        } else if (type.kind() == TypeInfo::Kind::Record) {
            ++kinds["element declaration"];
        } else if (type.kind() == TypeInfo::Kind::List) {
            ++figures.lists;
            ++kinds["list"];
        } else if (type.kind() == TypeInfo::Kind::Enumeration) {
            ++figures.enumerations;
            ++kinds["enumeration"];
        }
    }
    // Comparing whole maps works in both directions: a namespace that is missing fails just as one
    // that was not expected does, for instance through a misspelled name.
    EXPECT_EQ(found, expected);
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"record type", 295},
                                                 {"element declaration", 295},
                                                 {"list", 109},
                                                 {"enumeration", 105}}));
    // The four kinds add up to 295 + 295 + 109 + 105 = 804, so this also shows that no entry is of
    // a kind the chain above passes over.
    EXPECT_EQ(ShipperRegistries().types.Entries().size(), 804u);
}

// Sorts every member along two independent lines, its flags and its type, so a wrong flag and a
// wrong type show up in different tables. Both tables must add up to the same 2539 members.
TEST(ShipperCatalogueCensus, MembersByFlagsAndTypes) {
    std::map<std::string, int> flags;
    std::map<std::string, int> types;
    int nillableEnumerations = 0;
    for (const MemberInfo* member : AllMembers()) {
        // The key is the flags written out as words; a member with no flag at all is counted under
        // the empty string.
        ++flags[member->flags.Words()];
        ++types[KindOf(*member->type)];
        // Counted apart because neither table shows how flags and types combine: 29 of the 139
        // enumeration members are nillable.
        if (member->type->kind() == TypeInfo::Kind::Enumeration &&
            member->flags.Has(MemberFlag::Nillable))
            ++nillableEnumerations;
    }
    EXPECT_EQ(AllMembers().size(), 2539u);
    // Optional members make 832 + 1651 = 2483. The remaining 31 + 25 = 56 are the ones
    // OnlyTheTenBookingTypesAreAlwaysWritten traces to their records.
    EXPECT_EQ(flags,
              (std::map<std::string, int>{
                  {"optional", 832}, {"optional,nillable", 1651}, {"nillable", 31}, {"", 25}}));
    // No row for aliases is expected, so a member typed by an alias would add a key and fail the
    // comparison. The 142 lists are the same ones the next test walks one by one.
    EXPECT_EQ(types, (std::map<std::string, int>{{"xs:string", 1141},
                                                 {"xs:int", 294},
                                                 {"xs:long", 5},
                                                 {"xs:boolean", 208},
                                                 {"xs:double", 6},
                                                 {"xs:decimal", 224},
                                                 {"xs:dateTime", 50},
                                                 {"xs:anyType", 2},
                                                 {"record", 328},
                                                 {"list", 142},
                                                 {"enumeration", 139}}));
    EXPECT_EQ(nillableEnumerations, 29);
}

// Every list member carries an item name, and it is always the item type's XML name.
TEST(ShipperCatalogueCensus, EveryListMemberHasItsItemTypesNameAsItemName) {
    // Goes through the records and not through AllMembers, because the registry is asked for a
    // member by its record and name.
    const auto& types = ShipperRegistries().types;
    int named = 0;
    std::map<std::string, int> plainListUses;
    for (const TypeEntry& entry : RecordEntries()) {
        const auto& record = static_cast<const RecordType&>(*entry.type);
        for (const MemberInfo& member : record.members()) {
            if (member.type->kind() != TypeInfo::Kind::List)
                continue;
            const auto& item = static_cast<const ListType&>(*member.type).item();
            // A scalar item takes its XML Schema name directly from its type; every other item is
            // looked up in the registry, whose answer is dereferenced and so must exist.
            const std::string expected = item.kind() == TypeInfo::Kind::Scalar
                                             ? static_cast<const ScalarType&>(item).xsdName()
                                             : types.XmlNameOf(item)->name;
            // Asks the registry for the member's serialization details, the route by which the
            // item name is published, instead of working it out from the member again. The
            // assertion stops the test because info is dereferenced next.
            const auto info = types.MemberInfo(record, member.name);
            ASSERT_TRUE(info.has_value()) << record.label() << "." << member.name;
            EXPECT_EQ(info->Find(kArrayItemName), expected) << record.label() << "." << member.name;
            ++named;
            // Counts the uses of lists from the shared arrays namespace, per list type. Contract
            // lists have namespaces of their own and are left out.
            if (types.XmlNameOf(*member.type)->ns ==
                NamespaceSettings().Value("serialization_arrays_namespace"))
                ++plainListUses[member.type->label()];
        }
    }
    EXPECT_EQ(named, 142);
    // These are 10 + 6 + 1 = 17 of the 142 list members. The three labels match the three lists
    // KindsPerNamespace expects in that namespace, so none of them is unused.
    EXPECT_EQ(plainListUses, (std::map<std::string, int>{
                                 {"ArrayOfstring", 10}, {"ArrayOfint", 6}, {"ArrayOfanyType", 1}}));
    // Pins the loosely typed members by name, because counts alone would not notice two of them
    // trading places with others. Cidades is the single use of ArrayOfanyType counted above, and
    // the two members of FreteRota are the two xs:anyType members of the type table.
    EXPECT_EQ(Record("Cliente").FindMember("Cidades")->type, &Contract("ArrayOfanyType"));
    EXPECT_EQ(Record("FreteRota").FindMember("rotaSemFrete")->type, &Scalar(ScalarKind::AnyType));
    EXPECT_EQ(Record("FreteRota").FindMember("tabelas")->type, &Scalar(ScalarKind::AnyType));
}

// The 56 always-written members are every member of the ten booking types, and no other.
TEST(ShipperCatalogueCensus, OnlyTheTenBookingTypesAreAlwaysWritten) {
    // Works per record: it counts the members that are not optional, passes over records with
    // none, and holds the rest to an all-or-nothing rule.
    std::set<std::string> bookingTypes;
    int alwaysWritten = 0;
    for (const TypeEntry& entry : RecordEntries()) {
        const auto& record = static_cast<const RecordType&>(*entry.type);
        int written = 0;
        for (const MemberInfo& member : record.members())
            written += member.IsOptional() ? 0 : 1;
        // A record without members also ends up here, as it has nothing to write.
        if (written == 0)
            continue;
        // Once one member is not optional, all must be. A record of five members with four of them
        // always written would fail here with 4 against 5, which points to a single wrong flag.
        EXPECT_EQ(written, static_cast<int>(record.members().size())) << record.label();
        EXPECT_EQ(entry.ns, ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga"));
        bookingTypes.insert(entry.name);
        alwaysWritten += written;
    }
    // The same 56 as the nillable and the unflagged members in the flag table, 31 + 25, reached
    // here by way of the records.
    EXPECT_EQ(alwaysWritten, 56);
    EXPECT_EQ(bookingTypes,
              (std::set<std::string>{"Booking", "BookingContainer", "BookingContainerDetails",
                                     "BookingPortage", "BookingPortageCargoDetails",
                                     "BookingPortageFreight", "BookingPortageRoutingInformation",
                                     "BookingStatus", "BookingStatusAir", "BookingStatusMaritme"}));
}

// The groups of contracts as their descriptions count them; a member count the description
// does not state is not checked.
TEST(ShipperCatalogueCensus, EachGroupHoldsWhatItsDescriptionCounts) {
    // An empty members value means the description gives no count, whereas 0 is a stated figure
    // that is checked, as for the enumerations, which have no members.
    struct Group {
        const char* catalogue;
        Figures figures;
        std::optional<int> members;
    };
    // Added up, the rows give 295 records, 109 lists and 105 enumerations, the totals of
    // KindsPerNamespace. Moving a contract to another group changes two rows here and leaves those
    // totals alone.
    const Group groups[] = {
        {"shipper_model", {0, 3, 0}, 0},
        {"shipper_envelopes", {46, 0, 0}, std::nullopt},
        {"shipper_enumerations", {0, 0, 105}, 0},
        {"shipper_load_values", {23, 11, 0}, 112},
        {"shipper_people_places", {21, 4, 0}, 166},
        {"shipper_transport_documents", {34, 20, 0}, std::nullopt},
        {"shipper_load_integration", {14, 5, 0}, 448},
        {"shipper_invoices_orders", {20, 10, 0}, std::nullopt},
        {"shipper_auxiliary_services", {31, 19, 0}, 385},
        {"shipper_fleet_freight", {27, 10, 0}, 272},
        {"shipper_load_events", {26, 7, 0}, 133},
        {"shipper_nfe_contracts", {13, 6, 0}, std::nullopt},
        {"shipper_cte_contracts", {31, 10, 0}, std::nullopt},
        {"shipper_mdfe_contracts", {9, 4, 0}, std::nullopt},
    };
    for (const Group& group : groups) {
        Figures found;
        int members = 0;
        // Reads each catalogue's own registration and not the merged registries, since a contract
        // placed in the wrong group would look the same once everything is merged.
        for (const RegistrationItem& item : Catalogues().Find(group.catalogue).registration()) {
            const TypeInfo& type = *item.type->type;
            // Element declarations are passed over, so a record and its members are counted once
            // and not a second time through its element.
            if (IsTypeClass(type)) {
                ++found.records;
                members += static_cast<int>(static_cast<const RecordType&>(type).members().size());
            }
            found.lists += type.kind() == TypeInfo::Kind::List ? 1 : 0;
            found.enumerations += type.kind() == TypeInfo::Kind::Enumeration ? 1 : 0;
        }
        EXPECT_EQ(found, group.figures) << group.catalogue;
        // Checked before the value is read, as an empty optional must not be dereferenced.
        if (group.members) {
            EXPECT_EQ(members, *group.members) << group.catalogue;
        }
    }
}

// Envelopes and pages: the family's members in every instance, the payload slot nillable unless
// it holds an enumeration value, a boolean or an int.
TEST(ShipperCatalogueCensus, EveryEnvelopeAndPageHasTheFamilysMembers) {
    // The vectors are compared in order, so these names pin the sequence in which the members are
    // declared as well as their spelling.
    const std::vector<std::string> envelope = {"CodigoMensagem", "DataRetorno", "Mensagem",
                                               "Objeto", "Status"};
    const std::vector<std::string> page = {"Itens", "NumeroTotalDeRegistro"};
    std::map<std::string, int> instances;
    std::set<std::string> plainPayloads;
    for (const TypeEntry& entry : RecordEntries()) {
        // Selects by namespace and not by catalogue: the namespace holds 68 records while the
        // shipper_envelopes group has 46, so at least 22 of them are registered by other groups.
        if (entry.ns != ContractNamespace("ZUV.WebService"))
            continue;
        const auto& record = static_cast<const RecordType&>(*entry.type);
        std::vector<std::string> names;
        for (const MemberInfo& member : record.members())
            names.push_back(member.name);
        // The name's prefix decides which member list applies. A name with neither prefix stops
        // the test, since there would be no list to hold it against.
        const bool isEnvelope = entry.name.starts_with("RetornoOf");
        ASSERT_TRUE(isEnvelope || entry.name.starts_with("PaginacaoOf")) << entry.name;
        EXPECT_EQ(names, isEnvelope ? envelope : page) << entry.name;
        ++instances[isEnvelope ? "envelope" : "page"];
        // The order of the two conditions matters: a page has no Objeto, and FindMember must not
        // be dereferenced for it.
        if (isEnvelope && !record.FindMember("Objeto")->flags.Has(MemberFlag::Nillable))
            plainPayloads.insert(entry.name);
    }
    // 49 + 19 = 68, the number of records KindsPerNamespace expects in this namespace.
    EXPECT_EQ(instances, (std::map<std::string, int>{{"envelope", 49}, {"page", 19}}));
    // Lists the exceptions by name, so a payload that wrongly lost its nillable flag appears as an
    // extra entry and one that wrongly gained it as a missing one.
    EXPECT_EQ(plainPayloads,
              (std::set<std::string>{"RetornoOfboolean", "RetornoOfint",
                                     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX",
                                     "RetornoOfStatusMDFeCgwIm_SdB"}));
}

// Names that recur: record names of several namespaces, a record and an enumeration of one
// name, members named like a contract.
TEST(ShipperCatalogueCensus, NamesThatRecurAreToldApartByNamespace) {
    // Maps each record name to the set of namespaces it occurs in. The names of all entries, lists
    // and enumerations included, are gathered in the same pass for the comparison with member
    // names further down.
    std::map<std::string, std::set<std::string>> recordNamespaces;
    std::set<std::string> contractNames;
    for (const TypeEntry& entry : ShipperRegistries().types.Entries()) {
        contractNames.insert(entry.XmlName());
        // Limited to type classes so that this counts records sharing a name; a record and an
        // enumeration of the same name are checked separately below.
        if (IsTypeClass(*entry.type))
            recordNamespaces[entry.XmlName()].insert(entry.ns);
    }
    // Counts names, not occurrences: a name found in three namespaces adds one, just like a name
    // found in two.
    int recurring = 0;
    for (const auto& [name, namespaces] : recordNamespaces)
        recurring += namespaces.size() > 1 ? 1 : 0;
    EXPECT_EQ(recurring, 17);
    const auto& types = ShipperRegistries().types;
    // One local name stands for two contracts, and the namespace alone must select the right one.
    // In the catalogues their labels carry a suffix in parentheses, because a label is looked up
    // without a namespace and has to be unique by itself.
    EXPECT_EQ(
        types.TypeFor(ContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe"), "UnidadeMedida"),
        &Contract("UnidadeMedida(Embarcador.CTe)"));
    EXPECT_EQ(types.TypeFor(ContractNamespace("Dominio.Enumeradores"), "UnidadeMedida"),
              &Contract("UnidadeMedida(Dominio.Enumeradores)"));
    // Counts members, not distinct names, so a name used by several records adds one for each. The
    // match is exact, including case.
    int namedLikeAContract = 0;
    for (const MemberInfo* member : AllMembers())
        namedLikeAContract += contractNames.contains(member->name) ? 1 : 0;
    // Such a shared name is legitimate, so the figure is a fingerprint and not a limit: renaming a
    // member or a contract can shift it even where the other counts stay the same.
    EXPECT_EQ(namedLikeAContract, 294);
}

}  // namespace
}  // namespace soap::shipper
