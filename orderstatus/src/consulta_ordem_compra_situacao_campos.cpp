// The rules of the status window's code fields (declared in its form) and the requisition
// lookup. Every lookup is the shared F_PesquisaGlobal2 in word search with "Contendo" first;
// the statement of those that follow the filters takes them as they stand.
#include <string>

#include "data/fields.h"
#include "framework/campo_codigo.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"
#include "orderstatus/statements.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace orderstatus {
namespace {

constexpr int kContendo = 1;

std::int64_t Inteiro(const std::string& texto) {
    std::int64_t valor = 0;
    return rtl::TryStrToInt64(texto, valor) ? valor : 0;
}

}  // namespace

FiltrosPesquisa TF_Consulta_Ordem_Compra_Situacao::FiltrosDasPesquisas(
    const std::string& ano) const {
    return {.empresa = static_cast<std::int64_t>(EmpresaSelecionada()),
            .fornecedor = Codigo("CODIGO_FORNECEDOR"),
            .material = Codigo("CODIGO_MATERIAL"),
            .notaEntrada = Codigo("NOTA_ENTRADA"),
            .ano = Inteiro(ano),
            .dataInicial = DateEdit1->Date(),
            .dataFinal = DateEdit2->Date()};
}

bool TF_Consulta_Ordem_Compra_Situacao::AnoValido(ui::TEdit& ano, const char* mensagem) {
    if (PeriodoDoAno(ano.Text()))
        return true;
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOK);
    if (ano.CanFocus())
        ano.SetFocus();
    return false;
}

// A user name is looked up without the blanks typed around it.
void TF_Consulta_Ordem_Compra_Situacao::CompradorDoUsuario(ui::TObject*, data::TQuery& query) {
    shell::BindValue(query.ParamByName("CODIGO"),
                     data::Variant(rtl::Trim(Filtros->FieldByName("USUARIO").AsString())));
}

void TF_Consulta_Ordem_Compra_Situacao::NotaEntradaPesquisa(ui::TObject*, std::string& sql) {
    sql = PesquisaNotasEntrada(FiltrosDasPesquisas("0"));
}

// A receipt note is named by its number alone.
void TF_Consulta_Ordem_Compra_Situacao::NotaEntradaDescreve(ui::TObject*, const data::Variant&,
                                                            data::Variant& descricao) {
    descricao = data::Variant("");
}

// The order lookup wants a valid year first.
void TF_Consulta_Ordem_Compra_Situacao::OrdemPesquisa(ui::TObject*, std::string& sql) {
    if (!AnoValido(*Edit_Ano_Ordem,
                   "Deve ser informado um ano válido para a Ordem Compra. Favor verificar !"))
        rtl::Abort();
    sql = PesquisaOrdensCompra(FiltrosDasPesquisas(Edit_Ano_Ordem->Text()));
}

void TF_Consulta_Ordem_Compra_Situacao::OrdemDoAno(ui::TObject*, std::string& sql) {
    const std::int64_t ano = Inteiro(Edit_Ano_Ordem->Text());
    if (ano != 0)
        sql += std::string("\n") + statements::CampoOrdemDoAno + " " + std::to_string(ano);
}

void TF_Consulta_Ordem_Compra_Situacao::b_SolicitacaoClick(ui::TObject*) {
    if (!AnoValido(
            *Edt_Ano_Solicitacao,
            "Deve ser informado um ano válido para a Solicitações Compra. Favor verificar !"))
        return;
    if (M_Solicitacao->CanFocus())
        M_Solicitacao->SetFocus();
    const data::Variant numero = framework::NaPesquisaGlobal2(
        [this] { return PesquisaSolicitacoes(FiltrosDasPesquisas(Edt_Ano_Solicitacao->Text())); },
        1, 1, kContendo)();
    if (data::VarIsNull(numero))
        return;
    const std::string memo = rtl::Trim(M_Solicitacao->Text());
    if (memo.empty() || memo == "0")
        M_Solicitacao->Lines().Clear();
    M_Solicitacao->Lines().Add(data::VarToStr(numero));
}

}  // namespace orderstatus
