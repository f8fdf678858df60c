// The module's business windows for the picture gallery (support/gallery.h), as the exports
// show them; the quotation list has its pictures in tests/purchasing, with processes to show.
#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include <string>

#include "framework/preview.h"
#include "materials/parametros_materiais.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/pesquisa_material_familia_grupo.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/historico_consumo_compras.h"
#include "purchasing/requests/material_aplicacao_novo.h"
#include "purchasing/requests/rel_historico_consumo_compras.h"
#include "purchasing/requests/solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra2_novo_legenda.h"
#include "purchasing/requests/solicitacoes_pendentes.h"
#include "shell/clausula_in.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "support/gallery.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/input.h"

namespace {

using ModuleGallery = support::ModuleTest;

template <class Window>
void Picture(const std::string& name) {
    Window* window = nullptr;
    ui::Application().CreateForm(window);
    window->Show();
    support::Gallery(*window, name);
    window->Free();
}

// The parameters list and its editor carry no translation table: Portuguese only.
TEST_F(ModuleGallery, ParametersListOfTheDemoCompanies) {
    Picture<materials::TF_Parametros_Materiais>("parametros_materiais");
    Connect("CARLA", 1);  // may only look, at the head office
    Picture<materials::TF_Parametros_Materiais>("parametros_materiais-visualiza");
}

// The editor on the head office's row, one picture per tab, one of the value bands and one
// of each second sub-tab of "Requisições" and "Normativa BRC" and of each further one of the
// returns.
TEST_F(ModuleGallery, ParameterEditorTabs) {
    materials::TF_Parametros_Materiais* list = nullptr;
    ui::Application().CreateForm(list);
    list->Show();
    materials::TF_Parametros_Materiais_Detalhe& editor = *materials::F_Parametros_Materiais_Detalhe;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        for (int tab = 0; tab < editor.PageControl1->PageCount(); ++tab) {
            ui::TTabSheet* sheet = editor.PageControl1->Pages(tab);
            editor.PageControl1->SetActivePage(sheet);
            editor.PageControl1->OnChange(editor.PageControl1);
            support::Gallery(editor, "parametros_materiais_detalhe-" + sheet->Name());
        }
        editor.PageControl1->SetActivePage(editor.Compra);
        editor.PageControl4->SetActivePage(editor.TbsParticipantes);
        support::Gallery(editor, "parametros_materiais_detalhe-participantes");
        for (ui::TTabSheet* sheet :
             {editor.TabSheetSolicitacao, editor.TabSheet6, editor.TabSheet8, editor.TabSheet7,
              editor.TabSheet9, editor.TabSheetAdiantamento, editor.tsMonitoramento,
              editor.tsUsuarios}) {
            sheet->PageControl()->SetActivePage(sheet);
            if (sheet->PageControl() == editor.PageControl4)
                editor.PageControl3->SetActivePage(editor.TabSheet5);
            if (sheet->PageControl() != editor.PageControl2)
                editor.PageControl2->SetActivePage(editor.tsGeral);
            support::Gallery(editor, "parametros_materiais_detalhe-compras-" + sheet->Name());
        }
        editor.PageControl1->SetActivePage(editor.tbRequisicoes);
        editor.pgcRequisicoes->SetActivePage(editor.tsCancelamentoRequisicoes);
        support::Gallery(editor, "parametros_materiais_detalhe-cancelamento_requisicoes");
        editor.PageControl1->SetActivePage(editor.tbNomativaBRC);
        editor.pgcNormativaBRC->SetActivePage(editor.tsRecepcaoRastreados);
        support::Gallery(editor, "parametros_materiais_detalhe-recepcao_rastreados");
        editor.PageControl1->SetActivePage(editor.tabDevolucao);
        for (ui::TTabSheet* sheet : {editor.tsAdiantamentoDevolucao, editor.tsOcorrencia}) {
            editor.pgcDevolucao->SetActivePage(sheet);
            support::Gallery(editor, "parametros_materiais_detalhe-" + sheet->Name());
        }
        editor.NO_Update = true;
        editor.Close();
    });
    list->B_Altera->Click();
    // The branch pays its rate difference by a title, with the tax kind of the parameters.
    list->Q_Parametros->Next();
    QTimer::singleShot(0, &context, [&] {
        editor.PageControl1->SetActivePage(editor.TbS_DIFAL);
        support::Gallery(editor, "parametros_materiais_detalhe-difal-filial");
        editor.NO_Update = true;
        editor.Close();
    });
    list->B_Altera->Click();
    list->Free();
}

// The material search of the barcode list, opened empty and after a search of every
// material with two ticked.
TEST_F(ModuleGallery, MaterialSearchOfTheBarcodeList) {
    auto* search = ui::CreateForm<materials::TF_PesquisaMaterialFamiliaGrupo>(nullptr);
    search->Show();
    support::Gallery(*search, "pesquisa_material_familia_grupo");
    search->B_Localiza->Click();
    for (int linha : {2, 3}) {
        search->view_Materiais->CellToggled(linha, 0);
    }
    support::Gallery(*search, "pesquisa_material_familia_grupo-localizados");
    search->b_Retrair->Click();
    search->view_Materiais->GroupClicked(0);
    support::Gallery(*search, "pesquisa_material_familia_grupo-retraidos");
    search->Free();
}

// The request editor stays Portuguese: a new request, an approved one and one in a purchase
// process (the demo's requests of flour 102 and palm fat 122).
TEST_F(ModuleGallery, PurchaseRequestEditorInItsStates) {
    struct Estado {
        const char* nome;
        int material;
    };
    for (const Estado estado :
         {Estado{"nova", 0}, Estado{"aprovada", 102}, Estado{"em_processo", 122}}) {
        purchasing::SolicitacaoCompraLista lista;
        auto* editor = ui::CreateForm<purchasing::TF_Detalhe_Solicitacao_Compra2_Novo>(nullptr);
        editor->SetLista(lista);
        if (estado.material == 0) {
            lista.AbreEmpresa(1);
            lista.Q_Solicitacao_Compra.Insert();
            editor->situacao = 'N';
        } else {
            auto q = shell::NewQuery(
                "SELECT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM ZEVRA_MAT.SOLICITACAO_COMPRA "
                "WHERE CODIGO_MATERIAL = :MATERIAL");
            q->ParamByName("MATERIAL").SetValue(estado.material);
            q->Open();
            lista.AbreSolicitacao(q->FieldByName("ANO_SOLICITACAO").Value(),
                                  q->FieldByName("NUMERO_SOLICITACAO").Value());
            lista.Q_Solicitacao_Compra.Edit();
        }
        editor->Show();
        support::Gallery(*editor, std::string("detalhe_solicitacao_compra-") + estado.nome);
        editor->NO_Update = true;
        editor->Close();
        editor->Free();
    }
}

// The request list without and with write-off (the demo's request 13 is written off), its
// legend, and the editor's attachments of the maintenance stop's bearings (material 301).
TEST_F(ModuleGallery, PurchaseRequestListAndAttachments) {
    for (const bool baixa : {false, true}) {
        auto config = shell::NewQuery(std::string("UPDATE ZEVRA.CONFIG_ZEVRA SET "
                                                  "UTILIZA_BAIXA_SOLICIT_COMPRA = ") +
                                      (baixa ? "1" : "0"));
        config->ExecSQL();
        auto* lista = ui::CreateForm<purchasing::TF_Solicitacao_Compra2_Novo>(nullptr);
        lista->Show();
        if (baixa) {
            lista->CheckBox6->SetChecked(true);
            lista->b_executa->Click();
            lista->Edit_Solicitacao->SetText("7,12");
        }
        support::Gallery(*lista, baixa ? "solicitacao_compra-baixa" : "solicitacao_compra-lista");
        lista->Free();
    }
    Picture<purchasing::TF_Solicitacao_Compra2_Novo_Legenda>("solicitacao_compra-legenda");

    purchasing::SolicitacaoCompraLista lista;
    auto q = shell::NewQuery(
        "SELECT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
        "CODIGO_MATERIAL = 301");
    q->Open();
    lista.AbreSolicitacao(q->FieldByName("ANO_SOLICITACAO").Value(),
                          q->FieldByName("NUMERO_SOLICITACAO").Value());
    auto* editor = ui::CreateForm<purchasing::TF_Detalhe_Solicitacao_Compra2_Novo>(nullptr);
    editor->SetLista(lista);
    lista.Q_Solicitacao_Compra.Edit();
    editor->Show();
    editor->PageControl1->SetActivePage(editor->TabSheet2);
    support::Gallery(*editor, "detalhe_solicitacao_compra-anexos");
    editor->NO_Update = true;
    editor->Close();
    editor->Free();
}

// The purchase request's helper windows on the demo's flour (material 101), which company 1
// has asked for twice on one day; they follow no language (Portuguese only).
TEST_F(ModuleGallery, PurchaseRequestHelpersOnTheDemoFlour) {
    constexpr double kFarinha = 101;
    const rtl::TDateTime hoje = shell::DataServidor();

    auto* pendentes = ui::CreateForm<purchasing::TF_SolicitacoesPendentes>(nullptr);
    pendentes->atualiza_Grid(kFarinha, 1, 0, hoje, 0, 0);
    pendentes->Show();
    ui::Application().ProcessMessages();  // the footer follows the rows on the next turn
    support::Gallery(*pendentes, "solicitacoes_pendentes-lista");
    pendentes->Free();

    auto* historico = ui::CreateForm<purchasing::TF_Historico_Consumo_Compras>(nullptr);
    historico->PreencheFiltros({.codigoMaterial = kFarinha, .codigoEmpresa = 1, .data = hoje});
    historico->Edit_Ano_Sol_Inicial->SetValue(2000);
    historico->Edit_Numero_Sol_Inicial->SetValue(0);
    historico->Edit_Ano_Sol_Final->SetValue(9999);
    historico->Edit_Numero_Sol_Final->SetValue(999999);
    historico->Show();
    historico->SpeedButton2->Click();
    historico->Button1->Click();
    support::Gallery(*historico, "historico_consumo_compras-selecao");
    historico->Free();

    constexpr int kChave = 1;
    shell::LimpaClausulaIn(kChave);
    for (const auto& row :
         Session().query("SELECT SEQUENCIAL_SOLICITACAO FROM ZEVRA_MAT.V_HISTORICO_CONSUMO_COMPRA "
                         "WHERE CODIGO_MATERIAL = :1 AND CODIGO_EMPRESA = 1",
                         {kFarinha}))
        shell::InsereClausulaIn(kChave, row[0].asReal());
    purchasing::TF_Rel_Historico_Consumo_Compras relatorio;
    relatorio.Abre(kChave);
    auto* preview = ui::CreateForm<framework::TF_Preview>(nullptr);
    preview->SetWindowState(ui::TWindowState::wsNormal);
    preview->SetBounds(0, 0, 900, 1000);
    preview->Attach(relatorio.Report);
    preview->Show();
    support::Gallery(*preview, "rel_historico_consumo_compras-pagina");
    preview->Free();

    auto* material = ui::CreateForm<purchasing::TF_Material_Aplicacao_Novo>(nullptr);
    material->Show();
    ui::TypeText(*material->DBEdit1, "ROLAMENTO 6204 2RS");
    ui::FocusByUser(*material->DBEdit2);
    ui::TypeText(*material->DBEdit2, "30");
    ui::FocusByUser(*material->DBEdit3);
    ui::TypeText(*material->DBEdit3, "1");
    ui::FocusByUser(*material->DBEdit1);
    support::Gallery(*material, "material_aplicacao_novo-novo");
    material->Free();
}

}  // namespace
