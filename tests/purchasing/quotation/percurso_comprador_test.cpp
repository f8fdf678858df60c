// The buyer's road through the real widgets (Qt's own clicks, typing, Enter, Tab and close
// events), from the quotation list through a new process, its request items, two
// participants, prices on several rows, the winners, the closing and the release, to the
// sending of an approved demo order: every road the demo offers a new buyer is walkable.
#include <gtest/gtest.h>
#include <QApplication>

#include <string>

#include "editor_fixture.h"
#include "purchasing/quotation/cotacao_compra_detalhe_participante.h"
#include "purchasing/quotation/cotacao_compra_detalhe_solicitacao.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe_fechamento.h"
#include "quando_modal.h"
#include "support/real_input.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_text.h"
#include "ui/speed_button.h"
#include "ui/tab_control.h"

namespace {

using purchasing::TF_CotacaoCompraDetalheFechamento;
using purchasing::TF_CotacaoCompraDetalheParticipante;
using purchasing::TF_CotacaoCompraDetalheSolicitacao;
using purchasing::TF_CotacaoCompraEnviarOrdemCompra;
using purchasing_test::QuandoModal;
using ui::DialogKind;

// The pivot's rows, by material name: starch (103) and wholemeal flour (102), the demo's
// pending requests 11 and 4 of family 10 group 1.
constexpr int kAmido = 0;
constexpr int kFarinha = 1;

// In the helpers n is a participant's number, counted from 1 in the order of joining: the mill is
// 1 and the sugar mill 2. ano_ and numero_ hold zero until the test's first step reads them from
// the new process, and Processo and Vencedor find nothing useful before that.
class PercursoCompradorTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // The row of the data grid that shows the record whose field holds the value.
    static int Linha(ui::TDBGrid& grade, const std::string& campo, double valor) {
        data::TDataSet& dados = *grade.DataSet();
        // Records count from 1 and grid rows from 0, so a match in record 3 returns row 2. The
        // keys are whole numbers, which a double holds exactly, so comparing with == is enough.
        for (int r = 1; r <= dados.RecordCount(); ++r) {
            bool achou = false;
            dados.ForRecord(r, [&] { achou = dados.FieldByName(campo).AsFloat() == valor; });
            if (achou)
                return r - 1;
        }
        // ASSERT and FAIL cannot stand in a function that returns a value. The failure is recorded
        // here and the caller goes on with the first row.
        ADD_FAILURE() << campo << " " << valor;
        return 0;
    }
    // Clicks the cell of participant n's grid, types over it and ends the entry with the key
    // given. The text is written as a user types it, with a decimal comma.
    void Digita(int n, int linha, const char* campo, const char* texto, int tecla) {
        support::ClickCell(De<ui::TcxGrid>(n, "cxGrid"), linha, Coluna(n, campo));
        support::Type(texto);
        support::Press(tecla);
    }
    // Reads the text on the screen, not the stored amount, so callers compare it with the
    // thousands point and decimal comma, as in "9.150,00".
    std::string Total(int n) { return De<ui::TDBText>(n, "txtValorTotal").Caption(); }
    db::Value Processo(const std::string& coluna) {
        // A bind variable cannot stand for a column name, so the column is joined into the text
        // while the process key is bound.
        return Session().queryValue("SELECT " + coluna +
                                        " FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE ANO_PROCESSO = :1 "
                                        "AND NUMERO_PROCESSO = :2",
                                    {ano_, numero_});
    }
    // Returns the ORDEM of the participant whose row for the material is marked as winner, so 1
    // means the mill and 2 the sugar mill. The process key keeps out the same material quoted in
    // other processes.
    double Vencedor(double material) {
        return Session()
            .queryValue(
                "SELECT CF.ORDEM FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM JOIN "
                "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA_FORNECEDOR = "
                "CM.ID_COTACAO_COMPRA_FORNECEDOR JOIN ZEVRA_MAT.COTACAO_COMPRA C ON "
                "C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA WHERE C.ANO_PROCESSO = :1 AND "
                "C.NUMERO_PROCESSO = :2 AND CM.CODIGO_MATERIAL = :3 AND CM.VENCEDOR = 1",
                {ano_, numero_, material})
            .asReal();
    }
    void SemErros() {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list. Clearing afterwards keeps one step's error from being reported again by the next.
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();
    }

    double ano_ = 0, numero_ = 0;
};

TEST_F(PercursoCompradorTest, FromANewProcessToTheOrdersSent) {
    AbreLista("Reposição geral do almoxarifado");
    // The editor is the program's global form, so the pointer can be set before the click that
    // opens it, and WhileOpen needs it at once.
    editor = purchasing::F_CotacaoCompraDetalhe;
    // The steps run one after another while the editor is open, the last of them closing it. The
    // final lambda is true while the editor is loading or its materials are not open yet.
    support::WhileOpen(
        *editor, [&] { support::Click(*lista->B_Novo); },
        {[&] {
             // The new process has its key as soon as the editor opens; it is kept here for the
             // database checks of the later steps.
             ano_ = editor->MainTable->FieldByName("ANO_PROCESSO").AsFloat();
             numero_ = editor->MainTable->FieldByName("NUMERO_PROCESSO").AsFloat();
             support::Click(*editor->DBEdit2);
             support::Type("Farinhas para a linha de integrais");
             // The new process is saved before it takes requests; the mill joins with its
             // contract for the flour.
             QuandoModal<TF_CotacaoCompraDetalheSolicitacao>(
                 *editor, [&](TF_CotacaoCompraDetalheSolicitacao& picker) {
                     for (double solicitacao : {4.0, 11.0})
                         support::ClickCell(
                             *picker.DBGrid1,
                             Linha(*picker.DBGrid1, "NUMERO_SOLICITACAO", solicitacao), 0, true);
                     // The dialog comes up inside the click on B_OK, so its answer has to be
                     // queued before that click.
                     dialogs.Expect(DialogKind::Information,
                                    "Existe fornecedor com contrato para esse material. Será "
                                    "incluso automaticamente.");
                     support::Click(*picker.B_OK);
                     // This picker stays open after B_OK, so a second click leaves it.
                     support::Click(*picker.B_Cancela);
                 });
             // The click does not return until the picker is closed, which is why the picker's
             // handler is registered above it.
             support::Click(*editor->b_AdicionaSolicitacao);
             SemErros();
             // The value comes from the database, so it shows that the process was saved on the
             // way to the picker, with the description typed in mixed case stored in capitals.
             EXPECT_EQ(Processo("DESCRICAO").text(), "FARINHAS PARA A LINHA DE INTEGRAIS");
             EXPECT_EQ(editor->Q_Material->RecordCount(), 2);
             // Nobody was added by hand yet; the one participant is the supplier whose contract
             // the dialog announced.
             EXPECT_EQ(editor->TotalFornecedores(), 1);
             EXPECT_EQ(Total(1), "9.150,00") << "the mill joined by its contract shows its total";
         },
         [&] {
             // The sugar mill, homologated for traced raw materials, from all suppliers.
             QuandoModal<TF_CotacaoCompraDetalheParticipante>(
                 *editor, [&](TF_CotacaoCompraDetalheParticipante& picker) {
                     support::ClickCell(*picker.DBGrid2, Linha(*picker.DBGrid2, "Fornecedor", 1004),
                                        0, true);
                     support::Click(*picker.B_OK);
                 });
             support::Click(*editor->btnAdicionaFornecedor);
             SemErros();
             EXPECT_EQ(editor->TotalFornecedores(), 2);
             EXPECT_EQ(Total(1), "9.150,00");
             EXPECT_EQ(Total(2), "0,00") << "a participant just added shows its total";
         },
         [&] {
             // Entries are ended with both Enter and Tab, as either key has to store the price.
             // The mill's flour is left alone because its contract already gave it a price.
             Digita(1, kAmido, "VALOR_UNITARIO", "95", Qt::Key_Return);
             Digita(2, kAmido, "VALOR_UNITARIO", "92,5", Qt::Key_Tab);
             Digita(2, kFarinha, "VALOR_UNITARIO", "79,9", Qt::Key_Return);
             // Moves the focus from the second participant's grid to the first's before the totals
             // are read.
             support::ClickCell(De<ui::TcxGrid>(1, "cxGrid"), kAmido, 0);
             SemErros();
             // The starch adds 60 x 95 = 5.700 to the 9.150 of the contract flour, which makes
             // 14.850.
             EXPECT_EQ(Total(1), "14.850,00");
             // 60 x 92,50 = 5.550 of starch and 120 x 79,90 = 9.588 of flour make 15.138.
             EXPECT_EQ(Total(2), "15.138,00");
         },
         [&] {
             // Both quotations are closed first, and the button that finds the winner is then
             // required to be enabled.
             for (int n : {1, 2})
                 support::Click(De<ui::TSpeedButton>(n, "btnEncerrarCotacao"));
             ASSERT_TRUE(editor->b_vencedor->Enabled());
             dialogs.Expect(DialogKind::Confirmation,
                            "Deseja apurar o vencedor deste processo de compra ?", ui::mrYes);
             support::Click(*editor->b_vencedor);
             SemErros();
             EXPECT_EQ(editor->b_vencedor->Caption(), "Limpar Venced&or");
             // The contract's 9.150 for 120 of flour is 76,25 each, below the sugar mill's 79,90;
             // for the starch 92,50 beats 95. Each participant wins one material, which leads to
             // the two orders of the next step.
             EXPECT_EQ(Vencedor(102), 1) << "the mill's contract flour is the lowest";
             EXPECT_EQ(Vencedor(103), 2) << "the sugar mill's starch is the lowest";
         },
         [&] {
             // This question comes before the closing window opens, so it is queued outside the
             // window's handler; the approval question belongs to a click inside the window and is
             // queued there.
             dialogs.Expect(DialogKind::Confirmation, "Deseja fechar a compra?", ui::mrYes);
             QuandoModal<TF_CotacaoCompraDetalheFechamento>(
                 *editor, [&](TF_CotacaoCompraDetalheFechamento& janela) {
                     EXPECT_EQ(janela.tabOC->TabCount(), 2) << "one order per winner";
                     dialogs.Expect(DialogKind::Confirmation,
                                    "Todas as Ordens de Compra relacionadas a esse processo serão "
                                    "enviados para aprovação! Confirma?",
                                    ui::mrYes);
                     support::Click(*janela.btnEnviarParaAprovacao);
                 });
             support::Click(*editor->b_FecharCotacao);
             SemErros();
             EXPECT_EQ(editor->b_FecharCotacao->Caption(), "&Reabrir Compra");
             EXPECT_EQ(Processo("SITUACAO").text(), "E") << "released for approval";
         },
         [&] { support::Click(*editor->B_Sair); }},
        [this] { return editor->FLoading != nullptr || !editor->Q_Material->Active(); });
    SemErros();

    // Approving orders is the host system's work: the demo's approved order of the branch
    // is the one to send, by e-mail. The buyer picks the branch and the approved processes.
    const auto aprovada = Session().query(
        "SELECT P.DESCRICAO, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA FROM "
        "ZEVRA_MAT.ORDEM_COMPRA O JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = "
        "O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO WHERE O.APROVADO = 'S' AND "
        "O.ENVIADA = 0 ORDER BY O.NUMERO_ORDEM_COMPRA");
    // The rest of the test works on row 0, so exactly one order may be approved and unsent.
    ASSERT_EQ(aprovada.size(), 1u);
    HostParameters();
    support::Click(*lista->DBLookupComboBox1);
    support::Press(Qt::Key_Down);
    support::Press(Qt::Key_Return);
    support::Click(*lista->ckbAprovado);
    support::Click(*lista->B_Localiza);
    ASSERT_TRUE(lista->Q_Maintable->Locate("DESCRICAO", aprovada[0][0].text()));
    // Counted before the sending, so that the check below holds whatever notifications exist
    // already: one order sent adds one.
    const double notificacoes =
        Session().queryValue("SELECT COUNT(*) FROM ZEVRA.NOTIFICACAO").asReal();
    QuandoModal<TF_CotacaoCompraEnviarOrdemCompra>(
        *lista, [&](TF_CotacaoCompraEnviarOrdemCompra& envio) {
            support::Click(*envio.b_SelecionarTodos);
            dialogs.Expect(DialogKind::Confirmation,
                           "Deseja enviar o E-Mail para todos os fornecedores selecionados ?",
                           ui::mrYes);
            // The message names the order as year/number, put together from the row found above.
            dialogs.Expect(DialogKind::Information,
                           "Ordem(ns) de compra enviada(s) por e-mail: " +
                               std::to_string(aprovada[0][1].asInteger()) + "/" +
                               std::to_string(aprovada[0][2].asInteger()) + ".");
            support::Click(*envio.b_Enviar);
            support::CloseByTitleBar(envio);
        });
    support::Click(*lista->b_EnviarOrdemCompra);
    SemErros();
    EXPECT_EQ(Session().queryValue("SELECT COUNT(*) FROM ZEVRA.NOTIFICACAO").asReal(),
              notificacoes + 1);
    // The order was picked for ENVIADA = 0, so a 1 here can only have come from this sending.
    EXPECT_EQ(Session()
                  .queryValue("SELECT ENVIADA FROM ZEVRA_MAT.ORDEM_COMPRA WHERE "
                              "ANO_ORDEM_COMPRA = :1 AND NUMERO_ORDEM_COMPRA = :2",
                              {aprovada[0][1], aprovada[0][2]})
                  .asReal(),
              1);
    // A queued dialog that never came up would otherwise go unnoticed.
    EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace
