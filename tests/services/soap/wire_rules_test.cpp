// The document/literal writing rules, each row a request or an element of the test contracts
// compared with an envelope written by hand from the rules (golden/*.xml), after
// canonicalisation: prefixes and the place of namespace declarations never count.
#include <gtest/gtest.h>

#include <functional>

#include "canonical_xml.h"
#include "services/soap/message_writer.h"
#include "soap_test_support.h"

namespace soap::testing {
namespace {

// Forms a whole request and hands back just the envelope text; the SOAPAction has a test of its
// own below. The registries are built at the first call and reused by later ones, which works
// because forming a request takes them without changing what the next row sees.
std::string Request(std::string_view port, std::string_view operation, std::vector<Value> args) {
    static const OrdersRegistries fixture;
    return FormRequest(fixture.registries, Orders().Port(port), operation, args).envelope;
}

// Writes a record alone as an element of the given namespace and name, with no port or operation
// involved. Rows use it for contracts and members that are easier to check outside an envelope.
std::string Element(const TRemotable& record, std::string_view ns, std::string_view name) {
    static const OrdersRegistries fixture;
    return WriteElement(fixture.registries, record, {std::string(ns), std::string(name)});
}

constexpr const char* kOrders = "http://schemas.datacontract.org/2004/07/Test.Orders";

// A null value leaves the member unset, which is not the same as setting it to an empty string:
// one row depends on a field that has a key and no value.
RecordPtr FieldOf(const char* key, const char* value) {
    RecordPtr field = New("Field");
    field->Set("key", std::string(key));
    if (value != nullptr)
        field->Set("value", std::string(value));
    return field;
}

class WireRule : public ::testing::TestWithParam<GoldenCase> {};

// The row holds a lambda, so its records and its envelope are made while the test runs and not
// while the table is being initialised.
TEST_P(WireRule, WritesTheEnvelopeWrittenByHand) {
    ExpectGolden(GetParam());
}

// Builds the argument list by moving, since an initializer list would copy its elements. A second
// argument without a value counts as not given and is left out, so a row that must pass an empty
// argument in that place fills the vector itself.
std::vector<Value> Values(Value a, Value b = Value()) {
    std::vector<Value> values;
    values.push_back(std::move(a));
    if (!std::holds_alternative<std::monostate>(b))
        values.push_back(std::move(b));
    return values;
}

// clang-format off
const GoldenCase kWireCases[] = {
    {"FilledRecordParameter", [] { return Request("IOrders", "Place", Values(std::int32_t{7}, FilledOrder())); },
     "place_order.xml"},
    {"RecordWithNothingSet", [] { return Request("IOrders", "Place", Values(std::int32_t{0}, New("Order2"))); },
     "place_empty_order.xml"},
    {"NillableParameterWithoutValue", [] {
         std::vector<Value> args;
         args.emplace_back(std::int32_t{-1});
         // An argument that is present but holds nothing. Passed through Values it would be
         // dropped, and Place would be refused for having one argument instead of two.
         args.emplace_back();
         return Request("IOrders", "Place", std::move(args)); },
     "place_no_order.xml"},
    {"ListParameter", [] {
         List numbers(ListOf("ArrayOfint"));
         numbers.Add(std::int32_t{3});
         // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit
         // an int, and the braces would reject the wider type as narrowing.
         numbers.Add(std::int32_t{-2147483647 - 1});
         return Request("IOrders", "Count", Values(std::move(numbers))); },
     "count_numbers.xml"},
    {"EmptyList", [] { return Request("IOrders", "Count", Values(List(ListOf("ArrayOfint")))); },
     "count_empty.xml"},
    {"NillableTextAndDateTime", [] {
         std::vector<Value> args;
         // The first argument is the one without a value here, which shows that a nillable text
         // keeps its place ahead of the date and time.
         args.emplace_back();
         args.emplace_back(TXSDateTime::Parse("2024-02-29T13:05:09.1230000-03:00"));
         return Request("IOrders", "Ping", std::move(args)); },
     "ping.xml"},
    {"InOutSentOutNotCarriageReturnKept", [] {
         // One argument is enough for Swap: the in-out parameter is sent and the out parameter is
         // not counted. The text contains a carriage return, which has to survive in the envelope.
         return Request("IOrders", "Swap", Values(std::string("a\r\nb"))); },
     "swap.xml"},
    {"UnqualifiedAndUnbounded", [] {
         RecordPtr request = New("Request");
         request->Set("context", std::string("ctx"));
         List fields(ListOf("Fields"));
         fields.Add(FieldOf("k1", "v1"));
         // The second field has no value, so the two items of the unbounded list show the member
         // both written and unset.
         fields.Add(FieldOf("k2", nullptr));
         request->Set("fields", std::move(fields));
         return Request("IFields", "execute", Values(std::move(request))); },
     "execute_fields.xml"},
    {"SpecifiedEmptyUnboundedList", [] {
         RecordPtr request = New("Request");
         // The list is set but has no items. That differs from leaving fields unset, and an
         // unbounded list has no wrapping element to show it with.
         request->Set("fields", List(ListOf("Fields")));
         return Request("IFields", "execute", Values(std::move(request))); },
     "execute_empty_fields.xml"},
    {"Latin1WithCharacterReferences", [] {
         // The encoding of this port has a byte for ç but none for the euro sign, so one text
         // exercises both ways of writing a character.
         return Request("ILatin", "Echo", Values(std::string("Preço: 5 €"))); },
     "echo_latin1.xml"},
    {"VariantsCarryTheirTypes", [] {
         RecordPtr order = New("Order");
         // An array inside a variant with a short, a string and a date and time: every item has to
         // state its own type.
         order->Set("Extra", Variant(Variant::Array{std::int16_t{1}, std::string("a"),
                                                    TXSDateTime::Parse("2024-01-01T00:00:00Z")}));
         // The same question for a list of anyType, with scalars as items. The decimal is made
         // from the text 1.50, and the integer is the lowest 64-bit value.
         List tags(ListOf("ArrayOfanyType"));
         tags.Add(Variant(Variant::Scalar(true)));
         tags.Add(Variant(Variant::Scalar(TXSDecimal("1.50"))));
         tags.Add(Variant(Variant::Scalar(std::int64_t{INT64_MIN})));
         order->Set("Tags", std::move(tags));
         return Element(*order, kOrders, "Order"); },
     "order_variants.xml"},
    {"AlwaysWrittenMembers", [] {
         RecordPtr booking = New("Booking");
         // Sent is the one member given a value, because it is required. What else appears in the
         // expected element is written although it was not set.
         booking->Set("Sent", TXSDateTime::Parse("2024-06-01T08:00:00"));
         return Element(*booking, kOrders, "Booking"); },
     "booking.xml"},
    {"ElementReference", [] {
         RecordPtr dataset = New("Dataset");
         // The fragment declares the prefix xs itself, so it is well-formed on its own and does
         // not depend on the prefixes of the element around it.
         dataset->Set("schema", XmlFragment(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" id="NewDataSet"><xs:element name="Table"/></xs:schema>)"));
         return Element(*dataset, "urn:test:plain", "Dataset"); },
     "dataset.xml"},
    {"ByteListAsBase64", [] {
         RecordPtr upload = New("Upload");
         // Six bytes make exactly two groups of three, so the base64 text is Zm9vYmFy with no
         // padding.
         upload->Set("Content", ByteList({'f', 'o', 'o', 'b', 'a', 'r'}));
         return Element(*upload, "urn:test:plain", "Upload"); },
     "upload.xml"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, WireRule, ::testing::ValuesIn(kWireCases), GoldenCaseName);

TEST(WireRules, TypeClassAndElementClassWriteTheSame) {
    RecordPtr element = New("Order");
    RecordPtr type = New("Order2");
    // Fills both records with the same values through their common base. Both are then written
    // under the name Order, so a difference could come just from the class.
    for (TRemotable* order : {element.get(), type.get()}) {
        order->Set("Id", std::int64_t{1});
        order->Set("Customer", std::string("x"));
    }
    EXPECT_EQ(Element(*element, kOrders, "Order"), Element(*type, kOrders, "Order"));
}

TEST(WireRules, Latin1BytesAndDeclaration) {
    const std::string envelope = Request("ILatin", "Echo", Values(std::string("Preço: 5 €")));
    // rfind with position 0 looks at the start alone, so this asks whether the envelope begins
    // with the declaration.
    EXPECT_EQ(envelope.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << envelope;
    // Checks the raw bytes, which canonicalisation would hide: ç is the single byte E7, and the
    // euro sign, U+20AC, is the decimal reference 8364.
    EXPECT_NE(envelope.find("Pre\xE7o: 5 &#8364;"), std::string::npos) << envelope;
}

TEST(WireRules, ACarriageReturnIsWrittenAsACharacterReference) {
    const std::string envelope = Request("IOrders", "Swap", Values(std::string("a\rb")));
    // An XML parser turns a literal carriage return into a line feed, so the character reference
    // is what keeps it. The search runs on the unparsed text for that reason.
    EXPECT_NE(envelope.find("a&#13;b"), std::string::npos) << envelope;
}

TEST(WireRules, SOAPActionFromTheTemplate) {
    const OrdersRegistries fixture;
    const Registries& r = fixture.registries;
    // The port's template is completed with the port name and the operation. IRpc below has a
    // template that takes the operation alone.
    EXPECT_EQ(SoapAction(r, Orders().Port("IOrders"), "Place"), "http://tempuri.org/IOrders/Place");
    EXPECT_EQ(SoapAction(r, Orders().Port("IRpc"), "Echo"), "urn:rpc#Echo");
    EXPECT_EQ(SoapAction(r, Orders().Port("ILatin"), "Echo"), "");      // an empty template
    EXPECT_EQ(SoapAction(r, Orders().Port("IFields"), "execute"), "");  // none registered
    // The request carries the same empty action as the direct call, so an empty template does not
    // turn into a default.
    EXPECT_EQ(FormRequest(r, Orders().Port("ILatin"), "Echo", Values(std::string("x"))).soapAction,
              "");
}

// One row of the refusals. write returns nothing, because the row is about the error it raises,
// and error is the full message.
struct RefusalCase {
    const char* name;
    std::function<void()> write;
    const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteRefused : public ::testing::TestWithParam<RefusalCase> {};

// Compares the complete text, so the place named in the message, such as a parameter followed by
// its member, is tested along with the refusal.
TEST_P(WriteRefused, NamingWhatCannotBeWritten) {
    EXPECT_EQ(ErrorOf(GetParam().write), GetParam().error);
}

// clang-format off
const RefusalCase kRefusals[] = {
    {"ForbiddenCharacter", [] {
         RecordPtr order = New("Order2");
         // The literal is split because a hex escape runs on through every hex digit that follows:
         // without the gap, b would become part of the escape.
         order->Set("Customer", std::string("a\x01" "b"));
         Request("IOrders", "Place", Values(std::int32_t{1}, std::move(order))); },
     "the parameter order of Place.Customer holds U+0001, a character XML 1.0 forbids"},
    {"ForbiddenCharacterAmongPrintableOnes", [] {
         RecordPtr order = New("Order2");
         // The forbidden character comes after seven ordinary ones and before more, so a check
         // that looked at the start of the text alone would miss it. The literal is split here
         // because C is a hex digit.
         order->Set("Customer", std::string("Mercado\x1F" "Central Ltda"));
         Request("IOrders", "Place", Values(std::int32_t{1}, std::move(order))); },
     "the parameter order of Place.Customer holds U+001F, a character XML 1.0 forbids"},
    {"InvalidUtf8", [] { Request("ILatin", "Echo", Values(std::string("caf\xE9"))); },
     "the parameter text of Echo is no valid UTF-8 text"},
    {"InvalidUtf8AfterPrintableOnes", [] {
         // E3 opens a three-byte UTF-8 sequence, but the letter o follows where a continuation
         // byte must stand. The text before and after it is plain ASCII.
         Request("ILatin", "Echo", Values(std::string("Padaria S\xE3o Jorge"))); },
     "the parameter text of Echo is no valid UTF-8 text"},
    {"RequiredMemberWithoutValue", [] { Element(*New("Booking"), kOrders, "Booking"); },
     "Booking.Sent holds no value and is neither optional nor nillable"},
    {"RequiredParameterWithoutValue", [] {
         std::vector<Value> args;
         // The argument is there, so the count is right; what is refused is a required parameter
         // holding nothing.
         args.emplace_back();
         Request("ILatin", "Echo", std::move(args)); },
     "the parameter text of Echo holds no value and is neither optional nor nillable"},
    {"ArgumentOfTheWrongKind", [] { Request("IOrders", "Place", Values(std::int32_t{1}, std::string("x"))); },
     "the parameter order of Place is Order2; an xs:string was given"},
    {"WrongNumberOfArguments", [] { Request("IOrders", "Place", Values(std::int32_t{1})); },
     "Place takes 2 arguments (its in and in-out parameters); 1 were given"},
    {"UnknownOperation", [] { Request("IOrders", "Cancel", {}); },
     "IOrders has no operation Cancel"},
    {"UnregisteredPort", [] {
         Registries empty;
         // The port is described in the catalogue but absent from these registries. The argument
         // list is empty although Ping takes two, and the error is about the port, so registration
         // is checked before the arguments are counted.
         FormRequest(empty, Orders().Port("IOrders"), "Ping", {}); },
     "the port IOrders is not registered"},
    {"FragmentThatIsNoXml", [] {
         RecordPtr dataset = New("Dataset");
         // The start tag is not closed. The end of the expected message, from "Premature" on, is
         // the XML parser's own wording, so a parser that phrases it differently fails this row
         // even when it refuses the fragment.
         dataset->Set("schema", XmlFragment("<schema>"));
         Element(*dataset, "urn:test:plain", "Dataset"); },
     "the XML fragment of Dataset.schema is no well-formed XML: Premature end of data in tag schema line 1 (line 1)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, WriteRefused, ::testing::ValuesIn(kRefusals), RowName<RefusalCase>);

}  // namespace
}  // namespace soap::testing
