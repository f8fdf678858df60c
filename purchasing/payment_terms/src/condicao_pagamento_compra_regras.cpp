// Purchase payment terms: the 100 % check, the advance rule and the uses that keep a term.
#include "purchasing/payment_terms/condicao_pagamento_compra_regras.h"

#include <cmath>

#include "purchasing/common/consulta.h"
#include "purchasing/payment_terms/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// Pairs a statement, which must take a parameter named ID, with the wording shown to the user when
// it finds a row.
struct UsoCondicao {
    const char* consulta;
    const char* descricao;
};

// Every table that keeps a term's key, by the statement that finds it there.
constexpr UsoCondicao kUsos[] = {
    {payment_terms::statements::UsoEmParticipantes, "participantes de cotação"},
    {payment_terms::statements::UsoEmCondicoesAceitas, "condições aceitas por participantes"},
    {payment_terms::statements::UsoEmContratos, "contratos de fornecedor"},
};

}  // namespace

// The database does the adding, so an instalment still being typed is not counted until it has
// been posted and applied.
double SomaPercentuais(double idCondicao, double exceto) {
    return Consulta(payment_terms::statements::SomaDosPercentuais,
                    {{"ID_CONDICAO_PAGAMENTO_COMPRA", idCondicao}, {"EXCETO", exceto}})
        ->FieldByName("SOMA")
        .AsFloat();
}

bool PercentualCompleto(double soma) {
    return std::round(soma * 100) == 10000;
}

// Only a flag of exactly 1 is restricted, and then the type must be "VI"; any other flag value
// passes with every type.
bool AdiantamentoPermitido(const std::string& tipoForma, int gerarAdiantamento) {
    return gerarAdiantamento != 1 || tipoForma == "VI";
}

// All statements are run without stopping at the first hit, so the user sees every use at once,
// joined by commas. An empty string means the term is not in use.
std::string UsoCondicaoPagamento(double idCondicao) {
    std::string uso;
    for (const UsoCondicao& candidato : kUsos) {
        const bool usada = !Consulta(candidato.consulta, {{"ID", idCondicao}})->IsEmpty();
        if (usada)
            uso += (uso.empty() ? "" : ", ") + std::string(candidato.descricao);
    }
    return uso;
}

void ExigeFornecedorAtivo(const data::Variant& codigoFornecedor) {
    const data::Variant entidade = shell::BuscaValor("ZEVRA_MAT.FORNECEDOR", "ID_ENTIDADE",
                                                     "CODIGO_FORNECEDOR", "", codigoFornecedor);
    if (!data::VarIsClear(entidade) && shell::EntidadeAtiva(entidade.ToDouble()) != 0)
        return;
    ui::MessageDlg(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

// Expects a non-empty list from UsoCondicaoPagamento; with an empty one the sentence would end in
// nothing.
std::string MensagemCondicaoEmUso(const std::string& uso) {
    return "Esta condição de pagamento não pode ser excluída: está em uso em " + uso + ".";
}

}  // namespace purchasing
