// The four ports' operations on the wire: a request formed for each of the 188 operations, with
// its SOAPAction and its parameters in order, and an answer read under its answer name; golden
// envelopes, written by hand, for the edge cases; and the answers' edge cases read back.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>

#include "canonical_xml.h"
#include "schema_validation.h"
#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "services/soap/remotable.h"
#include "shipper_support.h"
#include "soap_test_support.h"

namespace soap::shipper {
namespace {

using soap::testing::Canonical;
using soap::testing::ErrorOf;
using soap::testing::Golden;

// Used both as the namespace of the wrapper and parameter elements and as the start of the
// SOAPAction. The slash at its end matters there, since the port's name is joined on directly.
constexpr const char* kService = "http://tempuri.org/";

// A value of the type that every operation can send: a new record, an empty list, a few bytes,
// a holder with a value, the initial value of the rest.
Value Sample(const TypeInfo& type) {
    // The kind is checked before the cast, here and for lists, because static_cast would not
    // notice a wrong type.
    if (type.kind() == TypeInfo::Kind::Record)
        return std::make_unique<TRemotable>(static_cast<const RecordType&>(type));
    // Only byte lists get content. Other lists fall through to the initial value at the end, as do
    // strings, ints, booleans and enumerations.
    if (type.kind() == TypeInfo::Kind::List && static_cast<const ListType&>(type).IsByteList())
        return ByteList({1, 2, 3});
    // Scalar types are told apart by address, which works because Scalar gives the same object
    // that the parameters point to.
    if (&type == &Scalar(ScalarKind::DateTime))
        return TXSDateTime::Parse("2024-03-05T14:30:00Z");
    // A decimal without a value is refused where the parameter is neither optional nor nillable,
    // as a test below shows, so a real number is needed to send it in every operation.
    if (&type == &Scalar(ScalarKind::Decimal))
        return TXSDecimal("1.5");
    return InitialValue(type);
}

// Gives "{namespace}name", or "{}name" for a node in no namespace, so that an element which lost
// its namespace does not compare equal. The casts are needed because libxml2 strings are made of
// unsigned char.
std::string Name(const xmlNode* node) {
    return std::string("{") + (node->ns ? reinterpret_cast<const char*>(node->ns->href) : "") +
           "}" + reinterpret_cast<const char*>(node->name);
}

std::vector<const xmlNode*> Children(const xmlNode* parent) {
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        // Text between the elements, such as line breaks, and comments are nodes as well and would
        // shift the positions. Document order is kept, and the check of the parameters' order
        // rests on it.
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    }
    return children;
}

// The body's element and the names of its children.
std::pair<std::string, std::vector<std::string>> BodyOf(const std::string& envelope) {
    // The nodes belong to the document, which is freed when this function returns; the names are
    // therefore copied into strings and no node pointer leaves.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(envelope.data(), static_cast<int>(envelope.size()), nullptr, nullptr,
                      XML_PARSE_NONET),
        xmlFreeDoc);
    // Takes the envelope's first child element as the body, so it suits requests without a header.
    // An envelope or body with no child elements makes at(0) throw rather than read past the end.
    const xmlNode* body = Children(xmlDocGetRootElement(document.get())).at(0);
    const xmlNode* wrapper = Children(body).at(0);
    std::vector<std::string> children;
    for (const xmlNode* child : Children(wrapper))
        children.push_back(Name(child));
    return {Name(wrapper), children};
}

// The result is only the content of the Result element, and it falls into the service namespace
// unless it declares its own, as the Status passed in below does.
std::string Answer(const Operation& operation, const std::string& result) {
    return std::string(
               R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)") +
           "<" + operation.name + "Response xmlns=\"" + kService + "\"><" + operation.name +
           "Result>" + result + "</" + operation.name + "Result></" + operation.name +
           "Response></s:Body></s:Envelope>";
}

TEST(ShipperOperations, EveryOperationFormsItsRequestAndReadsItsAnswer) {
    const std::string zuv = ContractNamespace("ZUV.WebService");
    std::size_t operations = 0;
    std::size_t parameters = 0;
    // The loop runs over the registry, so a newly registered operation is tested without being
    // listed here; only the totals at the end have to be raised.
    for (const auto& port : ShipperRegistries().interfaces.Interfaces()) {
        for (const Operation& operation : port.port->operations()) {
            SCOPED_TRACE(port.port->name() + "." + operation.name);
            std::vector<Value> arguments;
            std::vector<std::string> expected;
            // Arguments are matched to parameters by position, so the values and the expected
            // names are collected in the same pass.
            for (const Parameter& parameter : operation.parameters) {
                arguments.push_back(Sample(*parameter.type));
                expected.push_back(std::string("{") + kService + "}" + parameter.name);
            }
            const SoapRequest request =
                FormRequest(ShipperRegistries(), *port.port, operation.name, arguments);
            EXPECT_EQ(request.soapAction,
                      std::string(kService) + port.port->name() + "/" + operation.name);
            // SchemaErrors gives an empty string when the envelope is valid; otherwise its text
            // shows up in the failure.
            EXPECT_EQ(SchemaErrors(request.envelope), "");
            const auto [wrapper, children] = BodyOf(request.envelope);
            EXPECT_EQ(wrapper, std::string("{") + kService + "}" + operation.name);
            // Comparing whole vectors catches a missing, an extra and a misplaced parameter alike.
            EXPECT_EQ(children, expected);

            // The same small answer serves for every operation because each result type is an
            // envelope with a boolean Status. Objeto is left out, whatever its type is, and has to
            // stay unspecified.
            const SoapResponse response =
                ReadResponse(ShipperRegistries(), *port.port, operation.name,
                             Answer(operation, "<Status xmlns=\"" + zuv + "\">true</Status>"));
            const TRemotable& envelope = *std::get<RecordPtr>(response.result);
            EXPECT_EQ(&envelope.Type(), operation.result);
            EXPECT_TRUE(std::get<bool>(envelope.Get("Status")));
            EXPECT_FALSE(envelope.IsSpecified("Objeto"));
            ++operations;
            parameters += operation.parameters.size();
        }
    }
    // Without these totals the test would also pass with an empty registry, where the loops check
    // nothing.
    EXPECT_EQ(operations, 188u);
    EXPECT_EQ(parameters, 378u);
}

struct GoldenCase {
    const char* name;
    const char* golden;
    const char* port;
    const char* operation;
    // A function rather than a ready vector: the values are built afresh when the test runs, and
    // the contract types they need are not looked up during static initialization.
    std::function<std::vector<Value>()> arguments;
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

// With no texts this is still a list, only an empty one, which is different from a parameter
// without a value.
Value Strings(std::initializer_list<const char*> texts) {
    List list(static_cast<const ListType&>(Contract("ArrayOfstring")));
    for (const char* text : texts)
        list.Add(std::string(text));
    return list;
}

// The fold over the comma pushes from left to right, so the arguments keep their positions. A
// braced vector would copy its elements out of the initializer list; here records and lists are
// moved in.
template <class... Values>
std::vector<Value> Arguments(Values&&... values) {
    std::vector<Value> arguments;
    (arguments.push_back(Value(std::forward<Values>(values))), ...);
    return arguments;
}

const GoldenCase kGoldenCases[] = {
    {"NoParameters", "shipper/no_parameters.xml", "ICargas", "BuscarCargasPorTransportador",
     [] { return std::vector<Value>(); }},
    {"UnregisteredInts", "shipper/unregistered_ints.xml", "INFe", "BuscarCanhotosAvulsos",
     [] { return Arguments(std::int32_t{123}, std::int32_t{0}, std::int32_t{50}); }},
    {"NilDecimal", "shipper/nil_decimal.xml", "ICargas", "AtualizarFaixaTemperatura",
     [] { return Arguments(std::string("FT-01"), std::string(), Value(), TXSDecimal("-18.50")); }},
    {"IntItems", "shipper/int_items.xml", "ICargas", "AgruparCargas",
     [] {
         List protocolos(static_cast<const ListType&>(Contract("ArrayOfint")));
         protocolos.Add(std::int32_t{10});
         // The lowest int, -2147483648, is written as a difference because 2147483648 by itself
         // does not fit into an int.
         protocolos.Add(std::int32_t{-2147483647 - 1});
         return Arguments(std::move(protocolos));
     }},
    {"StringItems", "shipper/string_items.xml", "INFe", "EnvioNFeColeta",
     [] {
         // A list with two items stands next to one with none, so the golden file fixes the form
         // of both.
         return Arguments(std::string("OS-7"), std::string("MSCU1234567"), TXSDecimal("2200.500"),
                          Strings({"L1", "L2"}), Strings({}));
     }},
    {"StreamBodyInBase64", "shipper/stream_body.xml", "INFe", "EnviarStreamImagemCanhoto",
     [] {
         // Eight bytes are two groups of three and a rest of two, so their base64 text is 12
         // characters long and ends in one padding sign.
         return Arguments(ByteList({0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}));
     }},
    {"EnumerationParameter", "shipper/enumeration_parameter.xml", "IMDFe",
     "AtualizarSituacaoMDFeAquaviario",
     [] {
         // The last argument holds no value, which is accepted only where the parameter is
         // optional or nillable. The time has seven fraction digits and an offset, so a loss of
         // either would show against the golden file.
         return Arguments(std::string("35240312345678000190580010000001231000001234"),
                          EnumValue(Enumeration("StatusMDFe"), "EmEncerramento"),
                          std::string("135240000123456"),
                          TXSDateTime::Parse("2024-03-05T14:30:00.1234567-03:00"),
                          std::string("Evento registrado e vinculado a MDF-e"), Value());
     }},
    {"BookingWithAlwaysWrittenMembers", "shipper/booking.xml", "ICargas", "RecebimentoBooking",
     [] { return Arguments(std::make_unique<TRemotable>(Record("Booking"))); }},
};

class ShipperGoldenEnvelope : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ShipperGoldenEnvelope, IsWhatTheWriterForms) {
    const GoldenCase& c = GetParam();
    const std::vector<Value> arguments = c.arguments();
    const SoapRequest request =
        FormRequest(ShipperRegistries(), Port(c.port), c.operation, arguments);
    // Both sides are brought to the canonical form first, which writes names with their full
    // namespace, so the choice of prefixes in the golden file does not matter.
    EXPECT_EQ(Canonical(request.envelope), Canonical(Golden(c.golden)));
    EXPECT_EQ(SchemaErrors(request.envelope), "");
}

INSTANTIATE_TEST_SUITE_P(Shipper, ShipperGoldenEnvelope, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The answers written by hand are the peer's form too.
TEST(ShipperAnswers, TheHandWrittenAnswersValidate) {
    // The tests below read these files as input; checking them against the schema keeps a slip in
    // a file from being taken for the peer's form.
    for (const char* answer :
         {"shipper/answer_two_page_items.xml", "shipper/answer_status_and_message.xml",
          "shipper/answer_nil_payload.xml"})
        EXPECT_EQ(SchemaErrors(Golden(answer)), "") << answer;
}

// The same parameters as AtualizarFaixaTemperatura, not registered: a decimal without a value
// has no form there.
TEST(ShipperOperations, AnUnregisteredDecimalWithoutAValueIsRefused) {
    const std::vector<Value> arguments =
        Arguments(std::string("FT-01"), std::string("Congelados"), Value(), TXSDecimal("-18.50"));
    // The arguments are built before, outside the lambda, so the error can only come from forming
    // the request. It names faixaInicial, the third parameter, where Value() stands.
    EXPECT_EQ(ErrorOf([&] {
                  FormRequest(ShipperRegistries(), Port("ICargas"), "CriarFaixaTemperatura",
                              arguments);
              }),
              "the parameter faixaInicial of CriarFaixaTemperatura holds no value and is neither "
              "optional nor nillable");
}

const TRemotable& RecordIn(const Value& value) {
    return *std::get<RecordPtr>(value);
}

TEST(ShipperAnswers, APageWithTwoItemsAndItsTotal) {
    const SoapResponse response =
        ReadResponse(ShipperRegistries(), Port("ICargas"), "BuscarCargasPendentesIntegracao",
                     Golden("shipper/answer_two_page_items.xml"));
    const TRemotable& envelope = RecordIn(response.result);
    EXPECT_EQ(&envelope.Type(), &Record("RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"));
    EXPECT_EQ(std::get<std::string>(envelope.Get("DataRetorno")), "05/03/2024 10:00:00");
    // The message was sent as nil: specified, yet without a value. A message that was left out
    // would fail the first check.
    EXPECT_TRUE(envelope.IsSpecified("Mensagem"));
    EXPECT_TRUE(HoldsNoValue(envelope.Get("Mensagem")));
    const TRemotable& page = RecordIn(envelope.Get("Objeto"));
    // The total of 37 is a member of its own and is not derived from the two items on this page.
    EXPECT_EQ(std::get<std::int32_t>(page.Get("NumeroTotalDeRegistro")), 37);
    const List& items = std::get<List>(page.Get("Itens"));
    // An assertion that ends the test, because the two items are reached by index right after it.
    ASSERT_EQ(items.Count(), 2u);
    const TRemotable& first = RecordIn(items[0]);
    const TRemotable& second = RecordIn(items[1]);
    EXPECT_EQ(&first.Type(), &Record("Protocolos(WebService.Carga)"));
    EXPECT_EQ(std::get<std::int32_t>(first.Get("protocoloIntegracaoCarga")), 1001);
    EXPECT_EQ(std::get<std::int32_t>(first.Get("protocoloIntegracaoPedido")), 5001);
    // Each item leaves out a member that the other has, so a value carried over from one item to
    // the next would be noticed.
    EXPECT_FALSE(first.IsSpecified("RastreamentoPedido"));
    EXPECT_EQ(std::get<std::string>(second.Get("RastreamentoPedido")), "BR123");
    EXPECT_FALSE(second.IsSpecified("protocoloIntegracaoPedido"));
}

TEST(ShipperAnswers, OnlyStatusAndMessageLeaveTheRestUnspecified) {
    const SoapResponse response =
        ReadResponse(ShipperRegistries(), Port("ICargas"), "AdicionarCarga",
                     Golden("shipper/answer_status_and_message.xml"));
    const TRemotable& envelope = RecordIn(response.result);
    EXPECT_FALSE(std::get<bool>(envelope.Get("Status")));
    EXPECT_EQ(std::get<std::string>(envelope.Get("Mensagem")), "Carga j\xC3\xA1 integrada");
    for (const char* member : {"CodigoMensagem", "DataRetorno", "Objeto"})
        EXPECT_FALSE(envelope.IsSpecified(member)) << member;
    // Reading a member that was not sent is allowed and gives no value, the same as for nil; only
    // IsSpecified tells the two apart.
    EXPECT_TRUE(HoldsNoValue(envelope.Get("Objeto")));
}

TEST(ShipperAnswers, ANilPayloadIsSpecifiedAndHoldsNoRecord) {
    const SoapResponse response =
        ReadResponse(ShipperRegistries(), Port("ICTe"), "BuscarCTePorProtocolo",
                     Golden("shipper/answer_nil_payload.xml"));
    const TRemotable& envelope = RecordIn(response.result);
    EXPECT_EQ(std::get<std::int32_t>(envelope.Get("CodigoMensagem")), 404);
    // The counterpart of the test before: Objeto is there but nil, so it is specified although it
    // holds no record.
    EXPECT_TRUE(envelope.IsSpecified("Objeto"));
    EXPECT_TRUE(HoldsNoValue(envelope.Get("Objeto")));
}

// An envelope writes Objeto only once set: nil where it is set to no record, its value where it
// is a boolean (never nil: it is not nillable), nothing where it was never set.
TEST(ShipperAnswers, EnvelopesWriteTheirPayloadByItsFlags) {
    const std::string zuv = ContractNamespace("ZUV.WebService");
    // Each call starts from a new record, so a member set for one case cannot show up in the next.
    auto written = [&](const char* envelope, const std::function<void(TRemotable&)>& fill) {
        TRemotable record(Record(envelope));
        fill(record);
        return Canonical(WriteElement(ShipperRegistries(), record, {zuv, envelope}));
    };
    // The canonical form indents by two spaces for each level, hence two before Objeto and four
    // before its text.
    const std::string objeto = "  {" + zuv + "}Objeto";
    EXPECT_EQ(written("RetornoOfCTepIzbOyUQ", [](TRemotable&) {}),
              "{" + zuv + "}RetornoOfCTepIzbOyUQ\n");
    EXPECT_EQ(written("RetornoOfCTepIzbOyUQ", [](TRemotable& r) { r.Set("Objeto", Value()); }),
              "{" + zuv + "}RetornoOfCTepIzbOyUQ\n" + objeto +
                  " {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"\n");
    // False is a value like any other and has to be written; a writer that took it for unset would
    // leave only the first line.
    EXPECT_EQ(written("RetornoOfboolean", [](TRemotable& r) { r.Set("Objeto", false); }),
              "{" + zuv + "}RetornoOfboolean\n" + objeto + "\n    \"false\"\n");
}

}  // namespace
}  // namespace soap::shipper
