// The two registries behave as the bindings rely on: repeats are ignored and the first
// registration stays in force, method information replaces its flags and parameter information
// adds to them, names are found regardless of case, an item name for a type not registered yet
// is dropped, and the three look-ups answer by type, by namespace and XML name, and up the base
// chain. Each row acts on empty registries and shows what it finds as a text.
#include <gtest/gtest.h>

#include <functional>

#include "services/soap/registries.h"
#include "soap_test_support.h"

namespace soap::testing {
namespace {

// The port that the interface rows register under and look up again. A row calls this more than
// once, so both calls must lead the registry to the same entry.
const PortType& Port() {
    return Orders().Port("IOrders");
}
// Turns a looked-up name into text a row can compare: {urn:a}Order for a name that was found, and
// none for an empty optional, so that a missing name fails as a readable difference and is not
// dereferenced.
std::string Shown(const std::optional<QName>& name) {
    return name ? "{" + name->ns + "}" + name->name : "none";
}

// One row of the table. act receives registries with nothing in them, does its registrations and
// returns what it then finds; found is the exact text expected, spaces included.
struct RegistryCase {
    const char* name;
    std::function<std::string(Registries&)> act;
    const char* found;
};

// GoogleTest finds this through the namespace of RegistryCase when it prints a parameter. Without
// it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const RegistryCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistryBehaviour : public ::testing::TestWithParam<RegistryCase> {};

// The registries are local to the test body, so a row sees its own registrations and nothing left
// by another row, whatever the order or the filter of the run.
TEST_P(RegistryBehaviour, AsTheBindingsRelyOn) {
    Registries registries;
    EXPECT_EQ(GetParam().act(registries), GetParam().found);
}

// Writes a method and its parameters as one line: name, information and flags, then the same for
// each parameter after a semicolon. A method without flags leaves its separating space, which is
// why some rows expect "[] ;" with a blank in between.
std::string MethodShown(const Registries& r, std::string_view operation) {
    // Kept in a named variable because the method pointer is reached through it and is read until
    // the end of the function.
    const auto entry = r.interfaces.Find(Port());
    const auto* method = entry ? entry->FindMethod(operation) : nullptr;
    // One test covers both an unregistered port and an operation without an entry; either is shown
    // as none.
    if (method == nullptr)
        return "none";
    std::string text = method->name + " " + method->returnInfo.Text() + " " + method->flags.Words();
    for (const auto& param : method->params)
        text += "; " + param.name + " " + param.info.Text() + " " + param.flags.Words();
    return text;
}

// clang-format off
const RegistryCase kCases[] = {
    {"RepeatedInterfaceIsIgnored", [](Registries& r) {
         r.interfaces.RegisterInterface(Port(), "urn:first", "utf-8", "a");
         // Differs from the first registration in namespace, encoding and origin, so that
         // overwriting one of them would show. The trailing 1 proves that no second entry was
         // added either.
         r.interfaces.RegisterInterface(Port(), "urn:second", "ISO-8859-1", "b");
         const auto entry = r.interfaces.Find(Port());
         return entry->ns + " " + entry->encoding + " " + entry->origin + " " +
                std::to_string(r.interfaces.Interfaces().size());
     }, "urn:first utf-8 a 1"},
    {"AnEmptySOAPActionIsRecorded", [](Registries& r) {
         r.interfaces.RegisterInterface(Port(), "urn:a", "");
         // Read before the action is registered, since the flag is what tells an empty template
         // from no template. The result 01[] reads: not there before, there afterwards, and its
         // text is empty.
         const bool before = r.interfaces.Find(Port())->hasSOAPAction;
         r.interfaces.RegisterDefaultSOAPAction(Port(), "");
         const auto entry = r.interfaces.Find(Port());
         return std::to_string(before) + std::to_string(entry->hasSOAPAction) + "[" +
                entry->soapActionTemplate + "]";
     }, "01[]"},
    {"DocumentOption", [](Registries& r) {
         r.interfaces.RegisterInterface(Port(), "urn:a", "");
         // Taken first for the same reason as above: 01 shows that the option is off after a plain
         // registration and that the invoke option turns it on.
         const bool before = r.interfaces.Find(Port())->document;
         r.interfaces.RegisterInvokeOptions(Port(), InvokeOption::Document);
         return std::to_string(before) + std::to_string(r.interfaces.Find(Port())->document);
     }, "01"},
    {"InformationOfAnUnregisteredPortRaises", [](Registries& r) {
         // No RegisterInterface comes first, so there is no entry to hold the action, and the call
         // raises instead of making one.
         return ErrorOf([&] { r.interfaces.RegisterDefaultSOAPAction(Port(), "x"); });
     }, "the interface IOrders is not registered"},
    {"MethodInfoFoundRegardlessOfCaseReplacesFlags", [](Registries& r) {
         r.interfaces.RegisterInterface(Port(), "urn:a", "");
         r.interfaces.RegisterMethodInfo(Port(), "Place", "", {{"ReturnName", "PlaceResult"}},
                                         MemberFlag::Optional | MemberFlag::Nillable);
         // Reaches the entry made for Place despite the capitals. Its single flag takes the place
         // of optional and nillable, and its ReturnName overwrites the earlier value, while the
         // name keeps the spelling of the first call.
         r.interfaces.RegisterMethodInfo(Port(), "PLACE", "", {{"ReturnName", "Other"}},
                                         MemberFlag::Unqualified);
         return MethodShown(r, "place");
     }, "Place [ReturnName=\"Other\"] unqualified"},
    {"ParamInfoAddsFlagsAndSetsInformation", [](Registries& r) {
         r.interfaces.RegisterInterface(Port(), "urn:a", "");
         r.interfaces.RegisterParamInfo(Port(), "place", "Order", "", {{"Namespace", "urn:x"}},
                                        MemberFlag::Nillable);
         // Both names differ in case from the first call and still reach the same parameter. The
         // flags add up to nillable,unqualified, but the Namespace key holds one value, so urn:y
         // replaces urn:x. The spellings place and Order stay as first given.
         r.interfaces.RegisterParamInfo(Port(), "Place", "order", "", {{"Namespace", "urn:y"}},
                                        MemberFlag::Unqualified);
         return MethodShown(r, "Place");
     }, "place [] ; Order [Namespace=\"urn:y\"] nillable,unqualified"},
    {"InformationUnderAnUndeclaredNameIsKept", [](Registries& r) {
         r.interfaces.RegisterInterface(Port(), "urn:a", "");
         // Neither the method nor the parameter has an entry yet, so this call makes both. The
         // empty information is shown as [].
         r.interfaces.RegisterParamInfo(Port(), "Nowhere", "nobody", "", {}, MemberFlag::Nillable);
         return MethodShown(r, "Nowhere");
     }, "Nowhere [] ; nobody [] nillable"},
    {"RepeatedClassUnderTheSameNameIsIgnored", [](Registries& r) {
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:a", "Order2", "Order");
         // The name Order2 is the same as in the first call, so the whole registration is dropped,
         // although its namespace and external name are different.
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:b", "Order2", "Other");
         return Shown(r.types.XmlNameOf(RecordOf("Order2"))) + " " +
                std::to_string(r.types.Entries().size());
     }, "{urn:a}Order 1"},
    {"TheSameClassUnderAnotherNameIsASecondEntry", [](Registries& r) {
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:a", "Order2", "Order");
         // Pedido is a new name for the class, so this becomes an entry of its own. The look-up by
         // type still answers with the first entry, while the look-up by namespace and XML name
         // reaches the second.
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:b", "Pedido", "");
         return Shown(r.types.XmlNameOf(RecordOf("Order2"))) + " " +
                std::to_string(r.types.Entries().size()) + " " +
                (r.types.TypeFor("urn:b", "Pedido") == &RecordOf("Order2") ? "found" : "lost");
     }, "{urn:a}Order 2 found"},
    {"TheNameIsTheXmlNameWithoutAnExternalName", [](Registries& r) {
         r.types.RegisterXSClass(RecordOf("Order"), "urn:a", "Order", "");
         return Shown(r.types.XmlNameOf(RecordOf("Order")));
     }, "{urn:a}Order"},
    {"NamespaceAndXmlNameYieldTheFirstRegistered", [](Registries& r) {
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:a", "Order2", "Order");
         // Both classes now have the XML name Order in urn:a, Order2 through its external name and
         // Order through its own. The one registered first answers. Asking for Order2 finds
         // nothing, because an external name stands in place of the name, not beside it.
         r.types.RegisterXSClass(RecordOf("Order"), "urn:a", "Order", "");
         return r.types.TypeFor("urn:a", "Order")->label() + " " +
                (r.types.TypeFor("urn:a", "Order2") == nullptr ? "none" : "Order2") + " " +
                (r.types.TypeFor("urn:b", "Order") == nullptr ? "none" : "other");
     }, "Order2 none none"},
    {"AnUnregisteredTypeHasNoName", [](Registries& r) {
         return Shown(r.types.XmlNameOf(RecordOf("Order2")));
     }, "none"},
    {"AnItemNameBeforeItsTypeIsDropped", [](Registries& r) {
         // Comes before the class is registered, so there is no entry to attach it to. The
         // registration on the next line does not bring it back, which is why bindings must
         // register a type before its item names.
         r.types.RegisterExternalPropName(RecordOf("Order2"), "Lines", {{"ArrayItemName", "Early"}});
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:a", "Order2", "Order");
         const auto info = r.types.MemberInfo(RecordOf("Order2"), "Lines");
         return info ? info->Text() : std::string("none");
     }, "none"},
    {"MemberInformationIsFoundUpTheBaseChain", [](Registries& r) {
         r.types.RegisterXSClass(RecordOf("Entity2"), "urn:a", "Entity2", "Entity");
         r.types.RegisterExternalPropName(RecordOf("Entity2"), "Notes", {{"ArrayItemName", "string"}});
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:b", "Order2", "Order");
         r.types.RegisterXSClass(RecordOf("Order"), "urn:b", "Order", "");
         // Order has no information of its own for Notes, so the look-up climbs its bases until it
         // reaches what was registered on Entity2.
         return r.types.MemberInfo(RecordOf("Order"), "Notes")->Text();
     }, "[ArrayItemName=\"string\"]"},
    {"TheContractsOwnInformationComesFirst", [](Registries& r) {
         r.types.RegisterXSClass(RecordOf("Entity2"), "urn:a", "Entity2", "Entity");
         r.types.RegisterExternalPropName(RecordOf("Entity2"), "Notes", {{"ArrayItemName", "base"}});
         r.types.RegisterXSClass(RecordOf("Order2"), "urn:b", "Order2", "Order");
         // Notes now has information on the base and on the contract itself. The climb starts at
         // the contract asked for and stops at the first hit, so own hides base.
         r.types.RegisterExternalPropName(RecordOf("Order2"), "Notes", {{"ArrayItemName", "own"}});
         return r.types.MemberInfo(RecordOf("Order2"), "Notes")->Text();
     }, "[ArrayItemName=\"own\"]"},
    {"RegisterXSInfoTakesNoClass", [](Registries& r) {
         // Order2 is a record, and records belong to RegisterXSClass. The message names the type
         // that was refused.
         return ErrorOf([&] { r.types.RegisterXSInfo(RecordOf("Order2"), "urn:a", "Order2", ""); });
     }, "RegisterXSInfo takes a list, an enumeration or an alias, not Order2"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, RegistryBehaviour, ::testing::ValuesIn(kCases),
                         RowName<RegistryCase>);

}  // namespace
}  // namespace soap::testing
