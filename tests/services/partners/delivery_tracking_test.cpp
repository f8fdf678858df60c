// The delivery-tracking binding on the wire: a trip's members that are always written, the
// answers read by the declared types of the SOAP port, the schema fragment of a dataset, and a
// round trip of every contract.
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

constexpr const char* kCatalogue = "delivery_tracking";
const std::string kService =
    std::string("http://") + kDeliveryTrackingHost + "/sivirafull/Service.asmx";

const soap::PortType& SoapPort() {
    return PartnerCatalogue(kCatalogue).Port("SiviraFullWebServiceSoap");
}

// A trip with its text and the two estimates that the schema requires.
RecordPtr Trip(bool withEstimates) {
    RecordPtr trip = New(kCatalogue, "Viagem");
    trip->Set("Identificador", std::string("VG-0001"));
    if (withEstimates) {
        trip->Set("EstimativaInicio", soap::TXSDateTime::Parse("2024-05-02T06:00:00"));
        trip->Set("EstimativaFim", soap::TXSDateTime::Parse("2024-05-02T18:30:00"));
    }
    return trip;
}

soap::SoapRequest ImportTrip(RecordPtr trip) {
    std::vector<Value> arguments;
    arguments.emplace_back(std::string("usuario.de.teste"));
    arguments.emplace_back(std::string("senha-ficticia"));
    arguments.emplace_back(std::move(trip));
    return soap::FormRequest(PartnerRegistries(), SoapPort(), "ImportarViagem", arguments);
}

std::string Answer(std::string_view operation, const std::string& result) {
    return R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"
                xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><s:Body><)" +
           std::string(operation) + "Response xmlns=\"" + kService + "\"><" +
           std::string(operation) + "Result>" + result + "</" + std::string(operation) +
           "Result></" + std::string(operation) + "Response></s:Body></s:Envelope>";
}

const soap::TRemotable& RecordIn(const Value& value) {
    return *std::get<RecordPtr>(value);
}

// Members without the optional flag are always written; the ones that hold no value and are
// not nillable cannot be, and forming the request says which.
TEST(DeliveryTrackingMessages, ATripWritesEveryRequiredMemberAndRefusesOneWithoutAValue) {
    const soap::SoapRequest request = ImportTrip(Trip(true));
    EXPECT_EQ(request.soapAction, kService + "/ImportarViagem");
    EXPECT_EQ(soap::testing::Canonical(request.envelope),
              soap::testing::Canonical(soap::testing::Golden("importar_viagem.xml")));
    EXPECT_EQ(soap::testing::ErrorOf([] { ImportTrip(Trip(false)); }),
              "the parameter Viagem of ImportarViagem.EstimativaInicio holds no value and is "
              "neither optional nor nillable");
}

TEST(DeliveryTrackingAnswers, TheSOAPPortsAnomaliesAreReadAsItsOwnList) {
    const soap::SoapResponse response = soap::ReadResponse(
        PartnerRegistries(), SoapPort(), "RetornarAnomalias", Answer("RetornarAnomalias", R"(
      <Anomalia><TipoRetorno>2</TipoRetorno><Motivo>Avaria</Motivo><IdSetor>4</IdSetor>
        <IdArea>1</IdArea><IdUsuario>9</IdUsuario><IdOperador>3</IdOperador><IdViagem>77</IdViagem>
        <DevolucaoContabil>true</DevolucaoContabil>
        <ItensDevolvidos><ItemAnomalia><Codigo>P-1</Codigo><QtdeDevolvida>2.000</QtdeDevolvida>
          <PesoBrutoDevolvido i:nil="true"/><IdSetor>4</IdSetor><IdArea>1</IdArea></ItemAnomalia>
        </ItensDevolvidos></Anomalia>
      <Anomalia><TipoRetorno>1</TipoRetorno><IdSetor>0</IdSetor><IdArea>0</IdArea>
        <IdUsuario>0</IdUsuario><IdOperador>0</IdOperador><IdViagem>78</IdViagem>
        <DevolucaoContabil>false</DevolucaoContabil></Anomalia>)"));
    const auto& anomalies = std::get<List>(response.result);
    EXPECT_EQ(&anomalies.Type(), &ListOf(kCatalogue, "ArrayOfAnomalia2"));
    ASSERT_EQ(anomalies.Count(), 2u);
    const soap::TRemotable& first = RecordIn(anomalies[0]);
    EXPECT_EQ(&first.Type(), &Record(kCatalogue, "Anomalia"));
    EXPECT_EQ(std::get<std::string>(first.Get("Motivo")), "Avaria");
    const auto& items = std::get<List>(first.Get("ItensDevolvidos"));
    ASSERT_EQ(items.Count(), 1u);
    EXPECT_EQ(std::get<soap::TXSDecimal>(RecordIn(items[0]).Get("QtdeDevolvida")).Text(), "2.000");
    EXPECT_TRUE(soap::HoldsNoValue(RecordIn(items[0]).Get("PesoBrutoDevolvido")));
    EXPECT_FALSE(RecordIn(anomalies[1]).IsSpecified("Motivo"));
    EXPECT_EQ(std::get<std::int32_t>(RecordIn(anomalies[1]).Get("IdViagem")), 78);
}

// The same answer read for a plain-HTTP port gives that port's list of the pair; both hold
// Anomalia contracts under the wire name ArrayOfAnomalia.
TEST(DeliveryTrackingAnswers, ThePlainHTTPPortsAnomaliesAreReadAsTheirList) {
    const soap::SoapResponse response = soap::ReadResponse(
        PartnerRegistries(), PartnerCatalogue(kCatalogue).Port("SiviraFullWebServiceHttpGet"),
        "RetornarAnomalias",
        Answer("RetornarAnomalias", "<Anomalia><TipoRetorno>2</TipoRetorno></Anomalia>"));
    const auto& anomalies = std::get<List>(response.result);
    EXPECT_EQ(&anomalies.Type(), &ListOf(kCatalogue, "ArrayOfAnomalia"));
    ASSERT_EQ(anomalies.Count(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(RecordIn(anomalies[0]).Get("TipoRetorno")), 2);
    for (const char* list : {"ArrayOfAnomalia", "ArrayOfAnomalia2"})
        EXPECT_EQ(PartnerRegistries().types.XmlNameOf(ListOf(kCatalogue, list))->name,
                  "ArrayOfAnomalia");
}

// The schema element of a dataset is kept as it came, with the declarations it needs, and is
// released with the dataset; what follows it in the dataset is not declared and is skipped.
TEST(DeliveryTrackingAnswers, TheSchemaFragmentIsKeptAndGoesWithItsDataset) {
    constexpr const char* kSchema =
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" id="NewDataSet">)"
        R"(<xs:element name="Table"><xs:complexType/></xs:element></xs:schema>)";
    soap::SoapResponse response = soap::ReadResponse(
        PartnerRegistries(), SoapPort(), "sgrAdicionarProgramacao",
        Answer("sgrAdicionarProgramacao",
               std::string("<ReturnID>5</ReturnID><ReturnDataset>") + kSchema +
                   R"(<diffgr:diffgram xmlns:diffgr="urn:schemas-microsoft-com:xml-diffgram-v1"/>)"
                   "</ReturnDataset>"));
    const soap::TRemotable& result = RecordIn(response.result);
    EXPECT_FALSE(result.IsSpecified("ReturnDescription"));
    const soap::TRemotable& dataset = RecordIn(result.Get("ReturnDataset"));
    EXPECT_EQ(&dataset.Type(), &Record(kCatalogue, "ReturnDataset"));
    const soap::XmlFragment kept = std::get<soap::XmlFragment>(dataset.Get("schema"));
    EXPECT_EQ(soap::testing::Canonical(kept.Text()), soap::testing::Canonical(kSchema));
    const std::string written =
        soap::WriteElement(PartnerRegistries(), dataset, {kService, "ReturnDataset"});
    EXPECT_NE(written.find("NewDataSet"), std::string::npos);
    response.result = Value();  // the result, its dataset and its fragment go together
    EXPECT_EQ(soap::testing::Canonical(kept.Text()), soap::testing::Canonical(kSchema));
}

// Every contract, filled to two levels, round-trips (an empty trip could not be written).
TEST(DeliveryTrackingContracts, EveryContractFilledRoundTrips) {
    const auto records = RecordsOf(PartnerCatalogue(kCatalogue));
    EXPECT_EQ(records.size(), 35u);
    for (const soap::RecordType* type : records) {
        SCOPED_TRACE(type->label());
        ExpectRoundTrip(*Filled(*type));
    }
}

}  // namespace
}  // namespace partners::testing
