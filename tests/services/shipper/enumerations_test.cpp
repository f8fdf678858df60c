// The shipper platform's enumerations: the census from the registries, and every value on the
// wire as its name, letter for letter, read back as the same value. A name the enumeration does
// not hold, also one that differs only in case, is an error, never the first value.
#include <gtest/gtest.h>

#include <map>

#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "services/soap/remotable.h"
#include "shipper_support.h"
#include "soap_test_support.h"

namespace soap::shipper {
namespace {

using soap::testing::ErrorOf;

constexpr const char* kHolderNamespace = "urn:test:holder";

std::vector<const EnumType*> Enumerations() {
    std::vector<const EnumType*> found;
    for (const auto& entry : ShipperRegistries().types.Entries()) {
        if (entry.type->kind() == TypeInfo::Kind::Enumeration)
            found.push_back(static_cast<const EnumType*>(entry.type));
    }
    return found;
}

TEST(ShipperEnumerations, CensusByNamespace) {
    std::map<std::string, int> perNamespace;
    std::size_t values = 0;
    for (const auto& entry : ShipperRegistries().types.Entries()) {
        if (entry.type->kind() != TypeInfo::Kind::Enumeration)
            continue;
        ++perNamespace[entry.ns];
        values += static_cast<const EnumType*>(entry.type)->values().size();
    }
    const std::map<std::string, int> expected = {
        {ContractNamespace("Dominio.Enumeradores"), 24},
        {ContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), 80},
        {ContractNamespace("Dominio.ObjetosDeValor.Enumerador"), 1},
    };
    EXPECT_EQ(perNamespace, expected);
    EXPECT_EQ(Enumerations().size(), 105u);
    EXPECT_EQ(values, 739u);
}

// Values in their places, as the peer spells them: an underscore, an accent, irregular capitals
// and misspellings, a name that two enumerations hold at different places.
TEST(ShipperEnumerations, ValuesKeepTheirPlacesAndSpellings) {
    const struct {
        const char* enumeration;
        std::size_t index;
        const char* name;
    } cases[] = {
        {"TipoPagamento", 1, "A_Pagar"},
        {"TipoContaBanco", 2,
         "Poupan\xC3\xA7"
         "a"},
        {"TipoEmbarcacao", 50,
         "Lan\xC3\xA7"
         "amentoDeLinhas"},
        {"TipoPropostaMultimodal", 6, "TAkePayCabotagem"},
        {"TipoCobrancaMultimodal", 5, "CTEAquaviario"},
        {"SituacaoFilial", 0, "SemSitaucao"},
        {"ParametroRateioFormula", 0, "todos"},
        {"TipoComponenteFrete", 0, "TODOS"},
        {"SituacaoCarga", 11, "Cancelada"},
        {"SituacaoCancelamentoCarga", 2, "Cancelada"},
        {"UnidadeMedida(Dominio.Enumeradores)", 6, "M3_ST"},
        {"TipoTipoSubareaCliente", 0, "Portaria"},
    };
    for (const auto& c : cases) {
        const EnumType& type = Enumeration(c.enumeration);
        ASSERT_LT(c.index, type.values().size()) << c.enumeration;
        EXPECT_EQ(type.values()[c.index], c.name) << c.enumeration;
    }
}

// One record type per enumeration holds a member of it, so that each value is written and read
// as any enumeration member is.
TEST(ShipperEnumerations, EveryValueTravelsAsItsNameAndReadsBackAsItself) {
    for (const EnumType* type : Enumerations()) {
        RecordType holder("Holder");
        holder.AddMember("Value", type, MemberFlag::Optional);
        Registries registries;
        registries.types.RegisterXSClass(holder, kHolderNamespace, "Holder", "");
        for (std::size_t index = 0; index < type->values().size(); ++index) {
            const std::string& name = type->values()[index];
            TRemotable record(holder);
            record.Set("Value", EnumValue(*type, name));
            const std::string xml = WriteElement(registries, record, {kHolderNamespace, "Holder"});
            EXPECT_NE(xml.find("<Value>" + name + "</Value>"), std::string::npos) << xml;
            const RecordPtr read = ReadElement(registries, holder, xml);
            EXPECT_EQ(std::get<EnumValue>(read->Get("Value")).Index(), index)
                << type->label() << " " << name;
        }
    }
}

TEST(ShipperEnumerations, AnUnknownOrMiscasedNameIsAnErrorNeverTheFirstValue) {
    const EnumType& type = Enumeration("TipoPagamento");
    RecordType holder("Holder");
    holder.AddMember("Value", &type, MemberFlag::Optional);
    Registries registries;
    registries.types.RegisterXSClass(holder, kHolderNamespace, "Holder", "");
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"miscased", "a_pagar"}, {"unknown", "Pendente"}, {"empty", ""}};
    for (const auto& c : cases) {
        const std::string xml = std::string("<Holder xmlns=\"") + kHolderNamespace + "\"><Value>" +
                                c.text + "</Value></Holder>";
        EXPECT_EQ(ErrorOf([&] { ReadElement(registries, holder, xml); }),
                  std::string("Holder.Value: \"") + c.text +
                      "\" is no value of the enumeration TipoPagamento")
            << c.name;
    }
}

}  // namespace
}  // namespace soap::shipper
