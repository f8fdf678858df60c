/*
 * Sorts the list's columns into groups and applies them to an opened dataset. The name lists are
 * built on first use and handed out by reference, and MarcaColunasDaLista turns them into key
 * flags, cleared provider flags and a money format. The list window runs it after its query opens.
 */
#include "directorders/orders/campos_ordem_compra.h"

#include "framework/global_form.h"

namespace directorders {

namespace {

constexpr const char* kFormatoValor = "###,###,##0.00";

}  // namespace

const std::vector<std::string>& ChaveDaOrdem() {
    // A function-local static is built once and lives until the program ends, so callers may keep
    // the reference.
    static const std::vector<std::string> chave = {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"};
    return chave;
}

// REDESPACHO is the order's own column: the editor's box stores what the user ticks.
const std::vector<std::string>& ColunasSoExibidas() {
    // SITUACAO_COMPRA belongs here although a new order sets it: it is text of the view, and a
    // post that changes nothing but such columns does not count as a change to the order.
    static const std::vector<std::string> colunas = {"ORIGEM_DESCRICAO",
                                                     "SITUACAO_COMPRA",
                                                     "RAZAO_SOCIAL_FORNECEDOR",
                                                     "CODIGO_CATEGORIA",
                                                     "DESCRICAO_CATEGORIA",
                                                     "APLICACAO",
                                                     "SOLICITA_JUSTIFICATIVA",
                                                     "DESCRICAO_MOEDA",
                                                     "CIFRA",
                                                     "RAZAO_SOCIAL_EMPRESA",
                                                     "LOCAL_ENTREGA",
                                                     "RAZAO_SOCIAL_TRANSPORTADORA",
                                                     "SELECIONADO",
                                                     "DESCRICAO_EMPRESA",
                                                     "DESCRICAO_MOEDA_CIFRA",
                                                     "SITUACAO_COMPRA_DESCRICAO"};
    return colunas;
}

const std::vector<std::string>& ColunasDeValor() {
    static const std::vector<std::string> colunas = {"FRETE", "VALOR_TOTAL", "ACRESCIMOS",
                                                     "DESCONTO", "DESCONTO2"};
    return colunas;
}

void MarcaColunasDaLista(data::TDataSet& ordens) {
    framework::TCF_Global_FormXE::SetFlagKey(ordens, ChaveDaOrdem());
    framework::TCF_Global_FormXE::SetFlagField(ordens, ColunasSoExibidas(), 0);
    for (const std::string& coluna : ColunasDeValor())
        ordens.FieldByName(coluna).SetDisplayFormat(kFormatoValor);
}

}  // namespace directorders
