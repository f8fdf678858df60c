/*
 * Checks one row of an item's financial distribution before it is written.
 * VerificaLinhaDistribuicao takes the row through up to three stages: its value against the
 * balance left, its account and cost object under the unified chart of accounts, and its approval
 * rule. The settings and callbacks of the context decide which stages run. Value and approval
 * refusals show a message and then abort, so a normal return means the row may go on; the account
 * stage can also change the row by clearing its cost object.
 */
#include "directorders/orders/editor/regras_distribuicao.h"

#include "data/fields.h"
#include "directorders/orders/editor/caixa_advertencia.h"
#include "directorders/orders/editor/statements.h"
#include "rtl/decimal.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "shell/mensagens.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace directorders {

namespace sql = orders::editor::statements;

namespace {

using shell::Recusa;

// Null is tested along with zero and negative values, so CabeNoSaldo receives only a positive
// value.
void VerificaValor(const data::TField& valor, const SaldoDistribuicao& saldo) {
    if (valor.IsNull() || !rtl::Decimal(valor.AsFloat()).IsPositive()) {
        Advertencia("O Valor deve ser maior do que 0 (zero).", ui::MB_ICONERROR);
        rtl::Abort();
    }
    if (!CabeNoSaldo(valor.AsFloat(), saldo)) {
        Advertencia("Valor a ser distribuído foi ultrapassado !", ui::MB_ICONERROR);
        rtl::Abort();
    }
}

void VerificaContaUnificada(data::TDataSet& linha, const ContextoDistribuicao& contexto) {
    data::TField& empenho = linha.FieldByName("CODIGO_EMPENHO");
    data::TField& objeto = linha.FieldByName("CODIGO_OBJETO_CUSTO");
    const ContaDaDistribuicao conta = contexto.verificaContaContabil(empenho.Value());
    // The restriction applies only to an account that has cost objects tied to it; with none, any
    // object passes this test.
    if (conta.possuiObjetoCusto > 0 && !ObjetoPermitidoNaConta(conta, objeto.Value()))
        Recusa(
            "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
            "Rateio! ");
    // An account with no cost centre cannot carry a cost object, so the object is removed from the
    // row without a message. This follows the test above, which needs the object as it was
    // entered.
    if (conta.possuiCentroCusto == 0 && !objeto.IsNull())
        objeto.Clear();
    // A row without an account skips this test.
    if (!empenho.IsNull() && !ContaValidaNoPlanoUnificado(empenho.Value(), contexto.empresa))
        Recusa(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
            "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
}

// No settings row for the company means that approval levels are off.
bool AlcadasAtivas(const data::Variant& empresa) {
    const auto q = shell::Consulta(sql::AlcadasAtivasNaDistribuicao, {{"EMPRESA", empresa}});
    return !q->IsEmpty() && q->FieldByName("ATIVAR").AsInteger() == 1;
}

// The cost object's approval rule must exist and agree with that of the item's first stored
// distribution row.
void VerificaAlcada(data::TDataSet& linha, const ContextoDistribuicao& contexto) {
    const data::Variant objeto = linha.FieldByName("CODIGO_OBJETO_CUSTO").Value();
    const auto primeiro = shell::Consulta(sql::ObjetoDaPrimeiraLinha,
                                          {{"ITEM", linha.FieldByName("ID_ITEM_COMPRA").Value()}});
    const data::Variant objetoPrimeiro = primeiro->FieldByName("OBJETO").Value();
    const data::Variant empresa(contexto.empresa);
    const std::string nome =
        "Essa solicitação não pode ser incluída no processo de compras "
        "porque a Regra de Alçada para o Objeto de Custo " +
        rtl::FloatToStr(objeto.ToDouble()) + " - " + linha.FieldByName("DESCRICAO_OBJ").AsString();
    const auto propria =
        shell::Consulta(sql::RegrasDoObjeto, {{"EMPRESA", empresa}, {"OBJETO", objeto}});
    // Counts the different rules found for the two objects together: 1 means that they share a
    // rule, 2 that they diverge.
    const auto distintas =
        shell::Consulta(sql::RegrasDistintasDosObjetos,
                        {{"EMPRESA", empresa}, {"OBJETO", objeto}, {"PRIMEIRO", objetoPrimeiro}});
    std::string aviso;
    // The missing rule is tested first and its message is the common text alone; the divergence
    // adds its own ending to the same text.
    if (propria->FieldByName("N").AsInteger() == 0)
        aviso = nome;
    else if (distintas->FieldByName("N").AsInteger() > 1)
        aviso = nome + " diverge da regra dos ítens já incluídos!";
    if (aviso.empty())
        return;
    ui::MessageDlg(aviso, ui::TMsgDlgType::mtWarning, ui::mbOK);
    // The callback is optional, and it must be called before Abort, since nothing after that runs.
    if (contexto.dispensaValidacao)
        contexto.dispensaValidacao();
    rtl::Abort();
}

}  // namespace

// The balance already has the row's old value taken off, so only the increase has to fit. With
// 100.00 left and an old value of 50.00, 150.00 fits (increase 100.00) and 150.01 does not. With
// nothing left, the same value or a lower one still passes.
bool CabeNoSaldo(double valor, const SaldoDistribuicao& saldo) {
    // Both sides are rounded to cents by the same half-to-even rule (0.125 gives 0.12), so
    // leftovers of binary fractions do not refuse a row that uses up the balance exactly.
    const auto centavos = [](const rtl::Decimal& x) {
        return x.Rounded(2, rtl::HalfRounding::ToEven);
    };
    const rtl::Decimal resta = centavos(rtl::Decimal(saldo.aDistribuir));
    const rtl::Decimal aumento = centavos(rtl::Decimal(valor) - rtl::Decimal(saldo.valorAntigo));
    return !(resta < aumento);
}

// The value comes first, as it needs no query. The account stage comes before the approval stage
// because it may clear the cost object that VerificaAlcada reads.
void VerificaLinhaDistribuicao(data::TDataSet& linha, const SaldoDistribuicao& saldo,
                               const ContextoDistribuicao& contexto) {
    VerificaValor(linha.FieldByName("VALOR"), saldo);
    if (contexto.planoContasUnificado == 1)
        VerificaContaUnificada(linha, contexto);
    if (contexto.tipoAplicacao == "A" && AlcadasAtivas(contexto.empresaDaLista))
        VerificaAlcada(linha, contexto);
}

}  // namespace directorders
