// The purchase-request editor: edits the list's current request in place, numbers a new one,
// locks itself by the request's state and saves through the list's checks. It also opens one
// request only to be looked at, as the request-item picker shows it.
#pragma once

#include <functional>
#include <memory>

#include "framework/detail_grid2.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo_form.h"
#include "purchasing/requests/solicitacao_compra_classificacao.h"
#include "purchasing/requests/solicitacao_compra_estoque.h"
#include "purchasing/requests/solicitacao_compra_lista.h"
#include "purchasing/requests/solicitacao_compra_material.h"

namespace purchasing {

class TF_Detalhe_Solicitacao_Compra2_Novo : public framework::TF_DetailGrid2,
                                            public TF_Detalhe_Solicitacao_Compra2_NovoComponents {
    UI_CLASS(TF_Detalhe_Solicitacao_Compra2_Novo, framework::TF_DetailGrid2)
  public:
    explicit TF_Detalhe_Solicitacao_Compra2_Novo(ui::TComponent* owner);
    ~TF_Detalhe_Solicitacao_Compra2_Novo() override;

    // The browse window's list whose query this editor edits, and its 'N' (new) or 'A'.
    void SetLista(SolicitacaoCompraLista& lista);
    char situacao = 'A';

    // The request-item picker's road: the list's current request, nothing editable, no
    // message from leaving a field and nothing saved. Prepara sets it all up without showing
    // the window; Mostra prepares and shows it modally. The editor stays read-only: the picker
    // makes one for each request it shows.
    void PreparaSomenteLeitura(SolicitacaoCompraLista& lista);
    void MostraSomenteLeitura(SolicitacaoCompraLista& lista);
    bool SomenteLeitura() const { return somenteLeitura_; }

    // The pending-requests window opens from here with the row's material (it is its own
    // window; the editor only asks for it); unset, the button opens TF_SolicitacoesPendentes.
    std::function<void(const data::Variant& codigoMaterial)> AoAbrirSolicitacoesPendentes;

    // A new request of the material for the requester, shown modally.
    void CriaSolicitacao(SolicitacaoCompraLista& lista, double CodigoMaterial, double Quantidade,
                         double CodigoObjetoCusto, double CodigoSolicitante);

    void HabilitaCampos(bool habilitado);
    void HabilitaEmpenho();
    void AtualizaEstoque();
    const FigurasEstoque& Figuras() const { return figuras_; }

    int plano_contas_unificado = 0;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;

    // The attachments tab: adding saves the request first; every change is written at once.
    void B_AdicionaAnexoClick(ui::TObject* Sender);
    void B_ExcluiAnexoClick(ui::TObject* Sender);
    void B_VisualizaAnexoClick(ui::TObject* Sender);

  private:
    void BuildComponents();
    // The code fields' rules (the fields are in the form).
    void AlmoxarifadoPesquisa(ui::TObject* Sender, std::string& sql);
    void AlmoxarifadoConfere(ui::TObject* Sender, const data::Variant& codigo);
    void AlmoxarifadoDesconhecido(ui::TObject* Sender);
    void MaterialPesquisa(ui::TObject* Sender, std::string& sql);
    void MaterialDescreve(ui::TObject* Sender, const data::Variant& codigo,
                          data::Variant& descricao);
    void MaterialMensagem(ui::TObject* Sender, std::string& mensagem);
    void MaterialConfere(ui::TObject* Sender, const data::Variant& codigo);
    void MaterialBloqueio(ui::TObject* Sender, const data::Variant& codigo);
    void MaterialVazio(ui::TObject* Sender);
    void EmpenhoPesquisa(ui::TObject* Sender, std::string& sql);
    void EmpenhoLigaPesquisa(ui::TObject* Sender, data::TQuery& pesquisa);
    void EmpenhoMensagem(ui::TObject* Sender, std::string& mensagem);
    void EmpenhoConfere(ui::TObject* Sender, const data::Variant& codigo);
    void ObjetoCustoPesquisa(ui::TObject* Sender, std::string& sql);
    void ObjetoCustoLigaPesquisa(ui::TObject* Sender, data::TQuery& pesquisa);
    void ObjetoCustoConfere(ui::TObject* Sender, const data::Variant& codigo);
    void ObjetoCustoDesconhecido(ui::TObject* Sender);
    void AdrockDBRadioGroup1Click(ui::TObject* Sender);
    void VerificaTipoAplicacao(ui::TObject* Sender);
    void B_SolicitacoesPendentesClick(ui::TObject* Sender);

    void Abertura();
    void NumeraNovaSolicitacao();
    void PreencheRotulos();
    void AplicaClassificacao();
    void MostraObjetoCusto(ObjetoCustoDaConta estado, const data::Variant& descricao);
    void HabilitaOrdemServico();
    void HabilitaMaterial(bool habilitado);
    void TravaEmpresa();
    void MostraAnexos(bool adicionado);
    void AbreAnexos();
    void LigaAnexos();
    // The add button's state says whether the attachments may change: the read-only road, the
    // lock of a user without update rights and an approved request all disable it.
    bool AnexosAlteraveis() const;
    // The checks the save buttons make before posting; false after a refusal.
    bool VerificaAntesDeGravar(bool comDatas);
    void CompletaContexto(ContextoChecagem& contexto) const;

    data::TDataSet& Registro() const;
    bool Inserindo() const;
    bool Editando() const;

    SolicitacaoCompraLista* lista_ = nullptr;
    bool somenteLeitura_ = false;
    FigurasEstoque figuras_;
    std::unique_ptr<RegrasMaterial> regrasMaterial_;
    std::unique_ptr<RegrasClassificacao> regrasClassificacao_;
};

// The request-item picker's entry: shows one request read-only and frees the window again.
void MostraSolicitacaoCompra(const data::Variant& ano, const data::Variant& numero);

}  // namespace purchasing
