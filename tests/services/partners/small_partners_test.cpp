// The small partner services on the wire: rpc/encoded requests of the postcode, stored-XML and
// cargo-insurance ports (the last in ISO-8859-1), the freight-payment request with its
// unbounded, unqualified fields, answers with multi-reference values, and a round trip of every
// contract. Credentials in these messages are the tests' own.
#include <gtest/gtest.h>

#include "canonical_xml.h"
#include "partner_registries.h"
#include "round_trips.h"
#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "soap_test_support.h"

namespace partners::testing {
namespace {

using soap::List;
using soap::RecordPtr;
using soap::Value;
using soap::Variant;
using soap::testing::GoldenCase;

// Takes the port from the first item the catalogue registers, so it serves only catalogues whose
// registration opens with a port.
const soap::PortType& PortOf(std::string_view catalogue) {
    const soap::Catalogue& found = PartnerCatalogue(catalogue);
    return *found.registration().front().port->port;
}

// Arguments are given by position, in the order of the operation's parameters; a value that is
// meant to be empty still needs its place.
soap::SoapRequest Request(std::string_view catalogue, std::string_view operation,
                          std::vector<Value> arguments) {
    return soap::FormRequest(PartnerRegistries(), PortOf(catalogue), operation, arguments);
}

// Each literal is made a std::string explicitly, so that the Value holds a text that owns its
// characters.
std::vector<Value> Texts(std::initializer_list<const char*> texts) {
    std::vector<Value> values;
    for (const char* text : texts)
        values.emplace_back(std::string(text));
    return values;
}

// averbaATM with the account of the tests, each further parameter holding its own name.
std::vector<Value> EndorsementArguments() {
    // The three account texts fill positions 0 to 2, so the loop starts at 3 and runs to the end
    // of the operation's own parameter list. Since a parameter's value is its name, a value
    // written under the wrong element stands out in the golden comparison. Observacoes alone
    // differs: it carries one letter that ISO-8859-1 has and two signs that it lacks.
    std::vector<Value> arguments = Texts({"usuario.de.teste", "senha-ficticia", "00000"});
    const soap::Operation* averba = PortOf("cargo_insurance").FindOperation("averbaATM");
    for (std::size_t i = arguments.size(); i < averba->parameters.size(); ++i) {
        const std::string& name = averba->parameters[i].name;
        arguments.emplace_back(name == "Observacoes" ? std::string("Carga frágil — 5 €") : name);
    }
    return arguments;
}

// A null value leaves the member unset, which is not the same as setting an empty text.
RecordPtr Field(const char* key, const char* value) {
    RecordPtr field = New("freight_payment", "fieldTO");
    field->Set("key", std::string(key));
    if (value != nullptr)
        field->Set("value", std::string(value));
    return field;
}

// The fixture holds nothing; it only ties the tests to GoldenCase, so that each row of the table
// runs as a test of its own.
class SmallPartnersGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SmallPartnersGolden, WritesWhatWasWrittenByHand) {
    soap::testing::ExpectGolden(GetParam());
}

// clang-format off
const GoldenCase kGoldenCases[] = {
    {"ConsultaCep", [] {
         return Request("postcode", "ConsultaCep", Texts({"hash-de-teste", "01001000", ""})).envelope; },
     "consulta_cep.xml"},
    {"AS_GetRecordsWithVariants", [] {
         // The argument types differ here: texts, 32-bit integers and variants, each spelled out
         // so that the Value holds the intended kind.
         std::vector<Value> arguments;
         arguments.emplace_back(std::string("dspNotas"));
         arguments.emplace_back(std::int32_t{-1});
         arguments.emplace_back(std::int32_t{0});
         arguments.emplace_back(std::string("select * from NOTAS where UF = :UF"));
         // One variant holds the whole array, a parameter's name followed by its value, to match
         // the :UF in the query before it.
         arguments.emplace_back(Variant(Variant::Array{std::string("UF"), std::string("SP")}));
         // A variant that holds nothing still has to be passed, to fill the last position.
         arguments.emplace_back(Variant());
         return Request("stored_xml", "AS_GetRecords", std::move(arguments)).envelope; },
     "as_get_records.xml"},
    {"AverbaATMInLatin1", [] { return Request("cargo_insurance", "averbaATM", EndorsementArguments()).envelope; },
     "averba_atm.xml"},
    {"ExecuteWithThreeFields", [] {
         // The list needs its contract's type from the start, and the catalogue has that list type
         // under the label responseTO, although here it fills a request.
         List fields(ListOf("freight_payment", "responseTO"));
         fields.Add(Field("cnpj", "00000000000191"));
         fields.Add(Field("placa", "ABC1D23"));
         // The third field has a key but no value, so the golden file also covers an unset member
         // beside set ones.
         fields.Add(Field("observacao", nullptr));
         RecordPtr request = New("freight_payment", "requestTO");
         request->Set("context", std::string("emissao"));
         // The list moves into the record and the record into the arguments, so neither variable
         // may be used after its move.
         request->Set("fields", std::move(fields));
         std::vector<Value> arguments;
         arguments.emplace_back(std::move(request));
         return Request("freight_payment", "execute", std::move(arguments)).envelope; },
     "execute_request_to.xml"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SmallPartnersGolden, ::testing::ValuesIn(kGoldenCases),
                         soap::testing::GoldenCaseName);

// The golden comparison parses both sides, which hides the encoding and the character references,
// so this test looks at the raw bytes.
TEST(SmallPartnersMessages, TheEndorsementTravelsInLatin1UnderItsAction) {
    const soap::SoapRequest request =
        Request("cargo_insurance", "averbaATM", EndorsementArguments());
    EXPECT_EQ(request.soapAction, "urn:ATMWebSvr#averbaATM");
    // On failure only the first 60 bytes are printed, enough to show the declaration without the
    // whole envelope.
    EXPECT_TRUE(request.envelope.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"))
        << request.envelope.substr(0, 60);
    // In ISO-8859-1 the letter ã is the single byte E1, while the long dash and the euro sign are
    // outside the set and travel as the decimal references 8212 and 8364. The escape ends by
    // itself before the g, which is not a hexadecimal digit.
    EXPECT_NE(request.envelope.find("Carga fr\xE1gil &#8212; 5 &#8364;"), std::string::npos);
}

// An unset list must leave no trace, not even an empty element. The set context is looked for
// first, so that the absence of fields cannot pass merely because the output is empty.
TEST(SmallPartnersMessages, ARequestWhoseFieldsWereNeverSetWritesOnlyItsContext) {
    RecordPtr request = New("freight_payment", "requestTO");
    request->Set("context", std::string("consulta"));
    std::vector<Value> arguments;
    arguments.emplace_back(std::move(request));
    const std::string canonical = soap::testing::Canonical(
        Request("freight_payment", "execute", std::move(arguments)).envelope);
    // The empty braces also check that context is written unqualified.
    EXPECT_NE(canonical.find("{}context"), std::string::npos) << canonical;
    EXPECT_EQ(canonical.find("fields"), std::string::npos) << canonical;
}

// Opens the envelope, the body and the response element and leaves all three open, so the body
// passed in must end by closing them, under the prefixes NS1 and SOAP-ENV declared here.
std::string RpcAnswer(std::string_view ns, std::string_view operation, const std::string& body) {
    return R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"
        xmlns:xsd="http://www.w3.org/2001/XMLSchema"
        xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
        xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/"
        xmlns:ns2="urn:ActionWebService"><SOAP-ENV:Body
        SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><NS1:)" +
           std::string(operation) + "Response xmlns:NS1=\"" + std::string(ns) + "\">" + body;
}

// An answer whose array and structs are multi-reference values after the response element.
std::string CepAnswer(const std::string& items, const std::string& more = {}) {
    // The return points at array 1, whose items come from the caller; struct 2 is always there,
    // and more adds further elements before it. The array declares two items whatever is passed:
    // the error cases pass one and expect its reference to be reported, not the count.
    return RpcAnswer("urn:U_SDM-ISDMCep", "ConsultaCep",
                     R"(<return href="#1"/>
        </NS1:ConsultaCepResponse>
        <SOAP-ENC:Array id="1" SOAP-ENC:arrayType="ns2:CepStruct[2]">)" +
                         items + "</SOAP-ENC:Array>" + more +
                         R"(
        <ns2:CepStruct id="2" xsi:type="ns2:CepStruct">
          <cod_munic xsi:type="xsd:string">3550308</cod_munic><cep xsi:type="xsd:string">01001000</cep>
          <endereco xsi:type="xsd:string">Praça da Sé</endereco><uf xsi:type="xsd:string">SP</uf>
          <nome_munic xsi:type="xsd:string">São Paulo</nome_munic><bairro xsi:type="xsd:string">Sé</bairro>
        </ns2:CepStruct></SOAP-ENV:Body></SOAP-ENV:Envelope>)");
}

soap::SoapResponse ReadCep(const std::string& answer) {
    return soap::ReadResponse(PartnerRegistries(), PortOf("postcode"), "ConsultaCep", answer);
}

TEST(SmallPartnersAnswers, PostcodesAreReadThroughTheirReferences) {
    // Struct 3 stands before struct 2 in the document, so the order of the result has to come from
    // the items. It also carries no xsi:type, so its members must be read by their declared types.
    const soap::SoapResponse response =
        ReadCep(CepAnswer(R"(<item href="#2"/><item href="#3"/>)",
                          R"(<ns2:CepStruct id="3"><cod_munic/><cep>20010000</cep><endereco/>
                               <uf>RJ</uf><nome_munic>Rio de Janeiro</nome_munic><bairro/>
                             </ns2:CepStruct>)"));
    const auto& found = std::get<List>(response.result);
    // Types are compared by address, which works because the reader and ListOf draw on the same
    // registered catalogues.
    EXPECT_EQ(&found.Type(), &ListOf("postcode", "CepStructArray"));
    ASSERT_EQ(found.Count(), 2u);
    const auto& first = *std::get<RecordPtr>(found[0]);
    EXPECT_EQ(std::get<std::string>(first.Get("endereco")), "Praça da Sé");
    const auto& second = *std::get<RecordPtr>(found[1]);
    EXPECT_EQ(std::get<std::string>(second.Get("nome_munic")), "Rio de Janeiro");
    // An empty element gives a text of no characters, not a missing value; std::get would throw if
    // the member held no text.
    EXPECT_EQ(std::get<std::string>(second.Get("bairro")), "");
}

TEST(SmallPartnersAnswers, ACyclicOrDanglingReferenceIsAnError) {
    // Id 1 is the array itself, so its first item leads back to the array being read; without a
    // check the reading would never end. Id 9 is on no element. Both messages open with the path
    // of the item, return[0].
    EXPECT_EQ(soap::testing::ErrorOf([] { ReadCep(CepAnswer(R"(<item href="#1"/>)")); }),
              "return[0]: the reference #1 leads back into a value it is part of");
    EXPECT_EQ(soap::testing::ErrorOf([] { ReadCep(CepAnswer(R"(<item href="#9"/>)")); }),
              "return[0]: the reference #9 names no element");
}

TEST(SmallPartnersAnswers, TheResultThenTheOutAndInOutParameters) {
    // The answer has ErrorCount before OwnerData, yet OwnerData is expected first: the out
    // parameters do not follow the order of the elements in the answer. The result stays apart
    // from them.
    const soap::SoapResponse response =
        soap::ReadResponse(PartnerRegistries(), PortOf("postcode"), "AS_ApplyUpdates",
                           RpcAnswer("urn:U_SDM-ISDMCep", "AS_ApplyUpdates",
                                     R"(<return xsi:type="xsd:int">0</return>
          <ErrorCount xsi:type="xsd:int">2</ErrorCount>
          <OwnerData xsi:type="xsd:string">lote 7</OwnerData>
        </NS1:AS_ApplyUpdatesResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)"));
    // The result and OwnerData are variants, so the kind inside comes from the answer: xsd:int
    // gives a 32-bit integer and xsd:string a text. ErrorCount is read as a plain integer.
    EXPECT_EQ(std::get<Variant>(response.result), Variant(Variant::Scalar(std::int32_t{0})));
    ASSERT_EQ(response.outParameters.size(), 2u);
    EXPECT_EQ(response.outParameters[0].first, "OwnerData");
    EXPECT_EQ(std::get<Variant>(response.outParameters[0].second),
              Variant(Variant::Scalar(std::string("lote 7"))));
    EXPECT_EQ(response.outParameters[1].first, "ErrorCount");
    EXPECT_EQ(std::get<std::int32_t>(response.outParameters[1].second), 2);
    // A second answer, from another port, has a plain byte as its result rather than a variant.
    const soap::SoapResponse stored =
        soap::ReadResponse(PartnerRegistries(), PortOf("stored_xml"), "XmlArmazenado",
                           RpcAnswer("urn:U_SDM-ISDM", "XmlArmazenado",
                                     R"(<return xsi:type="xsd:unsignedByte">1</return>
        </NS1:XmlArmazenadoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)"));
    EXPECT_EQ(std::get<std::uint8_t>(stored.result), 1);
}

TEST(SmallPartnersAnswers, AnInvoiceIsOneTextUnderItsAlias) {
    // The invoice arrives as escaped markup inside one element, so the parser's unescaping must
    // give back a plain string and no child elements.
    const soap::SoapResponse response = soap::ReadResponse(
        PartnerRegistries(), PortOf("invoice_retrieval"), "ObterDadosNFe",
        R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>
          <ObterDadosNFeResponse xmlns="http://tempuri.org/">
            <ObterDadosNFeResult>&lt;nfeProc versao="4.00"/&gt;</ObterDadosNFeResult>
          </ObterDadosNFeResponse></s:Body></s:Envelope>)");
    EXPECT_EQ(std::get<std::string>(response.result), "<nfeProc versao=\"4.00\"/>");
}

// A struct always writes every member, empty texts included; every contract round-trips.
TEST(SmallPartnersContracts, EveryContractFilledAndEmptyRoundTrips) {
    // Nothing is set on this record, so whatever elements appear come from the type alone.
    const std::string empty =
        soap::WriteElement(PartnerRegistries(), soap::TRemotable(Record("postcode", "CepStruct")),
                           {"urn:ActionWebService", "CepStruct"});
    // An element without attributes ends its canonical line right after its name, so "}cep" and a
    // line break match only a whole, bare element; the brace keeps a name from matching the end of
    // a longer one.
    for (const char* member : {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"})
        EXPECT_NE(soap::testing::Canonical(empty).find("}" + std::string(member) + "\n"),
                  std::string::npos)
            << member;
    // The count guards the loops: if the catalogues registered no records, nothing inside would
    // run and the test would still pass.
    std::size_t records = 0;
    for (const char* catalogue : {"postcode", "stored_xml", "freight_payment"}) {
        for (const soap::RecordType* type : RecordsOf(PartnerCatalogue(catalogue))) {
            // The trace adds the contract's label to a failure, which would otherwise not say
            // which turn of the loop it came from.
            SCOPED_TRACE(type->label());
            ++records;
            ExpectRoundTrip(*Filled(*type));
            // The empty contract checks the other side: reading must not mark as specified a
            // member that was never set.
            ExpectRoundTrip(soap::TRemotable(*type));
        }
    }
    EXPECT_EQ(records, 4u);
}

}  // namespace
}  // namespace partners::testing
