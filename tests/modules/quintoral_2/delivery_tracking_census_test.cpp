// The delivery-tracking binding as the module's load registers it, counted from the registries:
// a SOAP port of 27 operations and two plain-HTTP ports of 11 each, none with method or
// parameter information; 51 registrations (35 classes, 16 lists, 6 item names) in the
// service's own namespace, eight wire names registered twice with the first registration
// found, and the names as the peer spells them.
#include <map>

#include "registered_bindings.h"

namespace quintoral_2::testing {
namespace {

using soap::TypeInfo;

// Compares what the registries hold for one service binding with figures and names written out
// here. PortsOf gives its ports and TypesOf its types, both in order of registration, and the
// tests rely on that order: port 0 is the SOAP one, ports 1 and 2 the plain-HTTP ones, and the
// first type of a pair is the one its wire name finds. Contract fetches a single class by its
// registered name for the checks on members and bases. The tests only read, so they can run in any
// order.
constexpr const char* kBinding = "delivery_tracking";
// The host is a setting that ships empty: the namespace is formed without one.
constexpr const char* kService = "http:///sivirafull/Service.asmx";

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class DeliveryTrackingCensus : public RegisteredBindings {};

// Returns a reference to the registered object itself, so tests can compare addresses to prove
// that two routes lead to the same class.
const soap::RecordType& Contract(std::string_view name) {
    return RegisteredBindings::RecordNamed(kBinding, name);
}

TEST_F(DeliveryTrackingCensus, ThreePortsOfFortyNineOperationsWithoutInformation) {
    const auto ports = PortsOf(kBinding);
    // Has to stop the test on a mismatch, because the loop below uses one index for both the ports
    // and the expected rows.
    ASSERT_EQ(ports.size(), 3u);
    const struct {
        const char* name;
        const char* guid;
        const char* action;
        bool document;
        std::size_t operations;
    } expected[] = {
        {"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}",
         "http:///sivirafull/Service.asmx/%operationName%", true, 27},
        {"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", "", false, 11},
        {"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", "", false, 11},
    };
    std::size_t operations = 0;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const auto& port = ports[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(port.port->name(), expected[i].name);
        EXPECT_EQ(port.port->guid(), expected[i].guid);
        EXPECT_EQ(port.ns, kService);
        EXPECT_EQ(port.encoding, "utf-8");
        EXPECT_TRUE(port.hasSOAPAction);
        // The HTTP ports have an empty template although hasSOAPAction is true for them as well.
        EXPECT_EQ(port.soapActionTemplate, expected[i].action);
        EXPECT_EQ(port.document, expected[i].document);
        EXPECT_EQ(port.port->operations().size(), expected[i].operations);
        EXPECT_TRUE(port.methods.empty());
        operations += port.port->operations().size();
    }
    // 27 + 11 + 11.
    EXPECT_EQ(operations, 49u);
    // The two plain-HTTP ports carry the same operations, every parameter a text.
    const auto& get = ports[1].port->operations();
    const auto& post = ports[2].port->operations();
    // One index walks both lists, so the two ports must also register their operations in the same
    // order.
    for (std::size_t i = 0; i < get.size(); ++i) {
        EXPECT_EQ(get[i].name, post[i].name);
        // Compares pointers: both ports must answer with the same registered type, not merely one
        // of the same name.
        EXPECT_EQ(get[i].result, post[i].result);
        for (const soap::Parameter& parameter : get[i].parameters)
            EXPECT_EQ(parameter.type->label(), "xs:string") << get[i].name;
    }
}

TEST_F(DeliveryTrackingCensus, FiftyOneRegistrationsAndTheWireNamesRegisteredTwice) {
    const auto types = TypesOf(kBinding);
    EXPECT_EQ(types.size(), 51u);
    std::size_t classes = 0, lists = 0, itemNames = 0;
    // Registered names grouped by wire name, each group in order of registration. Retorno2 and
    // Retorno both fall under the wire name "Retorno", with Retorno2 first.
    std::map<std::string, std::vector<std::string>> byWireName;
    for (const auto& entry : types) {
        EXPECT_EQ(entry.ns, kService) << entry.name;
        // 35 classes and 16 lists make up the 51, so no type of another kind is registered. The
        // item names hang on their types and are counted apart.
        classes += entry.type->kind() == TypeInfo::Kind::Record ? 1 : 0;
        lists += entry.type->kind() == TypeInfo::Kind::List ? 1 : 0;
        itemNames += entry.memberInfos.size();
        byWireName[entry.XmlName()].push_back(entry.name);
    }
    EXPECT_EQ(classes, 35u);
    EXPECT_EQ(lists, 16u);
    EXPECT_EQ(itemNames, 6u);
    // A wire name alone yields the first registered of each pair.
    std::map<std::string, std::string> twice;
    for (const auto& [wire, names] : byWireName) {
        // With eight names used twice and none more often, the 51 registrations share 43 wire
        // names.
        ASSERT_LE(names.size(), 2u) << wire;
        if (names.size() == 2) {
            twice[wire] = names[0];
            // The lookup by namespace and wire name has to give the first of the pair; registering
            // the two the other way round would change the class that is found.
            EXPECT_EQ(Registries().types.TypeFor(kService, wire)->label(), names[0]);
        }
    }
    // In seven of the eight pairs the name ending in 2 was registered first. ReturnDataset is the
    // exception, so the suffix does not tell which one wins.
    const std::map<std::string, std::string> expected = {
        {"sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult2"},
        {"ReturnDataset", "ReturnDataset"},
        {"Retorno", "Retorno2"},
        {"sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult2"},
        {"StatusVeiculo", "StatusVeiculo2"},
        {"ArrayOfAnomalia", "ArrayOfAnomalia2"},
        {"ArrayOfNotaEntregue", "ArrayOfNotaEntregue2"},
        {"ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao2"},
    };
    EXPECT_EQ(twice, expected);
    // ReturnDataset and ReturnDataset2 are unrelated classes of one layout: an XML fragment
    // member that stands for the global element schema.
    for (const char* dataset : {"ReturnDataset", "ReturnDataset2"}) {
        const auto& members = Contract(dataset).members();
        ASSERT_EQ(members.size(), 1u);
        EXPECT_EQ(members[0].name, "schema");
        EXPECT_EQ(members[0].type->label(), "xml");
        EXPECT_EQ(members[0].flags.Words(), "reference");
        // Neither has a base, unlike Retorno, which derives from Retorno2.
        EXPECT_EQ(Contract(dataset).base(), nullptr);
    }
}

// The SOAP port answers with type classes, the HTTP ports with the element classes and the
// second lists of the pairs.
TEST_F(DeliveryTrackingCensus, EachPortAnswersWithItsOwnClassesOfAPair) {
    const auto ports = PortsOf(kBinding);
    // An operation without a result is given as "none", so it can stand in the table as text like
    // the others. The operation itself must exist, as its result is read straight away.
    auto resultOf = [&](std::size_t port, std::string_view operation) {
        const soap::TypeInfo* result = ports[port].port->FindOperation(operation)->result;
        return result == nullptr ? std::string("none") : result->label();
    };
    const struct {
        const char* operation;
        const char* soap;
        const char* http;
    } cases[] = {
        {"sgrCancelaProgramacao", "sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult"},
        {"sgrRetornaReservasCliente", "sgrRetornaReservasClienteResult2",
         "sgrRetornaReservasClienteResult"},
        {"Autenticar", "Retorno2", "Retorno"},
        {"GravarLog", "none", "none"},
        {"RetornarViagemDevolucao", "ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao"},
        {"RetornarAnomalias", "ArrayOfAnomalia2", "ArrayOfAnomalia"},
        {"RetornarNFsEntregues", "ArrayOfNotaEntregue2", "ArrayOfNotaEntregue"},
        {"RetornarStatusVeiculo", "StatusVeiculo2", "StatusVeiculo"},
        {"CancelarViagemPlanejada", "Retorno2", "Retorno"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultOf(0, c.operation), c.soap) << c.operation;
        // Asking port 1 is enough for both HTTP ports: the first test holds the results of port 2
        // equal to those of port 1.
        EXPECT_EQ(resultOf(1, c.operation), c.http) << c.operation;
    }
    // The element class derives from the very object registered as Retorno2 and declares no
    // members, so both have one layout.
    EXPECT_EQ(Contract("Retorno").base(), &Contract("Retorno2"));
    EXPECT_TRUE(Contract("Retorno").ownMembers().empty());
}

TEST_F(DeliveryTrackingCensus, EveryClassHasTheMembersItsRegistrationStates) {
    // Keyed by the class that declares the members. These 31 names and the four element classes
    // that take their members from a base (Retorno, StatusVeiculo and the two sgr results) make
    // the 35.
    const std::map<std::string, std::size_t> members = {
        {"sgrRetornaReservasClienteResult2", 1},
        {"ReturnDataset", 1},
        {"ReturnDataset2", 1},
        {"sgrRetornaReservasCliente", 1},
        {"sgrAdicionarProgramacaoResult", 3},
        {"Retorno2", 3},
        {"Table1", 24},
        {"sgrCancelaProgramacaoResult2", 2},
        {"sgrEditarProgramacaoResult", 3},
        {"programacao", 9},
        {"DestinatarioProgramacao", 9},
        {"Viagem", 32},
        {"Anomalia", 21},
        {"CoordenadaRoteiro", 3},
        {"Indicadores", 8},
        {"RoteiroViagem", 4},
        {"ViagemPlanejada", 24},
        {"EntregaPlanejada", 14},
        {"StatusVeiculo2", 3},
        {"ItemAnomalia", 12},
        {"NotaEntregue", 10},
        {"Pessoa", 6},
        {"Motorista", 24},
        {"Item", 15},
        {"Entrega", 21},
        {"NotaFiscal", 37},
        {"RetornoDevolucao", 10},
        {"ItemDevolucao", 8},
        {"Cliente", 10},
        {"Transportadora", 20},
        {"Produto", 7},
    };
    std::size_t classes = 0;
    for (const auto& entry : TypesOf(kBinding)) {
        if (entry.type->kind() != TypeInfo::Kind::Record)
            continue;
        ++classes;
        // The cast relies on the kind checked above; lists have been skipped by then.
        const auto& record = static_cast<const soap::RecordType&>(*entry.type);
        // An element class has the members of its type class and adds none.
        const auto& declared = record.base() != nullptr ? *record.base() : record;
        // Checked before at(), which throws on a name that is not in the table.
        ASSERT_TRUE(members.contains(declared.label())) << entry.name;
        EXPECT_EQ(record.members().size(), members.at(declared.label())) << entry.name;
    }
    // The loop notices a class missing from the table but not a table row without its class; this
    // count does.
    EXPECT_EQ(classes, 35u);
}

TEST_F(DeliveryTrackingCensus, SpotChecksOfTheIrregularNames) {
    // The odd spelling is the registered one, and the usual one must not be found. Members are
    // matched by name in the XML, so correcting it here would lose the value.
    EXPECT_NE(Contract("CoordenadaRoteiro").FindMember("Orderm"), nullptr);
    EXPECT_EQ(Contract("CoordenadaRoteiro").FindMember("Ordem"), nullptr);
    EXPECT_NE(Contract("ItemDevolucao").FindMember("CubagemDevolida"), nullptr);
    const auto& table = Contract("Table1").members();
    // Guards the fixed indexes 15 and 16 used next.
    ASSERT_EQ(table.size(), 24u);
    // The numbering goes from 4 straight to 6 in neighbouring members, so there is no 5 between
    // them.
    EXPECT_EQ(table[15].name, "NRCONTROLEPROGRAMACAO4");
    EXPECT_EQ(table[16].name, "NRCONTROLEPROGRAMACAO6");
    const soap::Operation* returns =
        PortsOf(kBinding).at(0).port->FindOperation("RetornarViagemDevolucao");
    // One name has the singular "viagem" and the next the plural "viagens"; both are pinned as
    // registered, along with their positions.
    EXPECT_EQ(returns->parameters.at(3).name, "viagemFechadas");
    EXPECT_EQ(returns->parameters.at(4).name, "viagensCanceladas");
    // Names that other services use for other layouts are this service's own here.
    for (const char* shared : {"NotaFiscal", "Motorista", "Entrega", "Item"}) {
        const TypeInfo* found = Registries().types.TypeFor(kService, shared);
        ASSERT_NE(found, nullptr) << shared;
        // The same address shows that the lookup by this namespace ends at this binding's class
        // and not at a namesake from another service.
        EXPECT_EQ(found, &Contract(shared));
    }
    EXPECT_EQ(Contract("NotaFiscal").members().size(), 37u);
    // The six item names registered for list members, the others follow the default.
    const auto info = [&](const char* contract, const char* member) {
        return MemberInfoOf(Contract(contract), member);
    };
    // Names the element written for each item of the list: the items of Table are Table1 elements.
    // This and the five below are the six counted in the census.
    EXPECT_EQ(info("sgrRetornaReservasCliente", "Table"), "[ArrayItemName=\"Table1\"]");
    EXPECT_EQ(info("programacao", "destinatarios"), "[ArrayItemName=\"DestinatarioProgramacao\"]");
    EXPECT_EQ(info("Anomalia", "ItensDevolvidos"), "[ArrayItemName=\"ItemAnomalia\"]");
    EXPECT_EQ(info("RoteiroViagem", "Coordenadas"), "[ArrayItemName=\"CoordenadaRoteiro\"]");
    EXPECT_EQ(info("ViagemPlanejada", "Entregas"), "[ArrayItemName=\"EntregaPlanejada\"]");
    EXPECT_EQ(info("RetornoDevolucao", "ItensDevolvidos"), "[ArrayItemName=\"ItemDevolucao\"]");
    // Information belongs to a class and member together: Entregas has an item name in
    // ViagemPlanejada and none in Viagem.
    EXPECT_EQ(info("Viagem", "Entregas"), "none");
    EXPECT_EQ(info("NotaFiscal", "Itens"), "none");
}

}  // namespace
}  // namespace quintoral_2::testing
