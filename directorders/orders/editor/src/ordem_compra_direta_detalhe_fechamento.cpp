// The closing button: a pending order is closed, approved at once by a buyer whose authority
// covers every item of it and otherwise handed to the approval workflow; a closed one is
// reopened, every approval taken back. The approval and the reopening commit on their own, so
// what they wrote stays even when the header's save after them fails. Each runs only while the
// order is still in the situation the editor expects, and the one it writes is expected after.
#include <optional>
#include <string>

#include "data/fields.h"
#include "directorders/orders/editor/fechamento_ordem.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "directorders/orders/editor/situacao_ordem.h"
#include "directorders/orders/editor/validacao_distribuicao.h"
#include "rtl/exceptions.h"
#include "shell/mensagens.h"
#include "shell/zevra_lookups.h"

namespace directorders {

namespace {

constexpr const char* kFechar = "&Fechar";
constexpr const char* kReabrir = "&Reabrir";

using shell::Confirma;
using shell::Recusa;

}  // namespace

bool TF_OrdemCompraDiretaDetalhe::PossuiAlcada() {
    data::TDataSet& cabecalho = Cabecalho();
    return directorders::PossuiAlcada(
        {.usuario = shell::UsuarioAtual(),
         .empresa = cabecalho.FieldByName("CODIGO_EMPRESA").Value(),
         .valorTotal = cabecalho.FieldByName("VALOR_TOTAL").Value(),
         .anoOrdemCompra = cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value(),
         .numeroOrdemCompra = cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value()});
}

void TF_OrdemCompraDiretaDetalhe::B_FecharReabrirClick(ui::TObject*) {
    if (!B_FecharReabrir->Enabled())
        return;
    if (B_FecharReabrir->Caption() == kFechar) {
        if (Confirma("Confirma o Fechamento da Ordem de Compra Direta?"))
            Fecha();
    } else if (Confirma("Confirma a Reabertura da Ordem de Compra Direta?")) {
        Reabre();
    }
    GravaCabecalho();
}

void TF_OrdemCompraDiretaDetalhe::Fecha() {
    // A refusal has shown its messages; nothing after it runs, the last save included.
    if (!ValidaGravacao())
        rtl::Abort();
    data::TDataSet& cabecalho = Cabecalho();
    const data::TField& previsao = cabecalho.FieldByName("PREVISAO_ENTREGA");
    if (previsao.IsNull() || previsao.AsFloat() <= 0)
        Recusa(
            "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem "
            "de Compra. Por favor verifique.");
    if (!PossuiItens(cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value(),
                     cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value()))
        Recusa(
            "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. "
            "Por favor verifique.");
    if (const std::optional<std::string> divergencia =
            DistribuicaoDivergenteDaOrdem(cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value(),
                                          cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value()))
        Recusa(*divergencia);
    if (PossuiAlcada()) {
        GravaNaOrdem([&] {
            AprovaOrdem(cabecalho.FieldByName("SEQUENCIAL_ORDEM_COMPRA").Value(),
                        shell::UsuarioAtual());
        });
        AssumeSituacaoGravada();
        if (!EditandoCabecalho())
            Altera();
        cabecalho.FieldByName("SITUACAO_COMPRA").SetAsString(kAguardandoRecebimento);
        cabecalho.FieldByName("ENVIADA").SetAsInteger(1);
        GravaCabecalho();
    } else {
        // Not the editor's save, whose checks ran above: posted and written, then committed.
        GravaNaOrdem([&] {
            if (!EditandoCabecalho())
                Altera();
            cabecalho.FieldByName("WORKFLOW").SetAsInteger(1);
            cabecalho.FieldByName("SITUACAO_COMPRA").SetAsString(kLiberadoAprovacao);
            cabecalho.Post();
            cabecalho.ApplyUpdates();
        });
        cabecalho.CommitUpdates();
        Altera();
    }
    B_FecharReabrir->SetCaption(kReabrir);
    permiteAlteracao = false;
    MostraSituacao();
}

void TF_OrdemCompraDiretaDetalhe::Reabre() {
    data::TDataSet& cabecalho = Cabecalho();
    GravaNaOrdem([&] { ReabreOrdem(cabecalho.FieldByName("SEQUENCIAL_ORDEM_COMPRA").Value()); });
    AssumeSituacaoGravada();
    if (!EditandoCabecalho())
        Altera();
    cabecalho.FieldByName("WORKFLOW").SetAsInteger(0);
    cabecalho.FieldByName("SITUACAO_COMPRA").SetAsString(kPendente);
    cabecalho.FieldByName("ENVIADA").SetAsInteger(0);
    GravaCabecalho();
    B_FecharReabrir->SetCaption(kFechar);
    permiteAlteracao = true;
    MostraSituacao();
}

void TF_OrdemCompraDiretaDetalhe::MostraSituacao() {
    AssumeSituacaoGravada();
    HabilitaCampos();
    AtualizaCorSituacao();
    RecarregaCabecalho();
}

}  // namespace directorders
