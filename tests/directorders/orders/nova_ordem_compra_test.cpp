// What a new row of the list starts with, as the editor's NovoRegistro inserts it: the table
// of field and value under a fixed server clock, a sales order's origin, and the branch's own
// delivery place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "orders/lista_fixture.h"
#include "rtl/datetime.h"
#include "rtl/number_format.h"

namespace directorders_test {
namespace {

const rtl::TDateTime kAgora = rtl::EncodeDate(2026, 5, 10) + rtl::EncodeTime(14, 30, 0, 0);

class NovaOrdemTest : public ListaTest {
  protected:
    // The next number the sequence gives, without taking it from the list.
    double ProximoNumero() {
        return Ask("SELECT ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL").asReal() + 1;
    }
    void Insere() {
        DBXConnection().Session().fixClock(kAgora);
        Ordens().Insert();
    }
    std::string Texto(const char* campo) { return Ordens().FieldByName(campo).AsString(); }
};

TEST_F(NovaOrdemTest, StartsWithTheDefaultsOfADirectOrder) {
    const std::string numero = Inteiro(ProximoNumero());
    Insere();
    // clang-format off
    const std::vector<std::pair<const char*, std::string>> esperados = {
        {"SELECIONADO",                "0"},
        {"SEQUENCIAL_ORDEM_COMPRA",    numero},
        {"NUMERO_ORDEM_COMPRA",        numero},
        {"ANO_ORDEM_COMPRA",           "2026"},
        {"NUMERO_ORDEM",               "2026/" + numero},
        {"DIRETA",                     "1"},
        {"WORKFLOW",                   "0"},
        {"ENVIADA",                    "0"},
        {"TIPO_ACRESCIMO",             "P"},
        {"TIPO_DESCONTO",              "P"},
        {"TIPO_FRETE",                 "C"},
        {"CODIGO_INDICE",              "1"},
        {"DESCRICAO_MOEDA_CIFRA",      "(R$) Real"},
        {"SITUACAO_COMPRA",            "Pendente"},
        {"USUARIO_CRIACAO",            "ANA"},
        {"DATA_CRIACAO",               "10/05/2026 14:30:00"},
        {"DATA_EMISSAO",               "10/05/2026"},
        {"CODIGO_EMPRESA",             "1"},
        {"DESCRICAO_EMPRESA",          "1 - Zevra Alimentos Ltda"},
        {"ACRESCIMOS",                 "0"},
        {"DESCONTO",                   "0"},
        {"DESCONTO2",                  "0"},
        {"IPI",                        "0"},
        {"FRETE",                      "0"},
        {"ORIGEM",                     "C"},
        {"ORIGEM_DESCRICAO",           "Cadastro"},
        {"ID_ORDEM_VENDA",             ""},
        {"ID_CATEGORIA_COMPRA_DIRETA", "2"},
        {"CODIGO_CATEGORIA",           "10"},
        {"DESCRICAO_CATEGORIA",        "Compra direta"},
        {"SEQUENCIAL_LOCAL_ENTREGA",   "1"},
        {"LOCAL_ENTREGA",              "Fábrica Curitiba - recebimento"},
        {"REDESPACHO",                 "0"},
        {"CODIGO_FORNECEDOR",          ""},
    };
    // clang-format on
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(Texto(campo), valor) << campo;
}

// A sales order's origin, and the branch's own default place rather than the head office's.
TEST_F(NovaOrdemTest, ASalesOrdersOriginOnTheBranch) {
    Connect("ANA", 2);
    AbreLista();
    lista->OrigemOrdemCompra = "O";
    lista->IdOrdemVenda = 7781;
    Insere();
    EXPECT_EQ(Texto("ORIGEM"), "O");
    EXPECT_EQ(Texto("ORIGEM_DESCRICAO"), "Ordem Venda");
    EXPECT_EQ(Texto("ID_ORDEM_VENDA"), "7781");
    EXPECT_EQ(Texto("CODIGO_EMPRESA"), "2");
    EXPECT_EQ(Texto("SEQUENCIAL_LOCAL_ENTREGA"), "3");
    EXPECT_EQ(Texto("LOCAL_ENTREGA"), "Filial Ponta Grossa - doca 1");
}

}  // namespace
}  // namespace directorders_test
