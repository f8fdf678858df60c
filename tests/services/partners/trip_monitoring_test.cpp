// The trip-monitoring binding on the wire: requests compared with envelopes written by hand
// (golden/), the results read by their declared types, a document that holds documents, and a
// round trip of every contract, filled and empty.
#include <gtest/gtest.h>

#include <optional>

#include "canonical_xml.h"
#include "partner_registries.h"
#include "round_trips.h"
#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"

namespace partners::testing {
namespace {

using soap::List;
using soap::RecordPtr;
using soap::Value;
using soap::testing::ExpectGolden;
using soap::testing::GoldenCase;

// Every label in this suite is looked up in this one catalogue: the builders below, the port and
// the expected result types all pass this name.
constexpr const char* kCatalogue = "trip_monitoring";

// Gives a new record of the labelled type with no member set. The builders call Set just for the
// members a case needs, so whatever they leave out reaches the writer as unspecified.
RecordPtr Make(std::string_view label) {
    return New(kCatalogue, label);
}

// The label names the list type, not its item type, and the list starts empty. Setting such an
// empty list on a record still counts as setting the member, which the golden case for
// RetornoInsereSMP uses.
soap::List ListOfTrip(std::string_view label) {
    return List(ListOf(kCatalogue, label));
}

// The record is taken by value and moved into the list, so a caller must finish setting its
// members first and not touch its pointer afterwards. That is why the builders work from the
// innermost record outwards.
List ListHolding(std::string_view label, RecordPtr item) {
    List list = ListOfTrip(label);
    list.Add(std::move(item));
    return list;
}

// The port gives FormRequest and ReadResponse the operations they look up by name. Requests and
// answers go through the same port, so both sides rest on one description.
const soap::PortType& Ismp() {
    return PartnerCatalogue(kCatalogue).Port("ISMP");
}

// Builds the argument list in the order token, argument, more, and lets FormRequest turn it into
// an envelope and a SOAPAction. An empty Value means "not passed", so BuscaListaSMP with -1 sends
// one argument, while InserePontoSMP sends three: 1234, the list of points and 123456789012. An
// explicitly empty argument can't be expressed through this helper.
soap::SoapRequest Request(std::string_view operation, std::int32_t token, Value argument = {},
                          Value more = {}) {
    std::vector<Value> arguments;
    arguments.emplace_back(token);
    // The loop runs over pointers because the elements of an initializer list are const: listing
    // the values themselves would copy them in and leave nothing that could be moved out.
    for (Value* value : {&argument, &more}) {
        if (!std::holds_alternative<std::monostate>(*value))
            arguments.push_back(std::move(*value));
    }
    return soap::FormRequest(PartnerRegistries(), Ismp(), operation, arguments);
}

// Writes a record as a standalone element under the XML name its type is registered with, without
// an envelope. The name is dereferenced unchecked, so the record's type must be registered in
// PartnerRegistries.
std::string Element(const soap::TRemotable& record) {
    const auto name = PartnerRegistries().types.XmlNameOf(record.Type());
    return soap::WriteElement(PartnerRegistries(), record, *name);
}

// Builds one point with two nested lists, choosing values that are awkward on the wire: an
// ampersand that XML must escape, a decimal given as text, negative coordinates and a time with an
// offset of -03:00.
RecordPtr Point() {
    RecordPtr cargo = Make("SMPPontoCargaModeloIntegracao2");
    cargo->Set("IdTipoCarga", std::int32_t{3});
    cargo->Set("ValorCarga", soap::TXSDecimal("1500.00"));
    List cargos = ListHolding("ArrayOfSMPPontoCargaModeloIntegracao", std::move(cargo));
    RecordPtr coordinate = Make("Coordenada2");
    coordinate->Set("Latitude", -23.5505);
    coordinate->Set("Longitude", -46.6333);
    List coordinates = ListHolding("ArrayOfCoordenada", std::move(coordinate));
    RecordPtr point = Make("SMPPontoModeloIntegracao2");
    point->Set("Apelido", std::string("Doca 1 & 2"));
    point->Set("Cargas", std::move(cargos));
    point->Set("Coordenadas", std::move(coordinates));
    // Setting an empty Value is not the same as leaving the member out: the member is specified
    // and holds nothing. Dropping this line would turn the case into one of an absent member.
    point->Set("IdPontoGeografico", Value());
    // 9000000000 is above the 32-bit maximum of 2147483647, so a narrowing anywhere on the way to
    // the text would change the number. The explicit integer type also picks which alternative of
    // Value is held.
    point->Set("IdSMPPonto", std::int64_t{9000000000});
    point->Set("JanelaInicial", soap::TXSDateTime::Parse("2024-03-01T08:00:00-03:00"));
    return point;
}

// Three levels of nesting, request to point to cargo and coordinate, assembled from the inside out
// because each list takes over the record it is given.
RecordPtr PreliminaryRequest() {
    RecordPtr cargo = Make("PreSMPPontoCargaModeloIntegracao2");
    cargo->Set("ValorCarga", soap::TXSDecimal("99.9"));
    List cargos = ListHolding("ArrayOfPreSMPPontoCargaModeloIntegracao", std::move(cargo));
    RecordPtr coordinate = Make("Coordenada2");
    // Zero is a set value and has to be told apart from Longitude, which is left unset on the same
    // record.
    coordinate->Set("Latitude", 0.0);
    List coordinates = ListHolding("ArrayOfCoordenada", std::move(coordinate));
    RecordPtr point = Make("PreSMPPontoModeloIntegracao2");
    point->Set("Cargas", std::move(cargos));
    point->Set("Coordenadas", std::move(coordinates));
    List points = ListHolding("ArrayOfPreSMPPontoModeloIntegracao", std::move(point));
    RecordPtr vehicle = Make("PreSMPVeiculoModeloIntegracao2");
    vehicle->Set("Autonomo", Value());
    vehicle->Set("Placa", std::string("ABC1D23"));
    List vehicles = ListHolding("ArrayOfPreSMPVeiculoModeloIntegracao", std::move(vehicle));
    RecordPtr request = Make("PreSMPModeloIntegracao2");
    // Held as a string because the leading zeros are part of the value; a number would shrink it
    // to 191.
    request->Set("CNPJEmbarcador", std::string("00000000000191"));
    request->Set("Pontos", std::move(points));
    request->Set("Veiculos", std::move(vehicles));
    return request;
}

// Without a nested list the member stays unspecified, which differs from holding an empty list.
// The innermost document of NestedDocuments depends on that to end the chain.
RecordPtr Document(const char* name, std::optional<List> nested = std::nullopt) {
    RecordPtr document = Make("SMPPontoDocumentoSMPModeloIntegracao2");
    document->Set("Documento", std::string(name));
    if (nested)
        document->Set("ListDocumentoSMP", std::move(*nested));
    return document;
}

// Yields a chain of three documents: "CT-e 1" holds a list with "NF-e 2", which holds a list with
// "NF-e 3". The last has a Valor of 10.5 and no list. It is built from the end because a document
// must be complete before it is moved into the list of the one above.
RecordPtr NestedDocuments() {
    constexpr const char* kDocuments = "ArrayOfSMPPontoDocumentoSMPModeloIntegracao";
    RecordPtr last = Document("NF-e 3");
    last->Set("Valor", soap::TXSDecimal("10.5"));
    List third = ListHolding(kDocuments, std::move(last));
    List second = ListHolding(kDocuments, Document("NF-e 2", std::move(third)));
    return Document("CT-e 1", std::move(second));
}

// One test per row of kGoldenCases; the row's name becomes the test's name through GoldenCaseName.
class TripMonitoringGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(TripMonitoringGolden, WritesWhatWasWrittenByHand) {
    ExpectGolden(GetParam());
}

// clang-format off
const GoldenCase kGoldenCases[] = {
    {"CancelaSMP", [] {
         RecordPtr cancel = Make("CancelaSMPModeloIntegracao2");
         // The year is 16 bits wide and the number 32, and the explicit types select the matching
         // alternatives of Value. The number is 0 on purpose: a set zero is still a specified
         // member.
         cancel->Set("AnoSMP", std::int16_t{2024});
         cancel->Set("NumeroSMP", std::int32_t{0});
         return Request("CancelaSMP", 1234, std::move(cancel)).envelope; },
     "cancela_smp.xml"},
    {"BuscaListaSMPCarriesTheTokenAlone", [] { return Request("BuscaListaSMP", -1).envelope; },
     "busca_lista_smp.xml"},
    {"InserePontoSMP", [] {
         // The first point is filled and the second has no member set, so the expected text also
         // pins how an empty item looks inside a list and that the items keep their order.
         List points = ListOfTrip("ArrayOfSMPPontoModeloIntegracao");
         points.Add(Point());
         points.Add(Make("SMPPontoModeloIntegracao2"));
         return Request("InserePontoSMP", 1234, std::move(points), std::int64_t{123456789012}).envelope; },
     "insere_ponto_smp.xml"},
    {"BuscaSMPPlanoViagem", [] {
         List filters = ListOfTrip("ArrayOfFiltroBuscaSMPPlanoViagem");
         RecordPtr first = Make("FiltroBuscaSMPPlanoViagem2");
         first->Set("AnoSMP", std::int16_t{2023});
         first->Set("NumeroSMP", std::int32_t{77});
         filters.Add(std::move(first));
         RecordPtr second = Make("FiltroBuscaSMPPlanoViagem");  // the element class writes the same
         // AnoSMP is left unset here, unlike in the first filter, so the two items also differ in
         // which members they carry.
         second->Set("NumeroSMP", std::int32_t{78});
         filters.Add(std::move(second));
         RecordPtr query = Make("BuscaSMPPlanoViagemModeloIntegracao2");
         query->Set("BuscaSMPPlanoViagem", std::move(filters));
         return Request("BuscaSMPPlanoViagem", 1234, std::move(query)).envelope; },
     "busca_smp_plano_viagem.xml"},
    {"InserePreSMPWithAPreliminaryPoint", [] {
         return Request("InserePreSMP", 1234, PreliminaryRequest()).envelope; },
     "insere_pre_smp.xml"},
    {"BaseMembersInTheirOwnNamespace", [] {
         // Builds a bare result element instead of a request, because a result is something this
         // side otherwise just reads. MensagensErro is set to an empty list, MensagensAviso holds
         // one item and MensagensSucesso is left unset, which covers three states of a list member
         // in one text.
         RecordPtr warning = Make("RetornoMensagem2");
         warning->Set("Codigo", std::int32_t{10});
         warning->Set("Mensagem", std::string("Placa sem rastreador"));
         List warnings = ListHolding("ArrayOfRetornoMensagem", std::move(warning));
         RecordPtr result = Make("RetornoInsereSMP");
         result->Set("MensagensErro", ListOfTrip("ArrayOfRetornoMensagem"));
         result->Set("TransacaoOk", true);
         result->Set("MensagensAviso", std::move(warnings));
         result->Set("AnoSMP", std::int16_t{2024});
         result->Set("IdSMP", std::int64_t{5000000001});
         result->Set("NumeroSMP", std::int32_t{315});
         return Element(*result); },
     "retorno_insere_smp.xml"},
    {"ADocumentHoldingDocuments", [] { return Element(*NestedDocuments()); },
     "nested_documents.xml"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, TripMonitoringGolden, ::testing::ValuesIn(kGoldenCases),
                         soap::testing::GoldenCaseName);

// Looks at the action alone, which is the service namespace, the port name and the operation name
// joined by slashes. The content of the cancel record has no part in it.
TEST(TripMonitoringMessages, TheSOAPActionNamesThePortAndTheOperation) {
    RecordPtr cancel = Make("CancelaSMPModeloIntegracao2");
    EXPECT_EQ(Request("CancelaSMP", 1, std::move(cancel)).soapAction,
              "http://tempuri.org/ISMP/CancelaSMP");
}

// Pastes the given markup into the result element unescaped, so callers pass well-formed elements,
// not text. The prefixes b, r and i are declared on the envelope for their use: b for members
// inherited from the base, r for those RetornoCancelaSMP adds, i for nil marks. An element without
// a prefix would fall into the response's default namespace.
std::string CancelAnswer(const std::string& result) {
    return R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"
        xmlns:b="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno"
        xmlns:r="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno"
        xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><s:Body>
      <CancelaSMPResponse xmlns="http://tempuri.org/"><CancelaSMPResult>)" +
           result + "</CancelaSMPResult></CancelaSMPResponse></s:Body></s:Envelope>";
}

// Returns a reference into the response, so the response must be kept in a local that outlives it.
// A result that is not a record makes std::get throw, which fails the test.
const soap::TRemotable& ResultOf(const soap::SoapResponse& response) {
    return *std::get<RecordPtr>(response.result);
}

TEST(TripMonitoringAnswers, CancelaSMPIsReadIntoARetornoCancelaSMP) {
    const soap::SoapResponse response =
        soap::ReadResponse(PartnerRegistries(), Ismp(), "CancelaSMP", CancelAnswer(R"(
        <b:MensagensErro>
          <b:RetornoMensagem><b:Codigo>404</b:Codigo><b:Mensagem>SMP não encontrada</b:Mensagem></b:RetornoMensagem>
          <b:RetornoMensagem><b:Codigo>0</b:Codigo><b:Mensagem i:nil="true"/></b:RetornoMensagem>
        </b:MensagensErro>
        <b:TransacaoOk>false</b:TransacaoOk>
        <r:SMPCancelada>false</r:SMPCancelada>)"));
    const soap::TRemotable& result = ResultOf(response);
    // Types are compared by address: the reader must hand back the very type object the catalogue
    // holds, not one that looks the same.
    EXPECT_EQ(&result.Type(), &Record(kCatalogue, "RetornoCancelaSMP2"));
    const auto& errors = std::get<List>(result.Get("MensagensErro"));
    // An assertion that stops the test, because both items are indexed below.
    ASSERT_EQ(errors.Count(), 2u);
    const auto& first = *std::get<RecordPtr>(errors[0]);
    EXPECT_EQ(std::get<std::int32_t>(first.Get("Codigo")), 404);
    EXPECT_EQ(std::get<std::string>(first.Get("Mensagem")), "SMP não encontrada");
    const auto& second = *std::get<RecordPtr>(errors[1]);
    // An element marked nil counts as specified although it holds no value. The pair of checks
    // tells it apart from an element that was missing from the answer.
    EXPECT_TRUE(second.IsSpecified("Mensagem"));
    EXPECT_TRUE(soap::HoldsNoValue(second.Get("Mensagem")));
    EXPECT_TRUE(result.IsSpecified("TransacaoOk"));
    EXPECT_FALSE(std::get<bool>(result.Get("TransacaoOk")));
    EXPECT_TRUE(result.IsSpecified("SMPCancelada"));
}

// Reading an unspecified list member still yields a List with a count of 0, so the count is the
// same in both answers. IsSpecified is what separates them.
TEST(TripMonitoringAnswers, AnAbsentListStaysUnspecifiedAPresentEmptyOneIsSpecified) {
    // Returns the whole response by value so that each answer can be kept in a local, since
    // ResultOf refers into it.
    auto read = [](const std::string& result) {
        return soap::ReadResponse(PartnerRegistries(), Ismp(), "CancelaSMP", CancelAnswer(result));
    };
    const auto absent = read("<b:TransacaoOk>true</b:TransacaoOk>");
    EXPECT_FALSE(ResultOf(absent).IsSpecified("MensagensErro"));
    EXPECT_EQ(std::get<List>(ResultOf(absent).Get("MensagensErro")).Count(), 0u);
    const auto empty = read("<b:MensagensErro/>");
    EXPECT_TRUE(ResultOf(empty).IsSpecified("MensagensErro"));
    EXPECT_EQ(std::get<List>(ResultOf(empty).Get("MensagensErro")).Count(), 0u);
    EXPECT_FALSE(ResultOf(empty).IsSpecified("TransacaoOk"));
}

// RetornoInserePontoSMP declares nothing of its own: it reads exactly the four members of
// RetornoMensagemModelo, and what it does not declare is skipped.
TEST(TripMonitoringAnswers, RetornoInserePontoSMPReadsItsBasesMembersOnly) {
    // TransacaoOk arrives as 1, the other legal spelling of true in XML Schema, and the three
    // lists arrive empty but present. IdSMP is the element this type does not declare.
    const soap::SoapResponse response =
        soap::ReadResponse(PartnerRegistries(), Ismp(), "InserePontoSMP",
                           R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"
              xmlns:b="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno"
              xmlns:r="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno">
           <s:Body><InserePontoSMPResponse xmlns="http://tempuri.org/"><InserePontoSMPResult>
             <b:MensagensErro/><b:TransacaoOk>1</b:TransacaoOk><b:MensagensAviso/><b:MensagensSucesso/>
             <r:IdSMP>7</r:IdSMP>
           </InserePontoSMPResult></InserePontoSMPResponse></s:Body></s:Envelope>)");
    const soap::TRemotable& result = ResultOf(response);
    ASSERT_EQ(result.Type().members().size(), 4u);
    // Walking the type's own member list means that, together with the count of 4, a member the
    // reader missed is reported by name.
    for (const soap::MemberInfo& member : result.Type().members())
        EXPECT_TRUE(result.IsSpecified(member)) << member.name;
    // Writing, reading and writing again must give the same text. Comparing text avoids needing an
    // equality for records.
    EXPECT_EQ(Element(result),
              Element(*soap::ReadElement(PartnerRegistries(), result.Type(), Element(result))));
}

TEST(TripMonitoringContracts, ADocumentHoldingDocumentsReadsBackWholeAndGoesWithItsOwner) {
    const std::string written = Element(*NestedDocuments());
    RecordPtr read = soap::ReadElement(
        PartnerRegistries(), Record(kCatalogue, "SMPPontoDocumentoSMPModeloIntegracao2"), written);
    // Both references point into the tree owned by read: second is the first item of the root's
    // list, and third is the first item of second's list.
    const auto& second = *std::get<RecordPtr>(std::get<List>(read->Get("ListDocumentoSMP"))[0]);
    const auto& third = *std::get<RecordPtr>(std::get<List>(second.Get("ListDocumentoSMP"))[0]);
    EXPECT_EQ(std::get<std::string>(third.Get("Documento")), "NF-e 3");
    EXPECT_EQ(std::get<soap::TXSDecimal>(third.Get("Valor")).Text(), "10.5");
    // The chain must end in an unspecified list; had reading turned it into an empty one, the
    // rewritten text could gain an element.
    EXPECT_FALSE(third.IsSpecified("ListDocumentoSMP"));
    EXPECT_EQ(Element(*read), written);
    // The references second and third dangle from here on, so further checks on them belong above
    // this line.
    read.reset();  // the whole tree goes with it: the sanitized build finds nothing left
}

// Every contract, filled to two levels and empty, round-trips.
TEST(TripMonitoringContracts, EveryContractFilledAndEmptyRoundTrips) {
    // The count of 88 guards the loop itself: a contract that dropped out of the catalogue would
    // otherwise just go untested. Adding a contract means raising it.
    const auto records = RecordsOf(PartnerCatalogue(kCatalogue));
    EXPECT_EQ(records.size(), 88u);
    for (const soap::RecordType* type : records) {
        SCOPED_TRACE(type->label());
        // The depth limit matters because a contract can contain itself, as the document type does
        // through its list, and filling without a limit would not end.
        ExpectRoundTrip(*Filled(*type));
        // A record with nothing set covers the opposite end: absent members must stay absent on
        // the way back.
        ExpectRoundTrip(soap::TRemotable(*type));
    }
}

}  // namespace
}  // namespace partners::testing
