// The slip-registration API's field maps: their sizes, the keys that repeat, and the entries
// whose type is not text.
#include "bankslips/maps/mapas_api.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bankslips {
namespace {

// Counts the entries of one JSON type. Taking the map as a parameter lets begin() and end() come
// from the same object.
int ComTipo(MapaDadosJSON mapa, TJSONTipoCampo tipo) {
    return static_cast<int>(std::count_if(mapa.begin(), mapa.end(), [&](const EntradaMapa& e) {
        return e.Dados.TipoDoCampoJSON == tipo;
    }));
}

// The sizes are exact and the first and last entries are pinned, so adding, removing or moving an
// entry at either end has to be matched here.
TEST(MapasApi, HoldTheirEntriesInOrder) {
    EXPECT_EQ(MapaTitulo().size(), 59u);
    EXPECT_EQ(MapaImpressao().size(), 1u);
    EXPECT_EQ(MapaCedente().size(), 11u);
    EXPECT_EQ(MapaConta().size(), 10u);
    EXPECT_EQ(MapaConvenio().size(), 15u);
    EXPECT_EQ(MapaTitulo().front().Chave, "LOCAL_PAGAMENTO");
    EXPECT_EQ(MapaTitulo().front().Dados.NomeColunaAPI, "TituloLocalPagamento");
    EXPECT_EQ(MapaTitulo().back().Chave, "hibrido");
    EXPECT_EQ(MapaConvenio().back().Chave, "ConvenioNossoNumeroBanco");
}

TEST(MapasApi, TheSlipMapKeysByColumnAndRepeatsTheEmptyKey) {
    // The two iterators come from separate calls, so MapaTitulo() must hand out the same storage
    // each time.
    const auto vazias = std::count_if(MapaTitulo().begin(), MapaTitulo().end(),
                                      [](const EntradaMapa& e) { return e.Chave.empty(); });
    EXPECT_EQ(vazias, 26);
    for (const EntradaMapa& e : MapaTitulo()) {
        EXPECT_EQ(e.Chave, e.Dados.NomeColunaDataSet);
    }
    // Of the 26 entries sharing this key, a lookup can return just one; the test fixes which.
    const TDeDadosParaJSON* primeiraVazia = ProcuraNoMapa(MapaTitulo(), "");
    ASSERT_NE(primeiraVazia, nullptr);
    EXPECT_EQ(primeiraVazia->NomeColunaAPI, "TituloCodDesconto");
    const TDeDadosParaJSON* protesto = ProcuraNoMapa(MapaTitulo(), "CODIGO_PROTESTO");
    ASSERT_NE(protesto, nullptr);
    EXPECT_EQ(protesto->NomeColunaAPI, "titulocodprotesto");
    // "TituloValor" is the API name of the entry keyed "VALOR", so finding nothing shows that the
    // search goes by key alone.
    EXPECT_EQ(ProcuraNoMapa(MapaTitulo(), "TituloValor"), nullptr);
}

TEST(MapasApi, TypesOtherThanText) {
    const TDeDadosParaJSON* valor = ProcuraNoMapa(MapaTitulo(), "VALOR");
    // ASSERT, not EXPECT: the next lines dereference the pointer, so a null must end the test
    // here.
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->NomeColunaAPI, "TituloValor");
    EXPECT_EQ(valor->TipoDoCampoJSON, tpMoney);
    EXPECT_EQ(ComTipo(MapaTitulo(), tpMoney), 1);
    EXPECT_EQ(ComTipo(MapaTitulo(), tpBoolean), 1);
    EXPECT_EQ(ProcuraNoMapa(MapaTitulo(), "hibrido")->TipoDoCampoJSON, tpBoolean);
    // 57 texts, one money and one boolean make up all 59 entries, which leaves no room for another
    // type in the slip map.
    EXPECT_EQ(ComTipo(MapaTitulo(), tpString), 57);

    const TDeDadosParaJSON* impressao = ProcuraNoMapa(MapaImpressao(), "TIPO_IMPRESSAO_PLUGBOLETO");
    ASSERT_NE(impressao, nullptr);
    EXPECT_EQ(impressao->NomeColunaAPI, "TipoImpressao");
    EXPECT_EQ(impressao->TipoDoCampoJSON, tpInteger);

    EXPECT_EQ(ComTipo(MapaConta(), tpBoolean), 2);
    EXPECT_EQ(ProcuraNoMapa(MapaConvenio(), "Conta")->TipoDoCampoJSON, tpInteger);
    EXPECT_EQ(ProcuraNoMapa(MapaConvenio(), "ConvenioDensidaDeRemessa")->TipoDoCampoJSON,
              tpInteger);
    EXPECT_EQ(ComTipo(MapaConvenio(), tpBoolean), 3);
}

// The slip map's keys repeat its data-set column; in these three the key stands alone, with both
// column names blank.
TEST(MapasApi, TheOtherMapsKeyByTheApiFieldWithoutColumns) {
    for (MapaDadosJSON mapa : {MapaCedente(), MapaConta(), MapaConvenio()}) {
        for (const EntradaMapa& e : mapa) {
            EXPECT_FALSE(e.Chave.empty());
            EXPECT_EQ(e.Dados.NomeColunaDataSet, "") << e.Chave;
            EXPECT_EQ(e.Dados.NomeColunaAPI, "") << e.Chave;
        }
    }
    EXPECT_EQ(MapaCedente().front().Chave, "CedenteRazaoSocial");
    // Index 8 is the ninth of the ten account entries, which pins an inner position as well.
    EXPECT_EQ(MapaConta()[8].Chave, "ContaValidacaoAtiva");
}

}  // namespace
}  // namespace bankslips
