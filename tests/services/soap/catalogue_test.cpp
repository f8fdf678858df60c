// Reading catalogues: labels resolve wherever they stand in the file and across the
// catalogues a file uses; every mistake a transcription could make is refused naming the
// catalogue and the line.
#include <gtest/gtest.h>

#include "services/soap/catalogue.h"
#include "soap_test_support.h"

namespace soap::testing {
namespace {

// The catalogue that the others can draw on with a uses line. It offers a record, an enumeration
// and a namespace key of its own, and changing its labels affects the rows that refer to Address
// or Kind.
const char* const kPool = R"(namespace shared urn:test:shared
record Address ns=shared
member Street xs:string flags=optional
enum Kind ns=shared
value A
value B
)";

TEST(CatalogueReading, LabelsResolveForwardsAndFromUsedCatalogues) {
    // The operation returns Customer before the record is declared, and Customer holds a list
    // whose items are Customer again, so labels cannot be resolved in one pass from top to bottom.
    // Address comes from the pool, both as a parameter and as a member. In the line "member Kind
    // Kind" the first word is the member's name and the second the label of its type.
    const CatalogueText texts[] = {{"pool", kPool}, {"binding", R"(uses pool
namespace own urn:test:own
port IShop guid={00000000-0000-0000-0000-000000000001} ns=own style=document
operation Find returns=Customer
param address Address ns=shared
record Customer ns=own
member Home Address flags=optional
member Kind Kind flags=optional
member Others ArrayOfCustomer flags=optional items=Customer
list ArrayOfCustomer ns=own item=Customer
register Address
)"}};
    const CatalogueSet set(texts);
    const Catalogue& binding = set.Find("binding");
    // The cast is not checked at run time. It holds because Customer is declared by a record line;
    // a label of a list or an enumeration must not be cast this way.
    const auto& customer = static_cast<const RecordType&>(binding.Type("Customer"));
    // Types are compared by address: a label must lead to the one object that its catalogue owns,
    // not to a copy made for the catalogue that uses it.
    EXPECT_EQ(customer.FindMember("Home")->type, &set.Find("pool").Type("Address"));
    EXPECT_EQ(customer.FindMember("Others")->type, &binding.Type("ArrayOfCustomer"));
    const Operation& find = *binding.Port("IShop").FindOperation("Find");
    EXPECT_EQ(find.result, &customer);
    // The parameter reaches the pool's Address through the binding catalogue, so looking up a
    // label there finds contracts of the used catalogues too. at() throws if the operation has no
    // parameter, where [] would read past the end.
    EXPECT_EQ(find.parameters.at(0).type, &binding.Type("Address"));
    // The registration in the file's order: the port, the two contracts, the pool's address.
    ASSERT_EQ(binding.registration().size(), 4u);
    // The namespace, operation, param and member lines make no entry of their own. An entry is
    // read through port or through type, depending on the line it comes from: index 0 is a port,
    // index 1 is Customer and index 2 is ArrayOfCustomer.
    EXPECT_EQ(binding.registration()[0].port->port, &binding.Port("IShop"));
    EXPECT_EQ(binding.registration()[1].type->type, &customer);
    // The register line adds an entry to binding, but the type still belongs to the pool, and the
    // entry says so.
    EXPECT_EQ(binding.registration()[3].type->catalogue, &set.Find("pool"));
    // The pool's own list holds Address and Kind alone. Registering Address from binding neither
    // removes it here nor adds it a second time.
    EXPECT_TRUE(set.Find("pool").registration().size() == 2);
}

// One catalogue with a single mistake. The text is loaded under the name bad, which is why the
// expected errors begin with that name, and lines are counted from 1 within that text alone.
struct BadCatalogueCase {
    const char* name;
    const char* text;
    const char* error;
};

class BadCatalogue : public ::testing::TestWithParam<BadCatalogueCase> {};

TEST_P(BadCatalogue, IsRefusedNamingTheLine) {
    // The pool is loaded beside each row but takes part only where the row says "uses pool", as
    // BaseIsNoRecord does to reach the enumeration Kind.
    const CatalogueText texts[] = {{"pool", kPool}, {"bad", GetParam().text}};
    EXPECT_EQ(ErrorOf([&] { CatalogueSet set(texts); }), GetParam().error);
}

// clang-format off
const BadCatalogueCase kBadCatalogues[] = {
    {"UnknownStatement", "namespace n urn:n\nrecrod R ns=n\n",
     "catalogue bad, line 2: unknown statement recrod"},
    {"MemberOutsideARecord", "namespace n urn:n\nmember A xs:int\n",
     "catalogue bad, line 2: member outside a record"},
    {"ValueOutsideAnEnumeration", "namespace n urn:n\nrecord R ns=n\nvalue A\n",
     "catalogue bad, line 3: value outside an enum"},
    {"UnknownLabel", "namespace n urn:n\nrecord R ns=n\nmember A Missing\n",
     "catalogue bad, line 3: no contract is labelled Missing"},
    {"TakenLabel", "namespace n urn:n\nrecord R ns=n\nlist R ns=n item=xs:int\n",
     "catalogue bad, line 3: the label R is taken"},
    {"ScalarAsLabel", "namespace n urn:n\nrecord xs:int ns=n\n",
     "catalogue bad, line 2: the label xs:int is taken"},
    {"UnknownField", "namespace n urn:n\nrecord R ns=n xmlname=Q\n",
     "catalogue bad, line 2: unknown field xmlname= on a record line"},
    {"FieldTwice", "namespace n urn:n\nrecord R ns=n ns=n\n",
     "catalogue bad, line 2: the field ns= is given twice"},
    {"MissingNamespace", "record R\n",
     "catalogue bad, line 1: record needs ns="},
    {"UnknownNamespaceKey", "record R ns=nowhere\n",
     "catalogue bad, line 1: no namespace is declared as nowhere"},
    {"ItemNameOnAScalar", "namespace n urn:n\nrecord R ns=n\nmember A xs:int items=int\n",
     "catalogue bad, line 3: A holds no list: it has no item name and is not unbounded"},
    {"UnboundedScalar", "namespace n urn:n\nrecord R ns=n\nmember A xs:int flags=unbounded\n",
     "catalogue bad, line 3: A holds no list: it has no item name and is not unbounded"},
    {"ReferenceWithoutXml", "namespace n urn:n\nrecord R ns=n\nmember A xs:string flags=reference\n",
     "catalogue bad, line 3: A: an element reference holds xml, and only it does"},
    {"XmlWithoutReference", "namespace n urn:n\nrecord R ns=n\nmember A xml\n",
     "catalogue bad, line 3: A: an element reference holds xml, and only it does"},
    {"UnknownFlag", "namespace n urn:n\nrecord R ns=n\nmember A xs:int flags=optionel\n",
     "catalogue bad, line 3: unknown member flag \"optionel\""},
    {"MemberTwice", "namespace n urn:n\nrecord R ns=n\nmember A xs:int\nmember A xs:int\n",
     "catalogue bad, line 4: R already has a member A"},
    {"InheritedMemberAgain", "namespace n urn:n\nrecord B ns=n\nmember A xs:int\nrecord R ns=n base=B\nmember A xs:int\n",
     "catalogue bad, line 5: R already has a member A"},
    {"BaseLoop", "namespace n urn:n\nrecord R ns=n base=S\nrecord S ns=n base=R\n",
     "catalogue bad, line 2: R extends itself"},
    {"BaseIsNoRecord", "uses pool\nnamespace n urn:n\nrecord R ns=n base=Kind\n",
     "catalogue bad, line 3: Kind is no record type"},
    {"ElementWithMembers", "namespace n urn:n\nrecord R ns=n\nelement E of=R\nmember A xs:int\n",
     "catalogue bad, line 4: member outside a record"},
    {"ListOfLists", "namespace n urn:n\nlist L ns=n item=xs:int\nlist M ns=n item=L\n",
     "catalogue bad, line 3: a list holds scalars, records or enumeration values, not L"},
    {"EnumerationWithoutValues", "namespace n urn:n\nenum E ns=n\n",
     "catalogue bad, line 2: the enumeration E has no value lines"},
    {"ValueTwice", "namespace n urn:n\nenum E ns=n\nvalue A\nvalue A\n",
     "catalogue bad, line 4: the value A is given twice"},
    {"UsesItself", "uses bad\n",
     "catalogue bad, line 1: no other catalogue is named bad"},
    {"RegisterOwnType", "namespace n urn:n\nrecord R ns=n\nregister R\n",
     "catalogue bad, line 3: R is declared here and registers where it stands"},
    {"RegisterScalar", "register xs:int\n",
     "catalogue bad, line 1: xs:int is a scalar and registers nowhere"},
    {"OperationOutsideAPort", "operation Find\n",
     "catalogue bad, line 1: operation outside a port"},
    {"ResultWithoutReturnName", "namespace n urn:n\nport P guid={0} ns=n\noperation Find returns=xs:int\nresult flags=nillable\n",
     "catalogue bad, line 4: result information needs returns= and return= on Find"},
    {"ParamAfterResult", "namespace n urn:n\nport P guid={0} ns=n\noperation F returns=xs:int return=R\nresult flags=nillable\nparam a xs:int\n",
     "catalogue bad, line 5: param after the operation's result line"},
    {"BadMode", "namespace n urn:n\nport P guid={0} ns=n\noperation F\nparam a xs:int mode=both\n",
     "catalogue bad, line 4: mode=both is none of in, inout, out"},
    {"BadStyle", "namespace n urn:n\nport P guid={0} ns=n style=literal\n",
     "catalogue bad, line 2: style=literal is neither document nor rpc"},
    {"OperationTwice", "namespace n urn:n\nport P guid={0} ns=n\noperation F\noperation F\n",
     "catalogue bad, line 4: P already has an operation F"},
    {"ExtraWord", "namespace n urn:n\nrecord R ns=n\nmember A xs:int optional\n",
     "catalogue bad, line 3: unexpected \"optional\" on a member line"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, BadCatalogue, ::testing::ValuesIn(kBadCatalogues),
                         RowName<BadCatalogueCase>);

TEST(CatalogueReading, AmbiguousLabelsAcrossUsedCatalogues) {
    // Both used catalogues are valid by themselves, and their Address records are in different
    // namespaces. That does not tell them apart, because a member names its type by label only.
    const CatalogueText texts[] = {
        {"pool", kPool},
        {"other", "namespace o urn:o\nrecord Address ns=o\n"},
        {"bad", "uses pool\nuses other\nnamespace n urn:n\nrecord R ns=n\nmember A Address\n"}};
    // The line is that of the member using the label, the fifth, and not the second uses line that
    // brought the clash in. The order of the uses lines must not decide quietly which Address is
    // meant.
    EXPECT_EQ(ErrorOf([&] { CatalogueSet set(texts); }),
              "catalogue bad, line 5: the label Address is declared by two catalogues that bad "
              "uses");
}

TEST(CatalogueReading, TwoCataloguesOfOneName) {
    // The two texts are identical and are refused all the same, since the name alone is what Find
    // and uses lines go by. The message has no line number, as the clash lies between catalogues
    // and not in a statement.
    const CatalogueText texts[] = {{"pool", kPool}, {"pool", kPool}};
    EXPECT_EQ(ErrorOf([&] { CatalogueSet set(texts); }), "two catalogues are named pool");
}

}  // namespace
}  // namespace soap::testing
