// A catalogue registers in its file's order, with its namespaces taken from the settings; the
// module's step registers each binding once behind its guard and unregisters nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/soap/service_bindings.h"
#include "soap_test_support.h"
#include "support/temp_dir.h"

namespace soap::testing {
namespace {

constexpr const char* kCommon = "http://schemas.datacontract.org/2004/07/Test.Common";
constexpr const char* kOrders = "http://schemas.datacontract.org/2004/07/Test.Orders";
constexpr const char* kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

struct EntryRow {
    std::string ns;
    std::string name;
    std::string externalName;
    std::string memberInfos;
    bool operator==(const EntryRow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const EntryRow& row) {
    return os << "{" << row.ns << "} " << row.name << " / " << row.externalName << " "
              << row.memberInfos;
}

std::vector<EntryRow> Rows(const TRemotableTypeRegistry& types) {
    std::vector<EntryRow> rows;
    for (const auto& entry : types.Entries()) {
        std::string infos;
        for (const auto& [member, info] : entry.memberInfos)
            infos += member + info.Text();
        rows.push_back({entry.ns, entry.name, entry.externalName, infos});
        EXPECT_EQ(entry.origin, "orders");
    }
    return rows;
}

TEST(Registration, TypesRegisterInTheFilesOrderWithTheirItemNames) {
    const OrdersRegistries fixture;
    const std::vector<EntryRow> expected = {
        {kCommon, "Entity2", "Entity", "Notes[ArrayItemName=\"string\"]"},
        {kCommon, "Entity", "", ""},
        {kArrays, "ArrayOfstring", "", ""},
        {kArrays, "ArrayOfint", "", ""},
        {kArrays, "ArrayOfanyType", "", ""},
        {kOrders, "Priority", "", ""},
        {kOrders, "Order2", "Order",
         "Lines[ArrayItemName=\"Line\"]Tags[ArrayItemName=\"anyType\"]"},
        {kOrders, "Order", "", ""},
        {kOrders, "Line2", "Line", ""},
        {kOrders, "Line", "", ""},
        {kOrders, "ArrayOfLine", "", ""},
        {kOrders, "Receipt2", "Receipt", ""},
        {kOrders, "Receipt", "", ""},
        {kOrders, "Booking", "", ""},
        {"urn:test:plain", "Dataset", "", ""},
        {"urn:test:plain", "Upload", "", ""},
        {"urn:test:plain", "StreamBody", "", ""},
        {"urn:test:plain", "Request", "", "fields[ArrayItemName=\"fields\"]"},
        {"urn:test:plain", "Field", "", ""},
        {"urn:test:plain", "Fields", "", ""},
        {"urn:test:plain", "Token", "", ""},
    };
    EXPECT_EQ(Rows(fixture.registries.types), expected);
}

TEST(Registration, PortsWithTheirActionOptionAndInformation) {
    const OrdersRegistries fixture;
    const auto interfaces = fixture.registries.interfaces.Interfaces();
    ASSERT_EQ(interfaces.size(), 4u);
    const auto& orders = interfaces[0];
    EXPECT_EQ(orders.port, &Orders().Port("IOrders"));
    EXPECT_EQ(orders.ns, "http://tempuri.org/");
    EXPECT_EQ(orders.encoding, "utf-8");
    EXPECT_EQ(orders.soapActionTemplate, "http://tempuri.org/IOrders/%operationName%");
    EXPECT_TRUE(orders.document);
    ASSERT_EQ(orders.methods.size(), 4u);
    // Place has its method information, then that of its parameter and of its result.
    const auto& place = orders.methods[0];
    EXPECT_EQ(place.returnInfo.Text(), "[ReturnName=\"PlaceResult\"]");
    EXPECT_EQ(place.flags.Words(), "optional,nillable");
    ASSERT_EQ(place.params.size(), 2u);
    EXPECT_EQ(place.params[0].name, "order");
    EXPECT_EQ(place.params[0].info.Text(), std::string("[Namespace=\"") + kOrders + "\"]");
    EXPECT_EQ(place.params[1].name, "PlaceResult");
    EXPECT_EQ(place.params[1].flags.Words(), "nillable");
    // Count has no method information: its entry comes from its parameter's.
    const auto& count = orders.methods[1];
    EXPECT_TRUE(count.returnInfo.IsEmpty());
    EXPECT_EQ(count.params.at(0).info.Text(),
              std::string("[Namespace=\"") + kArrays + "\", ArrayItemName=\"int\"]");
    // token and when carry no information.
    EXPECT_EQ(orders.methods[2].params.size(), 1u);
    EXPECT_EQ(interfaces[1].port->name(), "IFields");
    EXPECT_FALSE(interfaces[1].hasSOAPAction);
    EXPECT_EQ(interfaces[1].methods.at(0).params.at(1).info.Text(), "[ArrayItemName=\"fields\"]");
    EXPECT_TRUE(interfaces[2].hasSOAPAction);
    EXPECT_EQ(interfaces[2].soapActionTemplate, "");
    EXPECT_EQ(interfaces[2].encoding, "ISO-8859-1");
    EXPECT_FALSE(interfaces[3].document);
}

TEST(Registration, NamespacesComeFromTheSettings) {
    NamespaceSettings settings;
    settings.Set("dotnet_service_namespace", "urn:peer/");
    settings.Set("datacontract_namespace_root", "urn:contracts:");
    Registries registries;
    RegisterCatalogue(Orders(), registries, settings);
    const auto orders = registries.interfaces.Find(Orders().Port("IOrders"));
    EXPECT_EQ(orders->ns, "urn:peer/");
    EXPECT_EQ(orders->soapActionTemplate, "urn:peer/IOrders/%operationName%");
    EXPECT_EQ(registries.types.XmlNameOf(Orders().Type("Order2"))->ns, "urn:contracts:Test.Orders");
}

TEST(Registration, TheModulesStepRegistersEachBindingOnceInItsOrder) {
    const CatalogueText texts[] = {
        {"pool", "namespace p urn:pool\nrecord Shared ns=p\n"},
        {"second", "uses pool\nnamespace s urn:second\nrecord Late ns=s\nregister Shared\n"},
        {"first", "namespace f urn:first\nrecord Early ns=f\n"},
    };
    const std::string_view order[] = {"first", "second"};
    ServiceBindings bindings(texts, order);
    Registries registries;
    bindings.Initialise(registries, NamespaceSettings());
    auto names = [&] {
        std::string text;
        for (const auto& entry : registries.types.Entries())
            text += entry.name + "@" + entry.origin + " ";
        return text;
    };
    // The pool is no binding: its contract registers where the second binding names it.
    EXPECT_EQ(names(), "Early@first Late@second Shared@second ");
    EXPECT_EQ(registries.types.TypeFor("urn:pool", "Shared"),
              &bindings.Catalogues().Find("pool").Type("Shared"));
    bindings.Initialise(registries, NamespaceSettings());
    bindings.Finalise();
    bindings.Finalise();
    bindings.Initialise(registries, NamespaceSettings());  // the counter is 0 again: repeats only
    EXPECT_EQ(names(), "Early@first Late@second Shared@second ");
    EXPECT_EQ(ErrorOf([&] { ServiceBindings(texts, std::array<std::string_view, 1>{"third"}); }),
              "no catalogue is named third");
}

// A contract that an earlier binding registered is skipped whole by a later one that names it:
// its item names are not appended to its entry a second time.
TEST(Registration, AContractRegisteredEarlierIsSkippedWithItsItemNames) {
    const CatalogueText texts[] = {
        {"pool",
         "namespace p urn:pool\nlist Names ns=p item=xs:string\n"
         "record Shared ns=p\nmember Tags Names flags=optional items=Tag\n"},
        {"first", "uses pool\nregister Shared\nregister Names\n"},
        {"second", "uses pool\nregister Names\nregister Shared\n"},
    };
    const std::string_view order[] = {"first", "second"};
    ServiceBindings bindings(texts, order);
    Registries registries;
    bindings.Initialise(registries, NamespaceSettings());
    const auto entries = registries.types.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].origin, "first");
    EXPECT_EQ(entries[0].memberInfos.size(), 1u);
    EXPECT_EQ(entries[1].origin, "first");
}

// The catalogue that the transcription script makes of its test description: the two records
// of one XML name in two namespaces register under that name, each found by its namespace.
TEST(Registration, ATranscribedCatalogueRegistersUnderTheXmlNames) {
    const CatalogueSet set(catalogues::TestCatalogues());
    const Catalogue& transcribed = set.Find("expected");
    Registries registries;
    RegisterCatalogue(transcribed, registries, NamespaceSettings());
    const std::string root = "http://schemas.datacontract.org/2004/07/Dominio.Loja.";
    EXPECT_EQ(registries.types.TypeFor(root + "Pedidos", "Pedido"),
              &transcribed.Type("Pedido(Loja.Pedidos)"));
    EXPECT_EQ(registries.types.TypeFor(root + "Fiscal", "Pedido"),
              &transcribed.Type("Pedido(Loja.Fiscal)"));
    EXPECT_EQ(registries.types.TypeFor(root + "Fiscal", "ArrayOfPedido"),
              &transcribed.Type("ArrayOfPedido(Loja.Fiscal)"));
    const auto& client = static_cast<const RecordType&>(transcribed.Type("Cliente"));
    EXPECT_FALSE(client.FindMember("Codigo")->IsOptional());
    EXPECT_EQ(registries.types.MemberInfo(client, "Pedidos")->Text(), "[ArrayItemName=\"Pedido\"]");
}

// The catalogues that the script makes of ports and compact contract lists register as they
// read: each its ports first, then its contracts.
TEST(Registration, TranscribedPortsRegisterBeforeTheirContracts) {
    const CatalogueSet set(catalogues::TestCatalogues());
    for (const char* name : {"frota", "rastreio", "cep", "notas", "transacional", "consulta"}) {
        SCOPED_TRACE(name);
        const Catalogue& catalogue = set.Find(name);
        Registries registries;
        RegisterCatalogue(catalogue, registries, NamespaceSettings());
        EXPECT_FALSE(registries.interfaces.Interfaces().empty());
        ASSERT_NE(catalogue.registration().front().port, nullptr);
        bool contracts = false;
        for (const RegistrationItem& item : catalogue.registration()) {
            EXPECT_FALSE(contracts && item.port != nullptr);
            contracts = contracts || item.type != nullptr;
        }
    }
}

TEST(NamespaceSettingsFile, IsCreatedWithTheDocumentedDefaultsAndReadBack) {
    const support::TempDir folder;
    const std::filesystem::path file = folder.path() / "Quintoral_2_soap.ini";
    const NamespaceSettings defaults = NamespaceSettings::Load(file);
    EXPECT_EQ(defaults.Value("dotnet_service_namespace"), "http://tempuri.org/");
    EXPECT_EQ(defaults.Value("delivery_tracking_host"), "");
    std::ifstream written(file);
    const std::string text((std::istreambuf_iterator<char>(written)), {});
    for (const rtl::SettingSpec& spec : NamespaceSettingSpecs())
        EXPECT_NE(text.find(std::string(spec.name) + "=" + std::string(spec.defaultValue) + "\n"),
                  std::string::npos)
            << spec.name;

    std::ofstream(file) << "message_namespace=urn:message\ndelivery_tracking_host=tracking.test\n";
    const NamespaceSettings read = NamespaceSettings::Load(file);
    EXPECT_EQ(read.Value("message_namespace"), "urn:message");
    EXPECT_EQ(read.Expand("http://{delivery_tracking_host}/sivirafull/Service.asmx"),
              "http://tracking.test/sivirafull/Service.asmx");
    EXPECT_EQ(read.Value("serialization_arrays_namespace"), kArrays);
}

TEST(NamespaceSettingsFile, TemplatesNameOnlyKnownSettings) {
    const NamespaceSettings settings;
    EXPECT_EQ(settings.Expand("urn:plain"), "urn:plain");
    EXPECT_EQ(ErrorOf([&] { settings.Expand("{service_root}x"); }),
              "\"service_root\" is no namespace setting");
    EXPECT_EQ(ErrorOf([&] { settings.Expand("{message_namespace"); }),
              "unclosed brace in \"{message_namespace\"");
}

}  // namespace
}  // namespace soap::testing
