// The trip-monitoring binding as the module's load registers it, counted from the registries:
// one port with 12 operations, 12 method and 23 parameter informations; 19 lists and 88 classes
// (44 type classes, each before its element class) with 29 item names, in seven data-contract
// namespaces, nothing registered twice.
#include <map>
#include <set>

#include "registered_bindings.h"

namespace quintoral_2::testing {
namespace {

using soap::TypeInfo;
using TypeEntry = soap::TRemotableTypeRegistry::TypeEntry;

constexpr const char* kBinding = "trip_monitoring";
// The common start of the data-contract namespaces; the expected set below appends the rest of
// each one.
const std::string kRoot = "http://schemas.datacontract.org/2004/07/";

class TripMonitoringCensus : public RegisteredBindings {};

// Takes the name used in the program, so a type class is asked for with its ending 2, such as
// "RetornoInsereSMP2". An unknown name throws.
const soap::RecordType& Contract(std::string_view name) {
    return RegisteredBindings::RecordNamed(kBinding, name);
}

// For types with a registered XML name only. A simple type such as the long of idSMP has none, as
// the spot checks below show.
std::string XmlNamespaceOf(const TypeInfo& type) {
    return RegisteredBindings::Registries().types.XmlNameOf(type)->ns;
}

TEST_F(TripMonitoringCensus, OnePortWithTwelveOperationsAndTheirInformation) {
    // Kept in a variable because ismp below refers to an element of this vector.
    const auto ports = PortsOf(kBinding);
    ASSERT_EQ(ports.size(), 1u);
    const auto& ismp = ports[0];
    EXPECT_EQ(ismp.port->name(), "ISMP");
    EXPECT_EQ(ismp.port->guid(), "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}");
    EXPECT_EQ(ismp.ns, "http://tempuri.org/");
    EXPECT_EQ(ismp.encoding, "utf-8");
    EXPECT_TRUE(ismp.hasSOAPAction);
    EXPECT_EQ(ismp.soapActionTemplate, "http://tempuri.org/ISMP/%operationName%");
    EXPECT_TRUE(ismp.document);
    const auto& operations = ismp.port->operations();
    ASSERT_EQ(operations.size(), 12u);
    // The loop pairs operations and methods by index, so both sizes are fixed before it starts.
    ASSERT_EQ(ismp.methods.size(), 12u);
    std::size_t paramInfos = 0;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const soap::Operation& operation = operations[i];
        const auto& method = ismp.methods[i];
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(method.name, operation.name);
        // The name is derived from the operation: InsereSMP gives [ReturnName="InsereSMPResult"].
        EXPECT_EQ(method.returnInfo.Text(), "[ReturnName=\"" + operation.name + "Result\"]");
        EXPECT_EQ(method.flags.Words(), "optional,nillable");
        EXPECT_EQ(operation.parameters.at(0).name, "token");
        // The token is the first parameter of every operation but has no information entry, so the
        // list of entries is shorter than the list of parameters.
        EXPECT_EQ(method.FindParam("token"), nullptr);
        // Every method has at least the entry of its result. Fatal, because back() on an empty
        // vector is undefined.
        ASSERT_FALSE(method.params.empty());
        // Each contract or list parameter's information, then the result's: the namespace of
        // the content's type, and nillable.
        for (const auto& info : method.params) {
            // The result is the starting assumption. An entry such as "InsereSMPResult" matches no
            // parameter and keeps it, while "smp" is replaced by the type of that parameter.
            const TypeInfo* content = operation.result;
            for (const soap::Parameter& parameter : operation.parameters) {
                if (parameter.name == info.name)
                    content = parameter.type;
            }
            // The expected namespace is read from the type registry and not written out here, so
            // the two registrations are checked against each other.
            EXPECT_EQ(info.info.Find(soap::kNamespace), XmlNamespaceOf(*content)) << info.name;
            EXPECT_EQ(info.flags.Words(), "nillable") << info.name;
        }
        EXPECT_EQ(method.params.back().name, operation.name + "Result");
        paramInfos += method.params.size();
    }
    // Twelve of the 23 are the results' entries, one at the end of each method, which leaves 11
    // for parameters.
    EXPECT_EQ(paramInfos, 23u);
}

TEST_F(TripMonitoringCensus, ListsAndPairsOfClassesWithTheirItemNames) {
    const auto types = TypesOf(kBinding);
    std::size_t lists = 0, typeClasses = 0, elementClasses = 0, itemNames = 0;
    std::set<std::string> namespaces;
    // Counts the entries under each pair of namespace and XML name. The check after the loop
    // allows two, because a type class and its element class share one pair.
    std::map<std::pair<std::string, std::string>, int> registeredUnder;
    std::set<const TypeInfo*> typeClassesSeen;
    for (const TypeEntry& entry : types) {
        SCOPED_TRACE(entry.name);
        namespaces.insert(entry.ns);
        ++registeredUnder[{entry.ns, entry.XmlName()}];
        // Lists have no external name and are not records, so they are counted and left before the
        // cast below.
        if (entry.type->kind() == TypeInfo::Kind::List) {
            ++lists;
            EXPECT_TRUE(entry.externalName.empty());
            continue;
        }
        // Guards the cast on the next line: whatever is not a list has to be a record.
        ASSERT_EQ(entry.type->kind(), TypeInfo::Kind::Record);
        const auto& record = static_cast<const soap::RecordType&>(*entry.type);
        // An external name marks a type class. It is registered in the program with a 2 added, for
        // example "RetornoInsereSMP2" for the external "RetornoInsereSMP".
        if (!entry.externalName.empty()) {
            ++typeClasses;
            EXPECT_EQ(entry.name, entry.externalName + "2");
            // Two classes answer to this XML name, and the lookup has to give the type class, not
            // the element class that adds nothing.
            EXPECT_EQ(Registries().types.TypeFor(entry.ns, entry.externalName), entry.type);
            // Remembered in the order of registration. An element class further on must find its
            // base in this set, which proves that the type class came first.
            typeClassesSeen.insert(entry.type);
            for (const auto& [member, info] : entry.memberInfos) {
                ++itemNames;
                // An item name belongs to a member whose type is a list. The expected text is the
                // XML name of the list's items, such as RetornoMensagem for MensagensErro.
                const auto& list =
                    static_cast<const soap::ListType&>(*record.FindMember(member)->type);
                EXPECT_EQ(info.Text(), "[ArrayItemName=\"" +
                                           Registries().types.XmlNameOf(list.item())->name + "\"]")
                    << member;
            }
            continue;
        }
        // An element class: after its type class, under the same namespace and XML name,
        // adding nothing.
        ++elementClasses;
        // Fatal, because the base is dereferenced below.
        ASSERT_NE(record.base(), nullptr);
        EXPECT_TRUE(typeClassesSeen.contains(record.base()));
        // The element class is registered under the plain name, which must equal the XML name of
        // its base: "RetornoInsereSMP" extends "RetornoInsereSMP2".
        EXPECT_EQ(Registries().types.XmlNameOf(*record.base())->name, entry.name);
        // With no members and no item names of its own, everything an element class offers is
        // found through its base.
        EXPECT_TRUE(record.ownMembers().empty());
        EXPECT_TRUE(entry.memberInfos.empty());
    }
    EXPECT_EQ(lists, 19u);
    EXPECT_EQ(typeClasses, 44u);
    EXPECT_EQ(elementClasses, 44u);
    EXPECT_EQ(typeClasses + elementClasses, 88u);
    EXPECT_EQ(itemNames, 29u);
    // 19 lists and 88 classes make 107 entries, so no entry falls outside the two kinds.
    EXPECT_EQ(types.size(), 19u + 88u);
    for (const auto& [name, times] : registeredUnder)
        EXPECT_LE(times, 2) << name.second;  // a type class and its element class
    const std::set<std::string> expected = {
        kRoot + "ApisulLog.Integracao.Modelo",
        kRoot + "ApisulLog.Integracao.Modelo.Chamada",
        kRoot + "ApisulLog.Modelo.Filtro.SMPPlanoViagem",
        kRoot + "ApisulLog.Modelo.Retorno",
        kRoot + "ApisulLog.Integracao.Modelo.Retorno",
        kRoot + "ApisulLog.Negocio.Integracao.Modelo.Retorno",
        kRoot + "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP",
    };
    // Comparing sets catches a missing namespace as well as an additional one; the order of
    // registration plays no part.
    EXPECT_EQ(namespaces, expected);
}

TEST_F(TripMonitoringCensus, DerivedContractsFindTheirItemNamesOnTheirBases) {
    const struct {
        const char* contract;
        const char* member;
        const char* itemName;
    } cases[] = {
        {"SMPPontoReprogramacaoModeloIntegracao2", "Coordenadas", "Coordenada"},
        {"SMPPontoReprogramacaoModeloIntegracao2", "Documentos",
         "SMPPontoDocumentoSMPModeloIntegracao"},
        {"RetornoCancelaSMP2", "MensagensErro", "RetornoMensagem"},
        {"RetornoInsereSMP2", "MensagensSucesso", "RetornoMensagem"},
        {"RetornoInsereSMP", "MensagensAviso", "RetornoMensagem"},  // an element class
    };
    // The lookup has to climb from the contract to those it extends. The last case needs it for
    // certain: the element class RetornoInsereSMP has no information of its own, so the item name
    // comes from RetornoInsereSMP2.
    for (const auto& c : cases)
        EXPECT_EQ(MemberInfoOf(Contract(c.contract), c.member),
                  std::string("[ArrayItemName=\"") + c.itemName + "\"]")
            << c.contract << "." << c.member;
}

// The names as the peer spells them: parameters named unlike their contracts, members of the
// results in order (the base contracts' first), the preliminary variants' own sets.
TEST_F(TripMonitoringCensus, SpotChecksOfTheIrregularNames) {
    // A copy of the entry, since the vector returned by PortsOf is gone after this line.
    const auto ismp = PortsOf(kBinding).at(0);
    const struct {
        const char* operation;
        const char* parameter;
        const char* content;  // the XML name of its type
    } parameters[] = {
        {"InsereSMP", "smp", "SMPModeloIntegracao"},
        {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", "BuscaSMPPlanoViagemModeloIntegracao"},
        {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao",
         "PreSMPCarregamentoModeloIntegracao"},
        {"ReprogramaSMP", "reprogramacaoModeloIntegracao", "ReprogramaSMPModeloIntegracao"},
        {"InserePreSMP", "preSMP", "PreSMPModeloIntegracao"},
        {"InserePontoSMP", "listPontoSMP", "ArrayOfSMPPontoModeloIntegracao"},
        {"InserePontoSMP", "idSMP", ""},  // a long, without information
    };
    for (const auto& c : parameters) {
        const soap::Operation* operation = ismp.port->FindOperation(c.operation);
        ASSERT_NE(operation, nullptr) << c.operation;
        // Points into the operation's own parameter list, which is not copied. It stays null if
        // the name is not found, and the fatal check below stops the test.
        const soap::Parameter* found = nullptr;
        for (const soap::Parameter& parameter : operation->parameters) {
            if (parameter.name == c.parameter)
                found = &parameter;
        }
        ASSERT_NE(found, nullptr) << c.operation << "." << c.parameter;
        const auto xml = Registries().types.XmlNameOf(*found->type);
        // A type without an XML name compares as the empty string, which is what the idSMP row
        // expects for its long.
        EXPECT_EQ(xml ? xml->name : "", c.content) << c.parameter;
    }
    // The first test requires every operation to begin with the token, so a single parameter means
    // that this one takes nothing else.
    EXPECT_EQ(ismp.port->FindOperation("BuscaListaSMP")->parameters.size(), 1u);

    // Uses members(), which includes the inherited ones with the base's first, unlike
    // ownMembers(). Each expected text is therefore the complete ordered list, and an additional
    // member fails as well.
    auto memberNames = [&](std::string_view contract) {
        std::string names;
        for (const soap::MemberInfo& member : Contract(contract).members())
            names += (names.empty() ? "" : " ") + member.name;
        return names;
    };
    // The four members that open the results of the insert, update and reprogramming operations.
    // RetornoCancelaSMP2 below shares only the first two.
    const std::string results = "MensagensErro TransacaoOk MensagensAviso MensagensSucesso";
    EXPECT_EQ(memberNames("RetornoInsereSMP2"), results + " AnoSMP IdSMP NumeroSMP");
    EXPECT_EQ(memberNames("RetornoReprogramaSMP2"), results + " AnoSMP IdSMP NumeroSMP");
    // The preliminary variants have no IdSMP, unlike the two results above.
    EXPECT_EQ(memberNames("RetornoAtualizaPreSMPCarregamento2"), results + " AnoSMP NumeroSMP");
    EXPECT_EQ(memberNames("RetornoInserePreSMP2"), results + " AnoSMP NumeroSMP");
    EXPECT_EQ(memberNames("RetornoInserePontoSMP2"), results);
    EXPECT_EQ(memberNames("RetornoCancelaSMP2"), "MensagensErro TransacaoOk SMPCancelada");
    EXPECT_EQ(memberNames("PreSMPMotoristaModeloIntegracao2"),
              "IdTipoDocumento IdTipoMotorista Nome NumeroDocumento Sobrenome");
    EXPECT_EQ(memberNames("PreSMPPontoCargaModeloIntegracao2"),
              "CNPJRemetente Projeto TipoCarga ValorCarga");
    // Counts the inherited members too, so a change in a base contract can also alter this number.
    EXPECT_EQ(Contract("SMPPontoReprogramacaoModeloIntegracao2").members().size(), 24u);
    // Every member of the preliminary vehicle is nillable; the request's vehicle has three
    // that are not.
    for (const soap::MemberInfo& member : Contract("PreSMPVeiculoModeloIntegracao2").members())
        EXPECT_TRUE(member.flags.Has(soap::MemberFlag::Nillable)) << member.name;
    const auto& vehicle = Contract("VeiculoModeloIntegracao2");
    // These three pin the difference from the preliminary vehicle: the two contracts are similar
    // in name, but their flags must not be made alike.
    for (const char* name : {"Autonomo", "Emblemado", "IdTipoClassificacao"})
        EXPECT_FALSE(vehicle.FindMember(name)->flags.Has(soap::MemberFlag::Nillable)) << name;
    // Not nillable: once specified, they are written with a value or left out.
    EXPECT_FALSE(Contract("SMPModeloIntegracao2")
                     .FindMember("DataInicioViagem")
                     ->flags.Has(soap::MemberFlag::Nillable));
    EXPECT_FALSE(Contract("SMPPlanoViagemModeloIntegracao2")
                     .FindMember("PrevisaoInicio")
                     ->flags.Has(soap::MemberFlag::Nillable));
}

}  // namespace
}  // namespace quintoral_2::testing
