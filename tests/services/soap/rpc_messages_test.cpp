// rpc/encoded messages: a request written by the SOAP 1.1 encoding rules, compared with an
// envelope written by hand; answers read with their multi-reference values resolved; and the
// answers whose references are hostile (cycles, dangling or outside references, values that
// multiply or nest without end, partial arrays), each refused naming where it stands.
#include <gtest/gtest.h>

#include "canonical_xml.h"
#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "soap_test_support.h"

namespace soap::testing {
namespace {

// Built at the first call and kept until the program ends, so the tests of this file share one
// filled set of registries. They can share it because it is handed out as const.
const Registries& Fixture() {
    static const OrdersRegistries fixture;
    return fixture.registries;
}

TEST(RpcMessages, ARequestIsWrittenByTheEncodingRules) {
    std::vector<Value> arguments;
    // Arguments stand in the order of the operation's parameters. The second is a variant array
    // whose items have different types, a short and a string, so the element types cannot be taken
    // from the array as a whole.
    arguments.emplace_back(FilledOrder());
    arguments.emplace_back(Variant(Variant::Array{std::int16_t{1}, std::string("a")}));
    const SoapRequest request = FormRequest(Fixture(), Orders().Port("IRpc"), "Store", arguments);
    EXPECT_EQ(request.soapAction, "urn:rpc#Store");
    // Both sides are canonicalised, so a different prefix or a namespace declared elsewhere does
    // not fail the test.
    EXPECT_EQ(Canonical(request.envelope), Canonical(Golden("store_rpc.xml")));
}

// An answer of Store: the body's first element wraps the accessors, and the multi-reference
// values that follow it.
std::string Answer(const std::string& accessors, const std::string& values = {}) {
    // The prefixes are declared on the envelope so that accessors and values can both use them.
    // The values come after the closing tag of the wrapper and are its siblings in the body, where
    // references by id have to find them.
    return R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"
        xmlns:xsd="http://www.w3.org/2001/XMLSchema"
        xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
        xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/"
        xmlns:o="http://schemas.datacontract.org/2004/07/Test.Orders"><SOAP-ENV:Body>
      <p:StoreResponse xmlns:p="urn:test:plain"
          SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)" +
           accessors + "</p:StoreResponse>" + values + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Reads the answer as one of IRpc's Store. The default limits serve the ordinary tests; the
// hostile rows pass tighter ones where the limit itself is under test.
SoapResponse ReadStore(const std::string& answer, const ReadLimits& limits = {}) {
    return ReadResponse(Fixture(), Orders().Port("IRpc"), "Store", answer, limits);
}

// The value must hold a record that is not null: another kind makes std::get throw, and a nil item
// has no record to refer to. The reference points into the response, which has to outlive it.
const TRemotable& RecordIn(const Value& value) {
    return *std::get<RecordPtr>(value);
}

TEST(RpcMessages, TheResultIsTheFirstAccessorAndTheOthersAreFoundByName) {
    // The answer lists count before extra, while the results below are expected with extra first.
    // That order can therefore not come from the message: the accessors after the first are
    // matched by name.
    const SoapResponse response = ReadStore(Answer(R"(
        <return xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="o:Line[1]">
          <Line xsi:type="o:Line"><Quantity xsi:type="xsd:short">3</Quantity>
            <o:Product>qualified anyway</o:Product><Unknown>skipped</Unknown></Line>
        </return>
        <count xsi:type="xsd:int">1</count>
        <extra xsi:type="xsd:int">5</extra>)"));
    const auto& lines = std::get<List>(response.result);
    // Stops the test here if the list has another length, since the lines below index into it.
    ASSERT_EQ(lines.Count(), 1u);
    EXPECT_EQ(std::get<std::int16_t>(RecordIn(lines[0]).Get("Quantity")), 3);
    // Product is read although it is namespace-qualified and its neighbour Quantity is not, and
    // the element Unknown between them and the end is passed over without an error.
    EXPECT_EQ(std::get<std::string>(RecordIn(lines[0]).Get("Product")), "qualified anyway");
    ASSERT_EQ(response.outParameters.size(), 2u);
    EXPECT_EQ(response.outParameters[0].first, "extra");
    // The parameter extra holds a variant, so xsi:type decides what is inside: xsd:int becomes a
    // 32-bit integer. count has a fixed type and is read as a plain integer.
    EXPECT_EQ(std::get<Variant>(response.outParameters[0].second),
              Variant(Variant::Scalar(std::int32_t{5})));
    EXPECT_EQ(std::get<std::int32_t>(response.outParameters[1].second), 1);
}

// Each use of a shared value reads a copy of it; a value may stand inside the wrapper or after
// it; a variant array and its items may be references too.
TEST(RpcMessages, MultiReferenceValuesAreReadWhereTheyAreUsed) {
    // The references form a small graph: return leads to lines, which uses line twice and ends
    // with a nil item; line leads to two and parts; extra leads to its own array, whose first item
    // is two again. Several of them point forward to elements that come later in the body.
    const SoapResponse response = ReadStore(Answer(R"(<return href="#lines"/>
        <extra href="#extra"/>)",
                                                   R"(
      <multiRef id="lines" xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="o:Line[3]">
        <item href="#line"/><item href="#line"/><item xsi:nil="true"/></multiRef>
      <multiRef id="line" xsi:type="o:Line"><Quantity href="#two"/><Parts href="#parts"/></multiRef>
      <multiRef id="parts" xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="o:Line[1]">
        <item><Product>peça</Product></item></multiRef>
      <multiRef id="two" xsi:type="xsd:short">2</multiRef>
      <multiRef id="extra" xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="xsd:anyType[2]">
        <item href="#two"/><item xsi:type="xsd:boolean">false</item></multiRef>)"));
    const auto& lines = std::get<List>(response.result);
    ASSERT_EQ(lines.Count(), 3u);
    // Covers the two items that refer to the same line. The third is nil, holds no record and is
    // checked separately.
    for (std::size_t i = 0; i < 2; ++i) {
        const TRemotable& line = RecordIn(lines[i]);
        EXPECT_EQ(std::get<std::int16_t>(line.Get("Quantity")), 2);
        const auto& parts = std::get<List>(line.Get("Parts"));
        ASSERT_EQ(parts.Count(), 1u);
        EXPECT_EQ(std::get<std::string>(RecordIn(parts[0]).Get("Product")), "peça");
    }
    // Equal content but separate objects, so changing one line after reading leaves the other as
    // it was.
    EXPECT_NE(&RecordIn(lines[0]), &RecordIn(lines[1]));
    EXPECT_TRUE(HoldsNoValue(lines[2]));
    // The element two was read above as the member Quantity. Here nothing but its own xsi:type
    // tells the type, so the variant receives a 16-bit 2.
    EXPECT_EQ(std::get<Variant>(response.outParameters[0].second),
              Variant(Variant::Array{std::int16_t{2}, false}));
    EXPECT_TRUE(HoldsNoValue(response.outParameters[1].second));  // count is not there
}

// Lines whose parts are the next level's line, used twice at every level: a few hundred bytes
// that would read as 2^levels lines.
std::string Doubling(int levels) {
    std::string values;
    for (int i = 0; i < levels; ++i) {
        // Level i refers twice to level i + 1. With two levels, l0 uses l1 twice and l1 uses l2
        // twice, so l2 is read four times from three elements.
        const std::string next = "#l" + std::to_string(i + 1);
        values += "<multiRef id=\"l" + std::to_string(i) + "\"><Parts><item href=\"" + next +
                  "\"/><item href=\"" + next + "\"/></Parts></multiRef>";
    }
    // Closes the last level with a plain line. Without it the deepest references would dangle, and
    // the row would be refused for that instead of for its size.
    return values + "<multiRef id=\"l" + std::to_string(levels) +
           "\"><Quantity>1</Quantity></multiRef>";
}

// Lines that each hold the next as their part, levels deep.
std::string Chain(int levels) {
    std::string values;
    for (int i = 0; i < levels; ++i)
        values += "<multiRef id=\"l" + std::to_string(i) + "\"><Parts><item href=\"#l" +
                  std::to_string(i + 1) + "\"/></Parts></multiRef>";
    // The last line is empty and ends the chain. No line refers back to an earlier one, so depth
    // is the one thing a reader can object to.
    return values + "<multiRef id=\"l" + std::to_string(levels) + "\"/>";
}

struct HostileCase {
    const char* name;
    std::string answer;
    ReadLimits limits;
    const char* error;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

// The byte limit falls back to the reader's own default, so a row about the number of values
// leaves the limit on text unchanged.
ReadLimits Limits(std::size_t maxValues, std::size_t maxBytes = ReadLimits().maxBytes) {
    ReadLimits limits;
    limits.maxValues = maxValues;
    limits.maxBytes = maxBytes;
    return limits;
}

class HostileReferences : public ::testing::TestWithParam<HostileCase> {};

// An error that starts with "..." is the end of the message: its path is a long one.
TEST_P(HostileReferences, AreRefusedNamingWhereTheyStand) {
    // GetParam is a static member, so the lambda can call it without capturing the test object.
    const std::string error = ErrorOf([] { ReadStore(GetParam().answer, GetParam().limits); });
    const std::string_view expected = GetParam().error;
    // The three dots are cut off before comparing. "....Parts: ..." thus leaves ".Parts: ...",
    // which must close the message. The whole error is printed on failure, since the expectation
    // shows just its end.
    if (expected.starts_with("..."))
        EXPECT_TRUE(error.ends_with(expected.substr(3))) << error;
    else
        EXPECT_EQ(error, expected);
}

// Must stand before the table: objects in one source file are initialised in the order of their
// definition, and the rows copy this text while the table is being built.
const std::string kOneLine = "<return><item href=\"#l0\"/></return>";

// The limits are chosen so that a given rule trips. Doubling(12) is thirteen elements that would
// read as 8191 lines, far over 1000 values. The shared text has 400 bytes: two uses make 800, the
// third makes 1200 and passes 1100, hence the error at return[2]. Chain(300) keeps the default
// limits and is stopped by depth. In ACycle the path ends at return[0].Parts, where the list is
// entered for the second time.
const HostileCase kHostileCases[] = {
    {"ACycle",
     Answer("<return href=\"#lines\"/>",
            "<multiRef id=\"lines\"><item href=\"#line\"/></multiRef>"
            "<multiRef id=\"line\"><Parts href=\"#lines\"/></multiRef>"),
     {},
     "return[0].Parts: the reference #lines leads back into a "
     "value it is part of"},
    {"AValueThatHoldsItself",
     Answer(kOneLine, "<multiRef id=\"l0\"><Parts><item href=\"#l0\"/></Parts></multiRef>"),
     {},
     "return[0].Parts[0]: the reference #l0 leads back into a "
     "value it is part of"},
    {"ADanglingReference",
     Answer("<return href=\"#nowhere\"/>"),
     {},
     "return: the reference #nowhere names no element"},
    {"AReferenceOutsideTheMessage",
     Answer("<return href=\"http://peer.example/lines.xml\"/>"),
     {},
     "return: the reference http://peer.example/lines.xml "
     "points outside the message"},
    {"AnIdGivenTwice",
     Answer(kOneLine, "<multiRef id=\"l0\"/><multiRef id=\"l0\"/>"),
     {},
     "the answer gives the id l0 to two elements"},
    {"ValuesThatMultiply", Answer(kOneLine, Doubling(12)), Limits(1000),
     "...: the answer holds more than 1000 values once its references are followed"},
    {"TextThatMultiplies",
     Answer("<return><item><Product href=\"#t\"/></item><item><Product href=\"#t\"/></item>"
            "<item><Product href=\"#t\"/></item></return>",
            "<multiRef id=\"t\">" + std::string(400, 'x') + "</multiRef>"),
     Limits(1000, 1100),
     "return[2].Product: the answer holds more than 1100 bytes "
     "of text once its references are followed"},
    {"ValuesThatNestWithoutEnd",
     Answer(kOneLine, Chain(300)),
     {},
     "....Parts: its values nest deeper than 128 levels"},
    {"APartialArray",
     Answer("<return SOAP-ENC:offset=\"[2]\"><item/></return>"),
     {},
     "return[0]: a partially transmitted array is not read"},
    {"NoResultAccessor", Answer(""), {}, "the answer of Store has no result accessor"},
};

// GoogleTest accepts letters, digits and underscores in these names and wants them unique, so a
// new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Cases, HostileReferences, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace soap::testing
