// Reading answers: the result is created by its declared type, exactly the members present end
// up specified, nil is kept, what the contract does not declare is skipped where it stands in a
// namespace of the contracts (refused in any other), a missing result and a Fault are errors, and a
// value that does not fit its type is refused naming where it stands. Round trips through the
// writer give back what was written, specified marks included.
#include <gtest/gtest.h>

#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "soap_test_support.h"

namespace soap::testing {
namespace {

// Namespace of the root element that the round trips write. The prefix o in Answer is bound to the
// same address, so names such as o:Order there belong to this namespace.
constexpr const char* kOrders = "http://schemas.datacontract.org/2004/07/Test.Orders";

// The registries are built on the first call and then shared by the tests of this file. The
// returned reference stays valid because the object is a local static, and it is const, so no test
// can alter it for the next one.
const Registries& Fixture() {
    static const OrdersRegistries fixture;
    return fixture.registries;
}

// An answer of IOrders: the body's element wraps what is given.
std::string Answer(const std::string& wrapped) {
    // The raw string must open with the XML declaration, since a parser accepts one only at the
    // very start of the text. The prefixes i, c and o are declared on the envelope, so the wrapped
    // text may use them freely. No default namespace is declared, so an unprefixed wrapped element
    // is in no namespace unless it carries its own xmlns. The header holds an element in urn:any,
    // which must not disturb reading although no contract has that namespace.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"
    xmlns:i="http://www.w3.org/2001/XMLSchema-instance"
    xmlns:c="http://schemas.datacontract.org/2004/07/Test.Common"
    xmlns:o="http://schemas.datacontract.org/2004/07/Test.Orders">
  <soap:Header><Trace xmlns="urn:any">1</Trace></soap:Header>
  <soap:Body>)" +
           wrapped +
           R"(</soap:Body>
</soap:Envelope>)";
}

// Looks the port up by name and reads the answer as that operation's. It catches nothing, so
// ESoapFault and the refusals reach the test that expects them.
SoapResponse Read(std::string_view port, std::string_view operation, const std::string& answer) {
    return ReadResponse(Fixture(), Orders().Port(port), operation, answer);
}

// The reference points into the record that the value holds, so the value must outlive it.
// std::get throws when the value holds another alternative, but the pointer itself is not checked:
// an item or member that may be nil has to be tested with HoldsNoValue instead of being passed
// here.
const TRemotable& RecordIn(const Value& value) {
    return *std::get<RecordPtr>(value);
}

TEST(Answers, TheResultIsCreatedByItsDeclaredTypeWithExactlyThePresentMembersSpecified) {
    // The answer claims the type c:Entity for the result, yet the record must come out as the type
    // that Place declares. The element o:Unknown is skipped together with its child, because it
    // stands in a namespace where contracts are registered.
    const SoapResponse response = Read("IOrders", "Place", Answer(R"(
    <PlaceResponse xmlns="http://tempuri.org/">
      <PlaceResult i:type="c:Entity">
        <c:Id>5</c:Id>
        <o:Id>9</o:Id>
        <o:Accepted> true </o:Accepted>
        <o:Unknown><o:Deep>skipped</o:Deep></o:Unknown>
        <o:Order i:nil="true"/>
        <o:Issued>2024-01-01T10:00:00.50Z</o:Issued>
      </PlaceResult>
    </PlaceResponse>)"));
    const TRemotable& receipt = RecordIn(response.result);
    // Addresses are compared, so the record must refer to the very type object that RecordOf finds
    // and not to an equal copy.
    EXPECT_EQ(&receipt.Type(), &RecordOf("Receipt2"));
    // Id is the base contract's, in its namespace; the one in the derived namespace is no member.
    EXPECT_EQ(std::get<std::int64_t>(receipt.Get("Id")), 5);
    // The element holds " true " with a space on both sides. They do not belong to the value, as
    // XML Schema collapses white space around a boolean.
    EXPECT_TRUE(std::get<bool>(receipt.Get("Accepted")));
    // Order came with nil, so it is specified and holds no value. Notes, checked below, did not
    // come at all and is not specified. The two states must stay apart, or writing the record
    // again would drop the nil element.
    EXPECT_TRUE(receipt.IsSpecified("Order"));
    EXPECT_TRUE(HoldsNoValue(receipt.Get("Order")));
    // The date-time gives back its text as it came: the fraction .50 is not shortened to .5 and
    // the Z is not turned into an offset.
    EXPECT_EQ(std::get<TXSDateTime>(receipt.Get("Issued")).Text(), "2024-01-01T10:00:00.50Z");
    EXPECT_FALSE(receipt.IsSpecified("Notes"));
    EXPECT_TRUE(response.outParameters.empty());
}

TEST(Answers, ListsAndNestedRecordsInDocumentOrder) {
    // Notes holds its strings in the serialization arrays namespace, while Lines holds records in
    // the orders namespace. Lines has four child elements: a Line with content, a nil Line, an
    // undeclared Other and another Line.
    const SoapResponse response = Read("IOrders", "Place", Answer(R"(
    <PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Order>
      <c:Notes><s:string xmlns:s="http://schemas.microsoft.com/2003/10/Serialization/Arrays">b</s:string><s:string xmlns:s="http://schemas.microsoft.com/2003/10/Serialization/Arrays">a</s:string></c:Notes>
      <o:Lines>
        <o:Line><o:Product>um</o:Product><o:Count i:nil="true"/><o:Parts/></o:Line>
        <o:Line i:nil="true"/>
        <o:Other/>
        <o:Line><o:Quantity>2</o:Quantity></o:Line>
      </o:Lines>
    </o:Order></PlaceResult></PlaceResponse>)"));
    const TRemotable& order = RecordIn(RecordIn(response.result).Get("Order"));
    const auto& notes = std::get<List>(order.Get("Notes"));
    ASSERT_EQ(notes.Count(), 2u);
    // The text gives b before a, so a list that was sorted or filled from the back would show
    // here.
    EXPECT_EQ(std::get<std::string>(notes[0]), "b");
    const auto& lines = std::get<List>(order.Get("Lines"));
    // Three items come from four elements. Other is skipped and takes no index, while the nil Line
    // counts as an item, so the Line with Quantity 2 is lines[2]. The ASSERT stops the test before
    // the indexing below could go past the end.
    ASSERT_EQ(lines.Count(), 3u);
    const TRemotable& first = RecordIn(lines[0]);
    EXPECT_EQ(std::get<std::string>(first.Get("Product")), "um");
    EXPECT_TRUE(first.IsSpecified("Count"));
    EXPECT_TRUE(HoldsNoValue(first.Get("Count")));
    EXPECT_TRUE(first.IsSpecified("Parts"));  // present without items: specified and empty
    EXPECT_EQ(std::get<List>(first.Get("Parts")).Count(), 0u);
    EXPECT_FALSE(first.IsSpecified("Quantity"));
    // A nil item keeps its place as an item without a value. Dropping it would move the later Line
    // from index 2 to 1.
    EXPECT_TRUE(HoldsNoValue(lines[1]));
    EXPECT_EQ(std::get<std::int16_t>(RecordIn(lines[2]).Get("Quantity")), 2);
    EXPECT_FALSE(order.IsSpecified("Customer"));
}

TEST(Answers, ResultOutParametersAndTheDefaultReturnName) {
    // The result is kept apart from the out parameters: of the three elements in the answer,
    // SwapResult becomes the result and left and right make the two named pairs, in that order.
    const SoapResponse swap = Read("IOrders", "Swap", Answer(R"(
    <SwapResponse xmlns="http://tempuri.org/"><SwapResult>r</SwapResult><left>L</left>
    <right>R&#xD;</right></SwapResponse>)"));
    EXPECT_EQ(std::get<std::string>(swap.result), "r");
    ASSERT_EQ(swap.outParameters.size(), 2u);
    EXPECT_EQ(swap.outParameters[0].first, "left");
    // The carriage return is sent as a character reference. A bare one in the text would be turned
    // into a line feed by the XML parser, so only the reference can bring "\r" through.
    EXPECT_EQ(std::get<std::string>(swap.outParameters[1].second), "R\r");
    // ILatin has no method information: the result is "EchoResult", an alias read as its text.
    const SoapResponse echo = ReadResponse(
        Fixture(), Orders().Port("ILatin"), "Echo",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><s:Envelope "
        "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><EchoResponse "
        "xmlns=\"urn:test:plain\"><EchoResult>Pre\xE7o &#8364;</EchoResult></EchoResponse>"
        "</s:Body></s:Envelope>");
    // The byte E7 is ç in ISO-8859-1, as the declaration says. The euro sign has no place in that
    // encoding and comes as the reference 8364. Both must come back in the same encoding as the
    // literal here, whatever the answer was sent in.
    EXPECT_EQ(std::get<std::string>(echo.result), "Preço €");
}

TEST(Answers, UnqualifiedResultWithItsItemsInNoNamespace) {
    // The wrapper executeResponse is qualified, while return, fields, key and value are in no
    // namespace, and all of them must still be found. The message has no XML declaration, so the
    // line break at its start is allowed.
    const SoapResponse response = ReadResponse(Fixture(), Orders().Port("IFields"), "execute", R"(
      <s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>
        <p:executeResponse xmlns:p="urn:test:plain">
          <return><fields><key>a</key><value>1</value></fields><fields><key>b</key></fields></return>
        </p:executeResponse></s:Body></s:Envelope>)");
    const auto& fields = std::get<List>(response.result);
    ASSERT_EQ(fields.Count(), 2u);
    EXPECT_EQ(std::get<std::string>(RecordIn(fields[1]).Get("key")), "b");
    // The second item has a key and no value element, so the member stays unspecified and does not
    // take over the value 1 of the item before it.
    EXPECT_FALSE(RecordIn(fields[1]).IsSpecified("value"));
}

TEST(Answers, AFaultIsAnErrorNeverAnEmptySuccess) {
    // The exception is caught by hand because its fields are checked as well as its type. FAIL is
    // reached only when Read returns normally, and an exception of another type leaves the test
    // and fails it.
    try {
        Read("IOrders", "Place", Answer(R"(
        <soap:Fault><faultcode>soap:Client</faultcode><faultstring>Token inválido</faultstring>
        <detail><e:Erro xmlns:e="urn:e">TOKEN_EXPIRADO</e:Erro></detail></soap:Fault>)"));
        FAIL() << "a Fault was read as an answer";
    } catch (const ESoapFault& fault) {
        // The code keeps the prefix it was sent with. The detail is the text inside the nested
        // element, without that element's name, and what() joins code and text into one line.
        EXPECT_EQ(fault.Code(), "soap:Client");
        EXPECT_EQ(fault.Text(), "Token inválido");
        EXPECT_EQ(fault.Detail(), "TOKEN_EXPIRADO");
        EXPECT_STREQ(fault.what(), "SOAP fault soap:Client: Token inválido");
    }
}

// One refused answer. The operation is always looked up on IOrders, and the error is the complete
// message, so a change of wording in the reader has to be made in the rows too.
struct BadAnswerCase {
    const char* name;
    const char* operation;
    const char*
        answer;  // the body's content, or the whole message when it starts with '<?' or '<s:'
    const char* error;
};

// GoogleTest finds this overload through the namespace of BadAnswerCase, so both must stay in the
// same one. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadAnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class BadAnswer : public ::testing::TestWithParam<BadAnswerCase> {};

TEST_P(BadAnswer, IsRefusedNamingWhereItWentWrong) {
    const std::string given = GetParam().answer;
    // Rows that test the envelope itself must not be wrapped, or they would gain the envelope and
    // body whose absence they test. A row counts as whole only by its first characters: a complete
    // message that begins with a space or with another prefix would be wrapped in a second
    // envelope.
    const bool whole = given.starts_with("<?") || given.starts_with("<s:");
    const std::string answer = whole ? given : Answer(given);
    // The message is compared in full, including the path to the value. In
    // PlaceResult.Order.Lines[0].Quantity the index counts from zero.
    EXPECT_EQ(ErrorOf([&] { Read("IOrders", GetParam().operation, answer); }), GetParam().error);
}

// clang-format off
const BadAnswerCase kBadAnswers[] = {
    {"ShortOverflow", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Order><o:Lines><o:Line><o:Quantity>40000</o:Quantity></o:Line></o:Lines></o:Order></PlaceResult></PlaceResponse>)",
     "PlaceResult.Order.Lines[0].Quantity: \"40000\" is not an xs:short: beyond its range"},
    {"LongOverflow", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><c:Id>9223372036854775808</c:Id></PlaceResult></PlaceResponse>)",
     "PlaceResult.Id: \"9223372036854775808\" is not an xs:long: beyond its range"},
    {"UnknownEnumerationValue", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Order><o:Priority>urgente</o:Priority></o:Order></PlaceResult></PlaceResponse>)",
     "PlaceResult.Order.Priority: \"urgente\" is no value of the enumeration Priority"},
    {"MemberTwice", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Accepted>true</o:Accepted><o:Accepted>false</o:Accepted></PlaceResult></PlaceResponse>)",
     "PlaceResult.Accepted appears twice"},
    {"ElementsWhereAValueIsExpected", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Accepted><o:x/></o:Accepted></PlaceResult></PlaceResponse>)",
     "PlaceResult.Accepted holds elements where a value is expected"},
    {"BadDateTime", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Issued>2024-02-30T00:00:00</o:Issued></PlaceResult></PlaceResponse>)",
     "PlaceResult.Issued: \"2024-02-30T00:00:00\" is not an xs:dateTime: the day is outside its month"},
    {"VariantOfNoSchemaType", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Order><o:Extra i:type="o:Line">1</o:Extra></o:Order></PlaceResult></PlaceResponse>)",
     "PlaceResult.Order.Extra: xsi:type o:Line is no scalar of XML Schema"},
    {"VariantOfItsOwnType", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Order><o:Extra xmlns:x="http://www.w3.org/2001/XMLSchema" i:type="x:anyType">1</o:Extra></o:Order></PlaceResult></PlaceResponse>)",
     "PlaceResult.Order.Extra: a variant holds scalars only"},
    // The result is required though Place's information marks it optional: a peer writes it,
    // nil when it has none. A result or a member in a namespace of no contract is refused
    // (the peer has moved its names), never read as one that is absent.
    {"NoResult", "Place", R"(<PlaceResponse xmlns="http://tempuri.org/"/>)",
     "the answer of Place has no element PlaceResult in the namespace http://tempuri.org/"},
    {"NoResultOfAnOperationWithoutFlags", "Count", R"(<CountResponse xmlns="http://tempuri.org/"/>)",
     "the answer of Count has no element CountResult in the namespace http://tempuri.org/"},
    {"ResultInAnotherNamespace", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult xmlns="http://tempuri.org/v2"><o:Accepted>true</o:Accepted></PlaceResult></PlaceResponse>)",
     "the answer of Place has no element PlaceResult in the namespace http://tempuri.org/; it holds PlaceResult in the namespace http://tempuri.org/v2"},
    {"ResultInNoNamespace", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult xmlns=""/></PlaceResponse>)",
     "the answer of Place has no element PlaceResult in the namespace http://tempuri.org/; it holds PlaceResult in no namespace"},
    {"AnswerElementInAForeignNamespace", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult/><t:Trace xmlns:t="urn:trace"/></PlaceResponse>)",
     "the answer of Place holds Trace in the namespace urn:trace, a namespace in which no contract is registered"},
    {"MemberInAMovedNamespace", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><v:Accepted xmlns:v="http://schemas.datacontract.org/2024/01/Test.Orders">true</v:Accepted></PlaceResult></PlaceResponse>)",
     "PlaceResult holds Accepted in the namespace http://schemas.datacontract.org/2024/01/Test.Orders, a namespace in which no contract is registered; it expects Accepted in the namespace http://schemas.datacontract.org/2004/07/Test.Orders"},
    {"MemberInTheServiceNamespace", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><Accepted>true</Accepted></PlaceResult></PlaceResponse>)",
     "PlaceResult holds Accepted in the namespace http://tempuri.org/, a namespace in which no contract is registered; it expects Accepted in the namespace http://schemas.datacontract.org/2004/07/Test.Orders"},
    {"UndeclaredElementInAForeignNamespace", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Accepted>true</o:Accepted><z:Novo xmlns:z="urn:z"/></PlaceResult></PlaceResponse>)",
     "PlaceResult holds Novo in the namespace urn:z, a namespace in which no contract is registered"},
    {"ListItemsInAMovedNamespace", "Place",
     R"(<PlaceResponse xmlns="http://tempuri.org/"><PlaceResult><o:Order><o:Lines><Line xmlns="urn:moved"><Quantity>1</Quantity></Line></o:Lines></o:Order></PlaceResult></PlaceResponse>)",
     "PlaceResult.Order.Lines holds Line in the namespace urn:moved, a namespace in which no contract is registered; it expects Line in the namespace http://schemas.datacontract.org/2004/07/Test.Orders"},
    {"NoEnvelope", "Place", "<?xml version=\"1.0\"?><PlaceResponse/>",
     "the answer of Place is no SOAP 1.1 envelope"},
    {"NoBody", "Place",
     R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Header/></s:Envelope>)",
     "the answer of Place has no SOAP body"},
    {"EmptyBody", "Place",
     R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body> </s:Body></s:Envelope>)",
     "the answer of Place has an empty SOAP body"},
    {"SoapTwelveEnvelope", "Place",
     R"(<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope"><s:Body/></s:Envelope>)",
     "the answer of Place is no SOAP 1.1 envelope"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, BadAnswer, ::testing::ValuesIn(kBadAnswers),
                         RowName<BadAnswerCase>);

// The fragment is the element as it came: its comments, texts and attributes escaped again, and
// the namespaces its names use declared on it where they were declared around it.
TEST(Answers, AnXmlFragmentIsKeptWithTheNamespacesDeclaredAroundIt) {
    // The Dataset element declares a default namespace, xs and d around the fragment. The inner
    // d:x binds d again to urn:other, which must hold for that element alone.
    const RecordPtr dataset = ReadElement(Fixture(), RecordOf("Dataset"), R"(
      <Dataset xmlns="urn:test:plain" xmlns:xs="http://www.w3.org/2001/XMLSchema"
          xmlns:d="urn:d"><xs:schema id="a &amp; b" d:mark="&#38;&quot;"><!--note-->
        <xs:element>1 &lt; 2&#13;</xs:element><d:x xmlns:d="urn:other"/></xs:schema></Dataset>)");
    // Only xs and d are added to the schema element, since no name in the fragment uses the
    // default namespace. The reference 38 comes back as &amp;amp; because it stands for the same
    // character, and 13 stays a reference, as a bare carriage return would be read as a line feed
    // the next time. The line break and spaces after the note are kept too.
    EXPECT_EQ(std::get<XmlFragment>(dataset->Get("schema")).Text(),
              R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:d="urn:d" )"
              R"(id="a &amp; b" d:mark="&amp;&quot;"><!--note-->)"
              "\n        "
              R"(<xs:element>1 &lt; 2&#13;</xs:element><d:x xmlns:d="urn:other"/></xs:schema>)");
}

// Write, read back, write again: the same text, and the same specified marks on every level.
void ExpectRoundTrip(const TRemotable& written) {
    // The same root name serves records of any type, Dataset and Upload included, because
    // ReadElement is told the type to create and does not have to derive it from the name.
    const QName element{kOrders, "Order"};
    const std::string first = WriteElement(Fixture(), written, element);
    const RecordPtr read = ReadElement(Fixture(), written.Type(), first);
    // Comparing the two texts covers nested records and lists without walking through them. It
    // cannot show a change that the first write already made, so tests that care about a value
    // check it themselves.
    EXPECT_EQ(WriteElement(Fixture(), *read, element), first);
    // The marks are compared directly for the members of the outer record; those of nested records
    // are covered by the text.
    for (const MemberInfo& member : written.Type().members())
        EXPECT_EQ(read->IsSpecified(member), written.IsSpecified(member)) << member.name;
}

TEST(RoundTrip, AnEmptyRecordStaysEmpty) {
    // With no member set, reading must not mark any as specified, not even those that have a
    // default value.
    ExpectRoundTrip(TRemotable(RecordOf("Order2")));
}

TEST(RoundTrip, AFilledRecordWithNilScalarsVariantsAndLists) {
    TRemotable order(RecordOf("Order2"));
    order.Set("Id", std::int64_t{-7});
    // Leading and trailing spaces, a tab and a CR LF pair have to survive. Unless the carriage
    // return is written as a reference, the parser would hand back a single line feed.
    order.Set("Customer", std::string("  two spaces, a\ttab, a\r\nline end  "));
    // A leap day, seven digits of fraction and +14:00, the largest offset that xs:dateTime allows.
    order.Set("Placed", TXSDateTime::Parse("2024-02-29T23:59:59.9999999+14:00"));
    order.Set("Total", TXSDecimal("0.00000000000000000000000000010"));
    order.Set("Extra", Variant(Variant::Scalar(1e-300)));
    List lines(ListOf("ArrayOfLine"));
    auto line = std::make_unique<TRemotable>(RecordOf("Line2"));
    line->Set("Count", Value());  // nillable int without a value
    // Negative zero equals zero when compared as a number, so the loss of its sign between the two
    // writes would show only in the text.
    line->Set("Weight", -0.0);
    line->Set("Gift", true);
    // The list takes over the record and leaves line empty, so its members have to be set before
    // this step.
    lines.Add(std::move(line));
    // An empty pointer is an item without a value. The list therefore has two items, and the
    // second must not be passed to RecordIn.
    lines.Add(RecordPtr());
    order.Set("Lines", std::move(lines));
    ExpectRoundTrip(order);
    // Read once more, because ExpectRoundTrip keeps its own copy to itself and the values below
    // have to be compared with the ones set above.
    const RecordPtr read =
        ReadElement(Fixture(), order.Type(), WriteElement(Fixture(), order, {kOrders, "Order"}));
    EXPECT_EQ(std::get<std::string>(read->Get("Customer")),
              std::get<std::string>(order.Get("Customer")));
    const TRemotable& readLine = RecordIn(std::get<List>(read->Get("Lines"))[0]);
    // Count was set to no value, which differs from never being set: it must come back specified
    // and still hold nothing.
    EXPECT_TRUE(readLine.IsSpecified("Count"));
    EXPECT_TRUE(HoldsNoValue(readLine.Get("Count")));
}

TEST(RoundTrip, FragmentsByteListsVariantArraysAndUnboundedLists) {
    TRemotable dataset(RecordOf("Dataset"));
    // The fragment declares xs itself, so it can be placed in any document without relying on
    // declarations around it.
    dataset.Set("schema",
                XmlFragment("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                            "id=\"NewDataSet\"><xs:element name=\"Table\"/></xs:schema>"));
    ExpectRoundTrip(dataset);
    TRemotable upload(RecordOf("Upload"));
    // Both ends of the byte range are used: a zero would cut off a text that ends at the first
    // zero byte, and values above 127 would change if bytes were taken as signed.
    upload.Set("Content", ByteList({0, 1, 2, 253, 254, 255}));
    ExpectRoundTrip(upload);
    TRemotable order(RecordOf("Order2"));
    // The items are a byte, a string and a boolean, so no single item type could describe the
    // array. The 7 is spelled as std::uint8_t because a plain 7 would be an int.
    order.Set("Extra", Variant(Variant::Array{std::uint8_t{7}, std::string("x"), false}));
    ExpectRoundTrip(order);
    TRemotable request(RecordOf("Request"));
    List fields(ListOf("Fields"));
    // Three items show a reader that keeps only the first or the last. A new record is made in
    // each turn, since Add takes the previous one over, and value stays unset in all of them.
    for (const char* key : {"a", "b", "c"}) {
        auto field = std::make_unique<TRemotable>(RecordOf("Field"));
        field->Set("key", std::string(key));
        fields.Add(std::move(field));
    }
    request.Set("fields", std::move(fields));
    ExpectRoundTrip(request);
}

}  // namespace
}  // namespace soap::testing
