// The seven small partner services as the module's load registers them, each a binding of its
// own, counted from the registries: its port (identifier, namespace, encoding, SOAPAction,
// style), its operations and their parameters, its information, its contracts in order.
#include "registered_bindings.h"
#include "services/partners/padded_lock.h"

namespace quintoral_2::testing {
namespace {

using soap::TypeInfo;

class SmallPartnersCensus : public RegisteredBindings {};

// One row for each binding, compared field by field with what was registered. An empty string is
// an expected value too, not a field to skip.
struct PortCase {
    const char* binding;
    const char* port;
    const char* guid;
    const char* ns;  // with the settings' defaults: the provider hosts ship empty
    const char* encoding;
    const char* action;
    bool document;
    std::size_t operations;
    // The whole list is compared, so an empty one means that the binding registers no type at all.
    std::vector<std::string> contracts;  // "name@namespace", in order
};

// Must stay above kPorts, which builds strings from it: objects in one source file are initialised
// in the order of their definitions.
const std::string kTempuri = "http://tempuri.org/";

// The order of the rows carries no meaning, since each binding is looked up by its name. The order
// of the contracts within a row does.
const PortCase kPorts[] = {
    {"postcode",
     "ISDMCep",
     "{FBC15975-7967-BAC4-3087-4AD43087F34B}",
     "urn:U_SDM-ISDMCep",
     "utf-8",
     "urn:U_SDM-ISDMCep#%operationName%",
     false,
     9,
     {"CepStruct@urn:ActionWebService", "CepStructArray@urn:ActionWebService"}},
    {"stored_xml",
     "ISDM",
     "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}",
     "urn:U_SDM-ISDM",
     "utf-8",
     "urn:U_SDM-ISDM#%operationName%",
     false,
     9,
     {"NFeStruct@urn:U_SDM", "NFeStructArray@urn:U_SDM"}},
    {"meat_traceability",
     "LeitorCarnesWS",
     "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
     "http:///",
     "UTF-8",
     "",
     true,
     1,
     {}},
    {"freight_payment",
     "WSTransacional",
     "{A6A849BF-5D18-B19D-674A-39B261FB9539}",
     "http://",
     "",
     "",
     true,
     1,
     {"responseTO@http://", "requestTO@http://", "fieldTO@http://"}},
    {"invoice_retrieval",
     "InvoiceCareServicesSoap",
     "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
     "http://tempuri.org/",
     "utf-8",
     "http://tempuri.org/%operationName%",
     true,
     2,
     {"ObterDadosNFeResult@" + kTempuri, "ObterListagemNFeResult@" + kTempuri}},
    {"routing",
     "VisiLog_Rotas_PRO_WSSoap",
     "{9077118E-58D1-808B-0617-66BCB229FBDB}",
     "http://tempuri.org/",
     "utf-8",
     "http://tempuri.org/%operationName%",
     true,
     3,
     {}},
    {"cargo_insurance",
     "ATMWebSvrPortType",
     "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}",
     "urn:ATMWebSvr",
     "ISO-8859-1",
     "urn:ATMWebSvr#%operationName%",
     false,
     7,
     {}},
};

TEST_F(SmallPartnersCensus, EachServiceRegistersItsPortThenItsContracts) {
    for (const PortCase& c : kPorts) {
        SCOPED_TRACE(c.binding);
        const auto ports = PortsOf(c.binding);
        // Fatal, because the next line takes the first element. The trace above names the binding
        // in the failure message.
        ASSERT_EQ(ports.size(), 1u);
        const auto& port = ports[0];
        EXPECT_EQ(port.port->name(), c.port);
        EXPECT_EQ(port.port->guid(), c.guid);
        EXPECT_EQ(port.ns, c.ns);
        EXPECT_EQ(port.encoding, c.encoding);
        // True for all seven, even for meat_traceability and freight_payment, whose templates are
        // empty: having a SOAPAction and having text in it are separate facts.
        EXPECT_TRUE(port.hasSOAPAction);
        EXPECT_EQ(port.soapActionTemplate, c.action);
        EXPECT_EQ(port.document, c.document);
        EXPECT_EQ(port.port->operations().size(), c.operations);
        // Only the freight payment port carries method information, for its single operation. The
        // name is turned into a std::string so that the text is compared and not the pointer.
        EXPECT_EQ(port.methods.size(), std::string(c.port) == "WSTransacional" ? 1u : 0u);
        std::vector<std::string> contracts;
        // Joined as in the table, for example "CepStruct@urn:ActionWebService", so that one vector
        // comparison checks names, namespaces, number and order together.
        for (const auto& entry : TypesOf(c.binding))
            contracts.push_back(entry.name + "@" + entry.ns);
        EXPECT_EQ(contracts, c.contracts);
    }
}

TEST_F(SmallPartnersCensus, TheFreightPaymentInformationAndItsItemName) {
    // Copied on purpose: PortsOf returns a temporary vector, and a reference into it would dangle
    // after this line. The at() calls throw if the port or its method is missing.
    const auto execute = PortsOf("freight_payment").at(0).methods.at(0);
    EXPECT_EQ(execute.name, "execute");
    EXPECT_EQ(execute.returnInfo.Text(), "[ReturnName=\"return\"]");
    EXPECT_EQ(execute.flags.Words(), "optional,unqualified");
    // Two entries although the operation takes one parameter: the result has an entry of its own
    // under the name "return".
    ASSERT_EQ(execute.params.size(), 2u);
    EXPECT_EQ(execute.params[0].name, "arg0");
    EXPECT_EQ(execute.params[0].flags.Words(), "unqualified");
    // An entry may carry flags without any information, as arg0 does here.
    EXPECT_TRUE(execute.params[0].info.IsEmpty());
    EXPECT_EQ(execute.params[1].name, "return");
    EXPECT_EQ(execute.params[1].flags.Words(), "unqualified");
    EXPECT_EQ(execute.params[1].info.Text(), "[ArrayItemName=\"fields\"]");
    // The name on the wire for the items has to be known in both directions: on the request's
    // member here, and on the result above.
    const auto& request = RecordNamed("freight_payment", "requestTO");
    EXPECT_EQ(MemberInfoOf(request, "fields"), "[ArrayItemName=\"fields\"]");
    EXPECT_EQ(request.FindMember("fields")->flags.Words(),
              "optional,unbounded,nillable,unqualified");
    // The member has the same type as the operation's result, responseTO, which is why the same
    // item name is given in both places.
    EXPECT_EQ(request.FindMember("fields")->type->label(), "responseTO");
    // Adds up the member information of all seven bindings. A total of 1 means that the entry on
    // requestTO just checked is the only one.
    std::size_t itemNames = 0;
    for (const PortCase& c : kPorts) {
        for (const auto& entry : TypesOf(c.binding))
            itemNames += entry.memberInfos.size();
    }
    EXPECT_EQ(itemNames, 1u);
}

// Writes a signature as one line, for example "grupo:xs:string chave:xs:string ->
// xs:unsignedByte". With no parameters the text begins with the space before the arrow, as the
// expected value for AS_GetProviderNames does.
std::string ParameterList(const soap::Operation& operation) {
    std::string text;
    for (const soap::Parameter& parameter : operation.parameters) {
        text += text.empty() ? "" : " ";
        // Only the two modes that return a value get a prefix; every other mode is written without
        // one.
        text += parameter.mode == soap::ParamMode::InOut ? "inout "
                : parameter.mode == soap::ParamMode::Out ? "out "
                                                         : "";
        text += parameter.name + ":" + parameter.type->label();
    }
    // An operation without a result has a null pointer here and is written as "none", as for
    // AS_Execute.
    return text + " -> " + (operation.result ? operation.result->label() : "none");
}

TEST_F(SmallPartnersCensus, OperationsWithTheirParametersAndResults) {
    // PortsOf returns copies of the entries, so these references rely on the port's operations
    // outliving the temporary vector.
    const auto& postcode = PortsOf("postcode").at(0).port->operations();
    const auto& storedXml = PortsOf("stored_xml").at(0).port->operations();
    // The two share their first seven, the remote data provider's.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(ParameterList(postcode[i]), ParameterList(storedXml[i])) << postcode[i].name;
    // The index pins the position of an operation as well as its signature, so a change in the
    // order of registration fails here even if every signature stays the same.
    const struct {
        const char* binding;
        std::size_t index;
        const char* operation;
        const char* parameters;
    } cases[] = {
        {"postcode", 0, "AS_ApplyUpdates",
         "ProviderName:xs:string Delta:xs:anyType MaxErrors:xs:int inout OwnerData:xs:anyType "
         "out ErrorCount:xs:int -> xs:anyType"},
        {"postcode", 1, "AS_GetRecords",
         "ProviderName:xs:string Count:xs:int Options:xs:int CommandText:xs:string inout "
         "Params:xs:anyType inout OwnerData:xs:anyType out RecsOut:xs:int -> xs:anyType"},
        {"postcode", 3, "AS_GetProviderNames", " -> xs:anyType"},
        {"postcode", 6, "AS_Execute",
         "ProviderName:xs:string CommandText:xs:string inout Params:xs:anyType inout "
         "OwnerData:xs:anyType -> none"},
        {"postcode", 8, "ConsultaEndereco",
         "pHashAut:xs:string endereco:xs:string bairro:xs:string nome_munic:xs:string "
         "uf:xs:string limit:xs:int pInfo:xs:string -> CepStructArray"},
        {"stored_xml", 7, "XmlArmazenado", "grupo:xs:string chave:xs:string -> xs:unsignedByte"},
        {"stored_xml", 8, "ConsultaNotasDestinadas",
         "grupo:xs:string cnpj:xs:string datainicial:xs:string datafinal:xs:string "
         "limit:xs:int customwhere:xs:string -> NFeStructArray"},
        {"meat_traceability", 0, "xml",
         "xml:xs:string codigoEmpresa:xs:string senha:xs:string -> xs:string"},
        {"freight_payment", 0, "execute", "arg0:requestTO -> responseTO"},
        {"invoice_retrieval", 1, "ObterListagemNFe",
         "userName:xs:string Password:xs:string tipoNfe:xs:int PeriodoMesAno:xs:string -> "
         "ObterListagemNFeResult"},
        {"routing", 2, "getRotasPer",
         "SeacAut:xs:string Lote:xs:string status:xs:string codRota:xs:string dateI:xs:string "
         "dateF:xs:string -> xs:string"},
        {"cargo_insurance", 5, "listaErros",
         "usuario:xs:string senha:xs:string codatm:xs:string -> xs:string"},
        {"cargo_insurance", 6, "AddBackMail",
         "usuario:xs:string senha:xs:string codatm:xs:string aplicacao:xs:string "
         "assunto:xs:string remetentes:xs:string destinatarios:xs:string corpo:xs:string "
         "chave:xs:string chaveresp:xs:string -> xs:string"},
    };
    for (const auto& c : cases) {
        // Both at() calls throw when the port or the index is missing, so a shortened port cannot
        // pass unnoticed.
        const soap::Operation& operation = PortsOf(c.binding).at(0).port->operations().at(c.index);
        EXPECT_EQ(operation.name, c.operation);
        EXPECT_EQ(ParameterList(operation), c.parameters) << c.operation;
    }
    // Every endorsement begins with the account and its code; averbaATM takes 49 texts.
    for (const soap::Operation& operation : PortsOf("cargo_insurance").at(0).port->operations()) {
        // Checked for all seven operations: the account comes first and the code third. The loop
        // below then requires every parameter to be a plain text.
        EXPECT_EQ(operation.parameters.at(0).name, "usuario");
        EXPECT_EQ(operation.parameters.at(2).name, "codatm");
        for (const soap::Parameter& parameter : operation.parameters)
            EXPECT_EQ(parameter.type->label(), "xs:string") << operation.name;
    }
    const soap::Operation* averba =
        PortsOf("cargo_insurance").at(0).port->FindOperation("averbaATM");
    // Fatal, because the lines below index directly: with 49 parameters the last valid index is
    // 48.
    ASSERT_EQ(averba->parameters.size(), 49u);
    EXPECT_EQ(averba->parameters[3].name, "Serie");
    EXPECT_EQ(averba->parameters[48].name, "TipoDeViagem");
}

TEST_F(SmallPartnersCensus, TheStructsWriteEveryMember) {
    for (const auto& [binding, name, count] :
         {std::tuple{"postcode", "CepStruct", 6u}, std::tuple{"stored_xml", "NFeStruct", 14u}}) {
        // The counts, 6 and 14, pin the size of each struct, so a member added or lost shows up
        // even when its flags are right.
        const auto& members = RecordNamed(binding, name).members();
        EXPECT_EQ(members.size(), count);
        // An empty flag text means that no flag is set: no member is marked optional, so none may
        // be left out when the struct is written.
        for (const soap::MemberInfo& member : members)
            EXPECT_EQ(member.flags.Words(), "") << name << "." << member.name;
    }
}

TEST(PaddedLock, OneInstanceOfOneHundredAndTwentyEightBytesThatLocks) {
    // Size and alignment are both 128, so an instance fills its aligned block completely and no
    // other object can share that block.
    EXPECT_EQ(sizeof(partners::TFixCriticalSection), 128u);
    EXPECT_EQ(alignof(partners::TFixCriticalSection), 128u);
    partners::TFixCriticalSection& lock = partners::ModuleLock();
    // Two calls must give the same address; callers with separate instances would not exclude one
    // another.
    EXPECT_EQ(&lock, &partners::ModuleLock());
    // Compiles only if the type has lock() and unlock(), and takes the lock once. The guard
    // releases it at the end of the test.
    const std::lock_guard held(lock);
}

}  // namespace
}  // namespace quintoral_2::testing
