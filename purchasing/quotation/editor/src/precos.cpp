// The quotation editor's prices: the checks before an item row is accepted, its totals, the
// write-back with the participants' grand totals, the quantity justification, and the roads
// into the single-winner and several-winners dialogs.
#include <memory>

#include "outro_usuario.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/campo_alterado.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores.h"
#include "purchasing/quotation/campo_alterado.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/item_participante.h"
#include "rtl/exceptions.h"
#include "shell/mensagens.h"
#include "ui/cx_grid.h"

namespace purchasing {

namespace {

constexpr const char* kApuracaoCancelada =
    "O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por "
    "favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ";

using shell::Erro;

}  // namespace

double TF_CotacaoCompraDetalhe::IdCotacao() const {
    return MainTable->FieldByName("ID_COTACAO_COMPRA").AsFloat();
}

void TF_CotacaoCompraDetalhe::RecalculaTotalItem() {
    IndicesMoeda indices(converter_, MainTable->FieldByName("DATA_ABERTURA").Value());
    purchasing::RecalculaTotalItem(*Q_Material, participantes_, indices);
}

// The terms as the panel holds them, typed or not yet saved, over the stored items; the new
// total waits in the panel's row for the participant's save. A participant without a panel
// row has its total stored at once.
double TF_CotacaoCompraDetalhe::ValorTotalFornecedor(int n) {
    data::TQuery* fornecedor = DadosFornecedor(n);
    if (fornecedor == nullptr || !fornecedor->Active() || fornecedor->IsEmpty()) {
        for (const ParticipanteCotacao& participante : LeParticipantesCotacao(IdCotacao())) {
            if (participante.ordem != n)
                continue;
            AtualizaValorTotalFornecedor(participante);
            return purchasing::ValorTotalFornecedor(participante);
        }
        return 0;
    }
    auto numero = [&](const char* campo) {
        const data::TField& f = fornecedor->FieldByName(campo);
        return f.IsNull() ? 0.0 : f.AsFloat();
    };
    const TermosParticipante termos{
        .desconto = numero("DESCONTO"),
        .tipoDesconto = fornecedor->FieldByName("DESCRICAO_TIPO_DESCONTO").AsString(),
        .acrescimo = numero("ACRESCIMO"),
        .tipoAcrescimo = fornecedor->FieldByName("DESCRICAO_TIPO_ACRESCIMO").AsString(),
        .valorFrete = numero("VALOR_FRETE")};
    const double total =
        ValorTotalParticipante(termos, SomaItensFornecedor(numero("ID_COTACAO_COMPRA_FORNECEDOR")));
    data::TField& campo = fornecedor->FieldByName("VALOR_TOTAL");
    if (!(campo.Value() == data::Variant(total))) {
        if (!Editando(*fornecedor))
            fornecedor->Edit();
        campo.SetAsFloat(total);
    }
    return total;
}

void TF_CotacaoCompraDetalhe::Q_MaterialBeforePost(data::TDataSet& DataSet) {
    const bool editando = DataSet.State() == data::TDataSetState::dsEdit;
    std::vector<ParticipanteCotacao> participantes;
    if (editando) {
        // Another buyer's work since the window read the process refuses the row first.
        VerificaProcessoNaTela(true);
        participantes = LeParticipantesCotacao(IdCotacao());
        if (ParticipanteEncerradoNoBanco(DataSet, participantes) != 0) {
            Erro(kCotacaoEncerradaPorOutro);
            rtl::Abort();
        }
    }
    if (const std::optional<RecusaItem> recusa =
            RecusaTipoImpostoOuUnidade(DataSet, participantes_)) {
        Erro(recusa->mensagem);
        if (recusa->focaGrade)
            CopiaDoParticipante(recusa->participante).cxGrid()->SetFocus();
        rtl::Abort();
    }
    if (editando) {
        // A total beyond what its column holds refuses the row before a justification is
        // asked and stored for a quantity that would never be.
        RecalculaTotalItem();
        ValidaQuantidadeItem(participantes);
        ValidaValorItem(participantes);
    }
    RecalculaTotalItem();
    VerificaCotacaoEncerrada();
}

// A quantity other than the requested one needs a justification, else the old one returns;
// the requested quantity needs none any more.
void TF_CotacaoCompraDetalhe::ValidaQuantidadeItem(
    const std::vector<ParticipanteCotacao>& participantes) {
    const double material = Q_Material->FieldByName("CODIGO_MATERIAL").AsFloat();
    for (const ParticipanteCotacao& participante : participantes) {
        const int n = participante.ordem;
        if (n > participantes_)
            continue;
        data::TField& quantidade = Q_Material->FieldByName("QUANTIDADE_COMPRA" + Sufixo(n));
        if (!Mudou(quantidade))
            continue;
        const double convertida = QuantidadeNaUnidadeSolicitada(
            material, Q_Material->FieldByName("UNIDADE_COMPRA" + Sufixo(n)).Value(),
            quantidade.AsFloat());
        if (convertida == Q_Material->FieldByName("QUANTIDADE_SOLICITACAO").AsFloat()) {
            LimpaJustificativaQuantidade(participante.idCotacaoCompraFornecedor, material);
            continue;
        }
        MostraJustificativa(n, false);
        if (v_informouJustificativa == 0)
            quantidade.SetValue(quantidade.OldValue());
    }
}

// A price that came from a contract in force stays as the contract gives it.
void TF_CotacaoCompraDetalhe::ValidaValorItem(
    const std::vector<ParticipanteCotacao>& participantes) {
    const double material = Q_Material->FieldByName("CODIGO_MATERIAL").AsFloat();
    const double empresa = MainTable->FieldByName("CODIGO_EMPRESA").AsFloat();
    for (const ParticipanteCotacao& participante : participantes) {
        const int n = participante.ordem;
        if (n > participantes_)
            continue;
        data::TField& preco = Q_Material->FieldByName("VALOR_UNITARIO" + Sufixo(n));
        if (!Mudou(preco) || !PrecoDeContratoVigente(participante, material, empresa))
            continue;
        Erro("Não é possível alterar o valor do item, pois o mesmo é de origem de um contrato!");
        preco.SetValue(preco.OldValue());
    }
}

void TF_CotacaoCompraDetalhe::Q_MaterialAfterPost(data::TDataSet& DataSet) {
    GravaItemParticipantes(DataSet, LeParticipantesCotacao(IdCotacao()));
    // The row is stored as it stands: the next post compares with these values.
    Q_Material->CommitUpdates();
    // The panels show the grand totals just stored.
    for (int n = 1; n <= participantes_; ++n)
        ValorTotalFornecedor(n);
}

// The items are the process's requests: a row moved into past the last one is no item.
void TF_CotacaoCompraDetalhe::Q_MaterialAfterInsert(data::TDataSet& DataSet) {
    DataSet.Cancel();
}

ItemJustificativa TF_CotacaoCompraDetalhe::ItemJustificativaAtual() {
    ItemJustificativa item;
    item.codigoMaterial = Q_Material->FieldByName("CODIGO_MATERIAL").AsFloat();
    item.nomeMaterial = Q_Material->FieldByName("NOME_MATERIAL").AsString();
    item.processoCompra = MainTable->FieldByName("PROCESSO_COMPRA").AsString();
    const int vencedor = Q_Material->FieldByName("VENCEDOR").AsInteger();
    for (const ParticipanteCotacao& participante : LeParticipantesCotacao(IdCotacao()))
        if (participante.ordem == vencedor)
            item.fornecedorAnterior = Codigo(participante.codigoFornecedor);
    return item;
}

// After a winner change the pivot is read again on the same item.
void TF_CotacaoCompraDetalhe::ReabreItensNoMaterial() {
    const data::Variant material = Q_Material->FieldByName("CODIGO_MATERIAL").Value();
    MontarAbrirQueryMaterial();
    Q_Material->Locate("CODIGO_MATERIAL", material);
}

// The winner buttons show while winners exist; another user may have cancelled them since.
bool TF_CotacaoCompraDetalhe::VencedorAindaApurado() {
    if (ExisteVencedor())
        return true;
    Erro(kApuracaoCancelada);
    return false;
}

void TF_CotacaoCompraDetalhe::AlterarVencedor(int n) {
    AtualizaDadosMateriais();
    if (Q_Material->IsEmpty() || !VencedorAindaApurado())
        return;
    if (Q_Material->FieldByName("VALOR_TOTAL" + Sufixo(n)).AsFloat() <= 0) {
        Erro(
            "Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores "
            "para o mesmo !");
        return;
    }
    MostraJustificativa(n, true);
}

// The justification dialog for participant n on the current item: of a winner change, which
// reads the items again, or of a quantity.
void TF_CotacaoCompraDetalhe::MostraJustificativa(int n, bool vencedor) {
    v_informouJustificativa = 0;
    JanelaDeUso<TF_CotacaoCompraDetalheJustificativa> janela =
        CriaJanelaDeUso<TF_CotacaoCompraDetalheJustificativa>(this);
    const std::unique_ptr<data::TDataSet> fornecedor = ConsultaParticipante(IdCotacao(), n);
    janela->QueryFornecedor = fornecedor.get();
    janela->vencedor = vencedor;
    janela->Item = ItemJustificativaAtual();
    if (vencedor)
        janela->RecarregaItens = [this] { ReabreItensNoMaterial(); };
    janela->ShowModal();
    v_informouJustificativa = janela->informouJustificativa ? 1 : 0;
}

void TF_CotacaoCompraDetalhe::AdicionarRemoverVencedor(int) {
    AtualizaDadosMateriais();
    if (Q_Material->IsEmpty() ||
        Q_Parametros->FieldByName("PERMITE_VARIOS_VENCEDORES").AsInteger() != 1 ||
        !VencedorAindaApurado())
        return;
    JanelaDeUso<TF_CotacaoCompraDetalheVencedores> janela =
        CriaJanelaDeUso<TF_CotacaoCompraDetalheVencedores>(this);
    ItemVencedores& item = janela->Item;
    item.idCotacao = IdCotacao();
    item.anoProcesso = MainTable->FieldByName("ANO_PROCESSO").AsFloat();
    item.numeroProcesso = MainTable->FieldByName("NUMERO_PROCESSO").AsFloat();
    item.processoCompra = MainTable->FieldByName("PROCESSO_COMPRA").AsString();
    item.codigoMaterial = Q_Material->FieldByName("CODIGO_MATERIAL").AsFloat();
    item.quantidadeSolicitacao = Q_Material->FieldByName("QUANTIDADE_SOLICITACAO").AsFloat();
    item.vencedoresPorPosicao.assign(participantes_, "");
    for (const ParticipanteCotacao& participante : LeParticipantesCotacao(IdCotacao())) {
        const int n = participante.ordem;
        if (n >= 1 && n <= participantes_ &&
            Q_Material->FieldByName("VENCEDOR" + Sufixo(n)).AsInteger() == 1)
            item.vencedoresPorPosicao[n - 1] = Codigo(participante.codigoFornecedor);
    }
    janela->vencedor = true;
    janela->RecarregaItens = [this] { ReabreItensNoMaterial(); };
    janela->ShowModal();
}

}  // namespace purchasing
