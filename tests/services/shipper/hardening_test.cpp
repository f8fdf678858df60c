// The reader on answers written as the shipper platform's peer writes them, and as it should
// not: foreign prefixes and unknown elements are read past, missing elements stay unspecified
// (a missing result is an error, as are members in a namespace of no contract),
// nil on a value member is no value (never false or 0), "1" and "0" are booleans; an int beyond
// its range, an enumeration name the enumeration lacks, a DOCTYPE, nesting beyond the cap and
// a Fault are errors that name what they found.
#include <gtest/gtest.h>

#include <functional>

#include "services/soap/message_reader.h"
#include "services/soap/remotable.h"
#include "services/soap/soap_errors.h"
#include "shipper_support.h"
#include "soap_test_support.h"

namespace soap::shipper {
namespace {

using soap::testing::ErrorOf;

// An answer of an ICargas operation, its result written by the case with the prefixes
// r (ZUV.WebService), c (WebService.Carga) and i (schema instance) declared on the envelope.
std::string Answer(const std::string& operation, const std::string& result,
                   const std::string& prologue = {}) {
    // The prologue stands between the XML declaration and the envelope, the one place where a
    // DOCTYPE may appear. The default namespace set on the Response element also covers an
    // unprefixed Result inside it. An empty result leaves the Response without a child, which is
    // how the missing result is made.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + prologue +
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:r=\"" +
           ContractNamespace("ZUV.WebService") + "\" xmlns:c=\"" +
           ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga") + "\"><s:Body><" +
           operation + "Response xmlns=\"http://tempuri.org/\">" + result + "</" + operation +
           "Response></s:Body></s:Envelope>";
}

// The port is fixed, so an operation named in the cases below has to belong to ICargas.
SoapResponse Read(const std::string& operation, const std::string& answer) {
    return ReadResponse(ShipperRegistries(), Port("ICargas"), operation, answer);
}

// For values known to hold a record: std::get throws on another alternative, and the pointer is
// followed without a check. A member that may be nil is asked through HoldsNoValue instead.
const TRemotable& RecordIn(const Value& value) {
    return *std::get<RecordPtr>(value);
}

struct ReadCase {
    const char* name;
    const char* operation;
    // The whole Result element, its own tags included, since some cases put a nil attribute or a
    // namespace declaration on it.
    std::string result;
    std::function<void(const SoapResponse&)> check;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// The strings are put together during static initialization, so ContractNamespace has to work
// before main starts.
const ReadCase kReadCases[] = {
    {"ForeignPrefixes", "BuscarCargaPorTransportador",
     "<BuscarCargaPorTransportadorResult xmlns:z=\"" + ContractNamespace("ZUV.WebService") +
         "\"><z:Objeto><k:NumeroCarga xmlns:k=\"" +
         ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga") +
         "\">C-77</k:NumeroCarga></z:Objeto><z:Status>true</z:Status>"
         "</BuscarCargaPorTransportadorResult>",
     [](const SoapResponse& response) {
         // The prefixes z and k are bound to the namespaces that the envelope calls r and c. The
         // members are found all the same, because a name is matched by its namespace and not by
         // its prefix.
         const TRemotable& envelope = RecordIn(response.result);
         EXPECT_EQ(std::get<std::string>(RecordIn(envelope.Get("Objeto")).Get("NumeroCarga")),
                   "C-77");
         EXPECT_TRUE(std::get<bool>(envelope.Get("Status")));
     }},
    {"UnknownElementsAreReadPast", "BuscarCargaPorTransportador",
     "<BuscarCargaPorTransportadorResult><r:Novo><r:Status>false</r:Status></r:Novo>"
     "<r:Objeto><c:Protocolo>9</c:Protocolo><c:Extra>x</c:Extra><r:Protocolo>8</r:Protocolo>"
     "</r:Objeto><r:Status>true</r:Status></BuscarCargaPorTransportadorResult>",
     [](const SoapResponse& response) {
         const TRemotable& envelope = RecordIn(response.result);
         // The Status inside the unknown Novo says false. Reading true shows that an unknown
         // element is passed over with its whole content, and that its children are not taken for
         // members of the envelope.
         EXPECT_TRUE(std::get<bool>(envelope.Get("Status")));
         // The second Protocolo, 8, has the right name in the wrong namespace. That namespace
         // belongs to a registered contract, so the element is skipped and 9 stays; a namespace of
         // no contract is an error, as a case further down shows.
         EXPECT_EQ(std::get<std::int32_t>(RecordIn(envelope.Get("Objeto")).Get("Protocolo")), 9);
     }},
    {"MissingElementsStayUnspecified", "BuscarCargaPorTransportador",
     "<BuscarCargaPorTransportadorResult><r:Objeto/></BuscarCargaPorTransportadorResult>",
     [](const SoapResponse& response) {
         const TRemotable& envelope = RecordIn(response.result);
         EXPECT_FALSE(envelope.IsSpecified("Status"));
         // An empty Objeto element still makes a record, so there is one to look into, with none
         // of its members specified.
         const TRemotable& carga = RecordIn(envelope.Get("Objeto"));
         for (const MemberInfo& member : carga.Type().members())
             EXPECT_FALSE(carga.IsSpecified(member)) << member.name;
     }},
    {"ANilResultIsNoValue", "BuscarCargaPorTransportador",
     "<BuscarCargaPorTransportadorResult i:nil=\"true\"/>",
     [](const SoapResponse& response) { EXPECT_TRUE(HoldsNoValue(response.result)); }},
    {"NilOnValueMembersIsNoValue", "BuscarCargaPorTransportador",
     "<BuscarCargaPorTransportadorResult><r:CodigoMensagem i:nil=\"true\"/>"
     "<r:Status i:nil=\"1\"/></BuscarCargaPorTransportadorResult>",
     [](const SoapResponse& response) {
         const TRemotable& envelope = RecordIn(response.result);
         // One member is an int and the other a boolean, and nil is written once as "true" and
         // once as "1". Both count as specified, because their elements were there; that is what
         // separates nil from a missing element.
         for (const char* member : {"CodigoMensagem", "Status"}) {
             EXPECT_TRUE(envelope.IsSpecified(member)) << member;
             EXPECT_TRUE(HoldsNoValue(envelope.Get(member))) << member;
         }
     }},
    {"OneAndZeroAreBooleans", "BuscarCargaPorTransportador",
     "<BuscarCargaPorTransportadorResult><r:Objeto><c:CargaDePreCarga> 0 </c:CargaDePreCarga>"
     "</r:Objeto><r:Status>1</r:Status></BuscarCargaPorTransportadorResult>",
     [](const SoapResponse& response) {
         const TRemotable& envelope = RecordIn(response.result);
         EXPECT_TRUE(std::get<bool>(envelope.Get("Status")));
         // The text is " 0 " with a space on either side: white space around a boolean is dropped
         // before it is read.
         EXPECT_FALSE(std::get<bool>(RecordIn(envelope.Get("Objeto")).Get("CargaDePreCarga")));
     }},
};

class ShipperAnswerRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ShipperAnswerRead, ReadsWhatThePeerSends) {
    const ReadCase& c = GetParam();
    c.check(Read(c.operation, Answer(c.operation, c.result)));
}

INSTANTIATE_TEST_SUITE_P(Shipper, ShipperAnswerRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShipperAnswers, WhatCannotBeReadIsAnErrorNamingIt) {
    // The 200 elements are opened and not closed, so the refusal has to come while the reader is
    // still going down. With the envelope as level 1, Objeto is level 5 and the 124th Destinatario
    // is level 129, the first beyond the cap.
    std::string deep;
    for (int level = 0; level < 200; ++level)
        deep += "<c:Destinatario>";
    const struct {
        const char* name;
        const char* operation;
        std::string answer;
        // The full text of the error is compared, so a change of wording in the reader has to be
        // made here as well. The texts give the path to the member, as in Result.Objeto.Protocolo,
        // and the value found: 2147483648 is one more than the largest xs:int.
        std::string error;
    } cases[] = {
        {"an int beyond its range", "BuscarCargaPorTransportador",
         Answer("BuscarCargaPorTransportador",
                "<BuscarCargaPorTransportadorResult><r:Objeto><c:Protocolo>2147483648</c:Protocolo>"
                "</r:Objeto></BuscarCargaPorTransportadorResult>"),
         "BuscarCargaPorTransportadorResult.Objeto.Protocolo: \"2147483648\" is not an xs:int: "
         "beyond its range"},
        {"an enumeration name the enumeration lacks", "SolicitarCancelamentoDaCarga",
         Answer("SolicitarCancelamentoDaCarga",
                "<SolicitarCancelamentoDaCargaResult><r:Objeto>Aprovada</r:Objeto>"
                "</SolicitarCancelamentoDaCargaResult>"),
         "SolicitarCancelamentoDaCargaResult.Objeto: \"Aprovada\" is no value of the "
         "enumeration RetornoSolicitacaoCancelamento"},
        {"a DOCTYPE", "BuscarCargaPorTransportador",
         Answer("BuscarCargaPorTransportador", "",
                "<!DOCTYPE s:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"),
         "the answer of BuscarCargaPorTransportador is refused: it declares a document type "
         "(DOCTYPE)"},
        {"a missing result", "BuscarCargaPorTransportador",
         Answer("BuscarCargaPorTransportador", ""),
         "the answer of BuscarCargaPorTransportador has no element "
         "BuscarCargaPorTransportadorResult in the namespace http://tempuri.org/"},
        {"a record's members in a namespace the platform moved to", "BuscarCargaPorTransportador",
         Answer("BuscarCargaPorTransportador",
                "<BuscarCargaPorTransportadorResult><r:Objeto><k:NumeroCarga xmlns:k=\"" +
                    ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga.V2") +
                    "\">C-77</k:NumeroCarga></r:Objeto></BuscarCargaPorTransportadorResult>"),
         "BuscarCargaPorTransportadorResult.Objeto holds NumeroCarga in the namespace " +
             ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga.V2") +
             ", a namespace in which no contract is registered; it expects NumeroCarga in the "
             "namespace " +
             ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga")},
        {"nesting beyond the cap", "AdicionarCarga",
         Answer("AdicionarCarga",
                "<AdicionarCargaResult><r:Objeto>" + deep + "</r:Objeto></AdicionarCargaResult>"),
         "the answer of AdicionarCarga is refused: its elements nest deeper than 128 levels"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { Read(c.operation, c.answer); }), c.error) << c.name;
}

TEST(ShipperAnswers, AFaultIsRaisedWithItsParts) {
    // The body holds no AdicionarCargaResponse, so the Fault has to be recognised before the
    // reader looks for the result; otherwise the error would be that of a missing result.
    const std::string fault =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
        "<faultcode>s:Client</faultcode><faultstring xml:lang=\"pt-BR\">Token inv\xC3\xA1lido"
        "</faultstring><detail><Erro xmlns=\"urn:peer\">401</Erro></detail></s:Fault></s:Body>"
        "</s:Envelope>";
    try {
        Read("AdicionarCarga", fault);
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the test by itself.
        FAIL() << "a Fault read as an answer";
    } catch (const ESoapFault& e) {
        // The code keeps its prefix as written, while the detail is reduced to the text inside its
        // Erro element.
        EXPECT_EQ(e.Code(), "s:Client");
        EXPECT_EQ(e.Text(), "Token inv\xC3\xA1lido");
        EXPECT_EQ(e.Detail(), "401");
    }
}

}  // namespace
}  // namespace soap::shipper
