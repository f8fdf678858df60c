// The registration census of the shipper platform's four ports, from the registries their
// bindings fill in the order loads, NF-e, CT-e, MDF-e: the calls each registry received, the
// contracts each port declares (the closure of its operations' types, walked here apart from
// the transcription's register lines) and those it registers first, how every request
// parameter is registered by its type, and a second run that adds nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "services/soap/extended_info.h"
#include "services/soap/namespace_settings.h"
#include "shipper_support.h"

namespace soap::shipper {
namespace {

using Interface = TInvokableClassRegistry::InterfaceEntry;

// The calls are worked out from what the registry holds afterwards, not counted as they happen.
// Each method adds one call for itself and one for each entry in its params, which include the
// answer element. ICargas has 101 methods, 101 answers and 86 registered request parameters, so 3
// + 101 + 101 + 86 = 291. The map is keyed by port name, so two ports of one name would show as
// one.
std::map<std::string, int> InterfaceCalls(const Registries& registries) {
    std::map<std::string, int> calls;
    for (const Interface& port : registries.interfaces.Interfaces()) {
        int count = 3;  // RegisterInterface, RegisterDefaultSOAPAction, RegisterInvokeOptions
        for (const auto& method : port.methods)
            count += 1 + static_cast<int>(method.params.size());
        calls[port.port->name()] = count;
    }
    return calls;
}

// One call for each type entry and one for each member information it carries. An entry without
// member information still counts 1.
int TypeCalls(const Registries& registries) {
    int count = 0;
    for (const auto& entry : registries.types.Entries())
        count += 1 + static_cast<int>(entry.memberInfos.size());
    return count;
}

// Every contract an operation reaches through its parameters, its result and their members,
// each record type with its element class.
std::set<const TypeInfo*> Declared(const PortType& port) {
    // Inverts base(): an element class is a record whose base() is the record type it stands for,
    // and the walk below needs to go from the type to its class. The map is filled from all four
    // ports' entries, so it is the same whichever port is asked about.
    std::map<const TypeInfo*, const TypeInfo*> elementOf;
    for (const auto& entry : ShipperRegistries().types.Entries()) {
        if (entry.type->kind() == TypeInfo::Kind::Record) {
            if (const RecordType* base = static_cast<const RecordType*>(entry.type)->base())
                elementOf[base] = entry.type;
        }
    }
    std::set<const TypeInfo*> declared;
    // A worklist instead of recursion: types wait in pending until their members or items have
    // been queued, and declared doubles as the set of types already visited.
    std::vector<const TypeInfo*> pending;
    for (const Operation& operation : port.operations()) {
        for (const Parameter& parameter : operation.parameters)
            pending.push_back(parameter.type);
        pending.push_back(operation.result);
    }
    while (!pending.empty()) {
        const TypeInfo* type = pending.back();
        pending.pop_back();
        // Scalars are not contracts and are left out of the count. A failed insert means the type
        // was expanded before, which is what ends the loop when contracts refer to each other or
        // to themselves.
        if (type->kind() == TypeInfo::Kind::Scalar || !declared.insert(type).second)
            continue;
        if (type->kind() == TypeInfo::Kind::Record) {
            // A record counts twice, once as the type and once as its element class. The class
            // goes straight into the result, as its type's members are queued here anyway. at()
            // throws when a record type has no registered element class, so such a gap fails the
            // test instead of lowering the count.
            declared.insert(elementOf.at(type));
            for (const MemberInfo& member : static_cast<const RecordType*>(type)->members())
                pending.push_back(member.type);
        } else if (type->kind() == TypeInfo::Kind::List) {
            // A list counts as a contract itself, and its item is queued as another. Enumerations
            // match neither branch: they are counted and lead nowhere further.
            pending.push_back(&static_cast<const ListType*>(type)->item());
        }
    }
    return declared;
}

// The rows of expected stand in registration order and are matched by position, so a change in the
// order of the bindings fails here even if every port is still present.
TEST(ShipperRegistration, EachPortWithItsNamespaceActionAndStyle) {
    const struct {
        const char* binding;
        const char* name;
        const char* guid;
        std::size_t operations;
    } expected[] = {
        {"shipper_loads", "ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", 101},
        {"shipper_nfe", "INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", 34},
        {"shipper_cte", "ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", 42},
        {"shipper_mdfe", "IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", 11},
    };
    const auto ports = ShipperRegistries().interfaces.Interfaces();
    // This has to stop the test, not just record a failure: the loop indexes expected, which has
    // four rows, with the ports' own index.
    ASSERT_EQ(ports.size(), 4u);
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const Interface& port = ports[i];
        EXPECT_EQ(port.origin, expected[i].binding);
        EXPECT_EQ(port.port->name(), expected[i].name);
        EXPECT_EQ(port.port->guid(), expected[i].guid);
        EXPECT_EQ(port.port->operations().size(), expected[i].operations);
        EXPECT_EQ(port.ns, "http://tempuri.org/");
        EXPECT_EQ(port.encoding, "utf-8");
        EXPECT_EQ(port.soapActionTemplate,
                  "http://tempuri.org/" + port.port->name() + "/%operationName%");
        EXPECT_TRUE(port.document);
    }
}

TEST(ShipperRegistration, CallsOfEachRegistry) {
    const auto calls = InterfaceCalls(ShipperRegistries());
    // Each figure is 3 + twice the operations + the registered request parameters: INFe 3 + 68 +
    // 48 = 119, ICTe 3 + 84 + 68 = 155, IMDFe 3 + 22 + 17 = 42. A change in a catalogue therefore
    // has to be carried into the operation counts above and the parameter counts below as well.
    EXPECT_EQ(calls, (std::map<std::string, int>{
                         {"ICargas", 291}, {"INFe", 119}, {"ICTe", 155}, {"IMDFe", 42}}));
    int all = 0;
    for (const auto& [port, count] : calls)
        all += count;
    EXPECT_EQ(all, 607);
    // 804 type entries, the sum of the four origins in the next test (648 + 39 + 92 + 25), leave
    // 142 calls for member information.
    EXPECT_EQ(TypeCalls(ShipperRegistries()), 946);
}

TEST(ShipperRegistration, EachPortDeclaresTheClosureOfItsOperationsAndRegistersWhatIsNew) {
    std::map<std::string, std::string> originOf;
    std::map<std::string, int> first;
    for (const auto& entry : ShipperRegistries().types.Entries()) {
        // Origins are looked up by label while the closure works with type pointers, so this
        // relies on labels being unique among the entries; a repeated label would keep the last
        // origin.
        originOf[entry.type->label()] = entry.origin;
        ++first[entry.origin];
    }
    EXPECT_EQ(first, (std::map<std::string, int>{{"shipper_loads", 648},
                                                 {"shipper_nfe", 39},
                                                 {"shipper_cte", 92},
                                                 {"shipper_mdfe", 25}}));
    // These totals overlap, unlike those in first: a contract shared by several ports counts for
    // each of them. INFe declares 254 but is the first to register only 39. For ICargas both
    // figures are 648, as no port comes before it.
    const std::map<std::string, std::size_t> declares = {
        {"ICargas", 648}, {"INFe", 254}, {"ICTe", 349}, {"IMDFe", 143}};
    std::set<std::string> registeredSoFar;
    for (const Interface& port : ShipperRegistries().interfaces.Interfaces()) {
        const std::set<const TypeInfo*> declared = Declared(*port.port);
        EXPECT_EQ(declared.size(), declares.at(port.port->name())) << port.port->name();
        // The port's own origin must be added before its contracts are checked, since those it
        // registers first carry that origin.
        registeredSoFar.insert(port.origin);
        // A contract with no entry at all fails too: originOf then makes up a blank origin, which
        // is not among the bindings collected so far.
        for (const TypeInfo* type : declared) {
            // Registered by this port or an earlier one, never by a later one.
            EXPECT_TRUE(registeredSoFar.contains(originOf[type->label()]))
                << port.port->name() << " " << type->label() << " " << originOf[type->label()];
        }
    }
    EXPECT_EQ(originOf["Anexo"], "shipper_loads");
    EXPECT_EQ(originOf["StreamBody"], "shipper_nfe");
    EXPECT_EQ(originOf["ValePedagio(MDFe)"], "shipper_nfe");
    EXPECT_EQ(originOf["TipoModalMDFe"], "shipper_mdfe");
}

// Which request parameters are registered, and how, by the kind of their type; and the answer
// element of every operation.
TEST(ShipperRegistration, ParametersAreRegisteredByTheirType) {
    const auto& types = ShipperRegistries().types;
    const std::string service = "http://tempuri.org/";
    // The second number means different things in the two maps. In byKind it is the total, so {2,
    // 9} for xs:decimal is 2 registered out of 9; in byPort it is the remainder, so {86, 71} for
    // ICargas is 157 parameters altogether.
    std::map<std::string, std::pair<int, int>> byKind;  // registered, of all
    std::map<std::string, std::pair<int, int>> byPort;  // registered, not
    for (const Interface& port : ShipperRegistries().interfaces.Interfaces()) {
        for (const Operation& operation : port.port->operations()) {
            const auto* method = port.FindMethod(operation.name);
            ASSERT_NE(method, nullptr) << operation.name;
            EXPECT_EQ(method->returnInfo.Find(kReturnName), operation.name + "Result");
            EXPECT_EQ(method->flags.Words(), "optional,nillable");
            // The answer element is stored among the method's params next to the request
            // parameters, under the same name that returnInfo gives. That is why the size check at
            // the end of the loop allows one more than registeredHere.
            const auto* answer = method->FindParam(operation.name + "Result");
            ASSERT_NE(answer, nullptr) << operation.name;
            EXPECT_EQ(answer->info.Find(kNamespace), ContractNamespace("ZUV.WebService"));
            EXPECT_EQ(answer->flags.Words(), "nillable");
            std::size_t registeredHere = 0;
            for (const Parameter& parameter : operation.parameters) {
                const TypeInfo& type = *parameter.type;
                // The stream is told apart by label before its kind is looked at, because it gets
                // a row of its own and is registered with other flags than most parameters.
                const bool stream = type.label() == "StreamBody";
                // Scalars keep their label, which gives each xs: type its own row, while other
                // kinds share one row each. The last branch takes whatever is left, so an alias
                // would be counted as an enumeration.
                const std::string kind = stream                                  ? "stream"
                                         : type.kind() == TypeInfo::Kind::Scalar ? type.label()
                                         : type.kind() == TypeInfo::Kind::Record ? "record"
                                         : type.kind() == TypeInfo::Kind::List   ? "list"
                                                                                 : "enumeration";
                const auto* info = method->FindParam(parameter.name);
                auto& [registered, all] = byKind[kind];
                // Counted before the lookup result is examined, so that parameters without
                // registration still enter the total.
                ++all;
                auto& [portRegistered, portNot] = byPort[port.port->name()];
                // A missing registration is not a failure in itself; it is only tallied, and the
                // tables at the end decide. None of the 150 xs:int parameters is registered, for
                // instance.
                if (info == nullptr) {
                    ++portNot;
                    continue;
                }
                ++registered;
                ++portRegistered;
                ++registeredHere;
                const std::string what = operation.name + "." + parameter.name;
                // The namespace registered is always its type's; scalars have none.
                if (type.kind() == TypeInfo::Kind::Scalar)
                    EXPECT_FALSE(info->info.Find(kNamespace)) << what;
                else
                    EXPECT_EQ(info->info.Find(kNamespace), types.XmlNameOf(type)->ns) << what;
                // Enumerations and the stream are registered with no flag words; records, lists
                // and those scalars that are registered carry nillable.
                const bool nillable = kind != "enumeration" && kind != "stream";
                EXPECT_EQ(info->flags.Words(), nillable ? "nillable" : "") << what;
                if (kind == "list") {
                    const auto& item = static_cast<const ListType&>(type).item();
                    // The item name comes from two sources: a scalar item has its XSD name, any
                    // other item the XML name it was registered with, so the item's type must be
                    // in the registry too.
                    EXPECT_EQ(info->info.Find(kArrayItemName),
                              item.kind() == TypeInfo::Kind::Scalar
                                  ? static_cast<const ScalarType&>(item).xsdName()
                                  : types.XmlNameOf(item)->name)
                        << what;
                }
            }
            // Its parameters' information and its answer's, nothing else.
            EXPECT_EQ(method->params.size(), registeredHere + 1) << operation.name;
        }
    }
    // Both tables describe the same 378 parameters, 219 of them registered: here the first numbers
    // add up to 219 and the second to 378, and in byPort 86 + 48 + 68 + 17 = 219 with 159 left
    // over.
    EXPECT_EQ(byKind, (std::map<std::string, std::pair<int, int>>{{"record", {73, 73}},
                                                                  {"list", {19, 19}},
                                                                  {"enumeration", {19, 19}},
                                                                  {"stream", {6, 6}},
                                                                  {"xs:string", {98, 98}},
                                                                  {"xs:decimal", {2, 9}},
                                                                  {"xs:dateTime", {1, 2}},
                                                                  {"xs:boolean", {1, 2}},
                                                                  {"xs:int", {0, 150}}}));
    EXPECT_EQ(
        byPort,
        (std::map<std::string, std::pair<int, int>>{
            {"ICargas", {86, 71}}, {"INFe", {48, 28}}, {"ICTe", {68, 47}}, {"IMDFe", {17, 13}}}));
}

// A second run adds nothing; after the finalisations count the guard back to 0 a third run
// registers again, and every identity it reaches is registered already.
TEST(ShipperRegistration, ASecondRunAddsNothing) {
    // Bindings and registries of its own, because the calls to Finalise below would otherwise
    // disturb the pair that the other tests share.
    ServiceBindings bindings(CatalogueTexts(), kPortBindings);
    Registries registries;
    bindings.Initialise(registries, NamespaceSettings());
    const auto interfaces = InterfaceCalls(registries);
    const int types = TypeCalls(registries);
    bindings.Initialise(registries, NamespaceSettings());
    EXPECT_EQ(InterfaceCalls(registries), interfaces);
    EXPECT_EQ(TypeCalls(registries), types);
    // One Finalise for each Initialise above. With only one, the guard would not be back at 0 and
    // the third run would be skipped, so the last two checks would pass without testing repeated
    // registration.
    bindings.Finalise();
    bindings.Finalise();
    bindings.Initialise(registries, NamespaceSettings());
    EXPECT_EQ(InterfaceCalls(registries), interfaces);
    EXPECT_EQ(TypeCalls(registries), types);
}

}  // namespace
}  // namespace soap::shipper
