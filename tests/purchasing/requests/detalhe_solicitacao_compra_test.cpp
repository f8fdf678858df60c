// The purchase-request editor offscreen: the request-item picker's read-only road, locking
// by state, new requests numbered and saved through the checks, the material's exit check,
// the stock figures and the attachments.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/abre_arquivo.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra_anexos.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "solicitacao_fixture.h"
#include "ui/application.h"
#include "ui/input.h"
#include "ui/shell_open.h"

namespace solicitacao_test {
namespace {

using purchasing::TF_Detalhe_Solicitacao_Compra2_Novo;
using ui::DialogKind;

// The editor works on the list's own dataset, so the tests look at the row through Q() while they
// act on the editor. numero stays empty until a test reads it from the row; Gravada joins it into
// its SQL and needs it set.
class EditorTest : public SolicitacaoTest {
  protected:
    void SetUp() override {
        // The base comes first because it prepares the list that the editor is given.
        SolicitacaoTest::SetUp();
        editor = ui::CreateForm<TF_Detalhe_Solicitacao_Compra2_Novo>(nullptr);
        editor->SetLista(lista);
    }
    void TearDown() override {
        // Freed before the base takes down what the editor still refers to.
        editor->Free();
        SolicitacaoTest::TearDown();
    }

    // The demo request of the material, opened alone in the list.
    void AbreDemo(int material) {
        // Year and number are fetched as one text and split at the slash, so both come from the
        // same row. Of several requests for a material, any one may be taken.
        const std::string chave = Valor(
            "SELECT ANO_SOLICITACAO || '/' || NUMERO_SOLICITACAO FROM "
            "ZEVRA_MAT.SOLICITACAO_COMPRA WHERE CODIGO_MATERIAL = " +
            std::to_string(material) + " AND ROWNUM = 1");
        const auto barra = chave.find('/');
        lista.AbreSolicitacao(std::stoi(chave.substr(0, barra)),
                              std::stoi(chave.substr(barra + 1)));
    }

    // Takes an SQL expression, so several columns can be joined and compared as one text.
    std::string Gravada(const std::string& colunas) {
        return Valor("SELECT " + colunas +
                     " FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = " + numero);
    }

    // Typing alone does not run the edit's exit check. The tests move the focus on afterwards,
    // mostly to DBEdit5, to make it run.
    void Digita(ui::TWinControl& edit, const std::string& texto) {
        ui::FocusByUser(edit);
        ui::TypeText(edit, texto);
    }

    TF_Detalhe_Solicitacao_Compra2_Novo* editor = nullptr;
    std::string numero;
};

TEST_F(EditorTest, ThePickersRoadShowsTheRequestWithNothingToTypeMessageOrSave) {
    AbreDemo(102);
    // The appended empty text turns the count into a string, the form in which Valor's results are
    // compared.
    const std::string antes = Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA");
    editor->PreparaSomenteLeitura(lista);  // headless: nothing waits for the window to show
    EXPECT_FALSE(editor->B_Grava->Visible());
    EXPECT_FALSE(editor->B_Grava->Enabled());
    EXPECT_FALSE(editor->B_Novo->Visible());
    EXPECT_TRUE(editor->B_Sair->Enabled());
    EXPECT_TRUE(editor->DBEdit2->ReadOnly());
    EXPECT_TRUE(editor->DBMemo1->Enabled() && editor->DBMemo1->ReadOnly());
    EXPECT_FALSE(editor->AdrockDBRadioGroup1->Enabled());
    EXPECT_FALSE(editor->DBCheckBox1->Enabled());
    EXPECT_TRUE(editor->B_VisualizaAnexo->Enabled());
    EXPECT_EQ(editor->lblEmpresa->Caption(), "Zevra Alimentos Ltda");
    EXPECT_NE(editor->stEstoqueInicial->Caption(), "0,00");

    editor->Show();
    // The keys go to read-only edits: the 999 must not reach QUANTIDADE, which is still 3000 at
    // the end.
    Digita(*editor->DBEdit3, "999");
    Digita(*editor->DBEdit2, "104");  // a blocked material: its exit would refuse it
    ui::FocusByUser(*editor->DBEdit13);
    ui::FocusByUser(*editor->DBEdit14);
    editor->Close();
    EXPECT_EQ(Q().State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(Q().FieldByName("QUANTIDADE").AsFloat(), 3000);
    EXPECT_FALSE(Q().UpdatesPending());
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA"), antes);
    // Neither the exits of the edits nor the closing may have asked or told the user something.
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(EditorTest, ThePickersEntryRefusesARequestThatDoesNotExist) {
    // FAIL returns from the test when nothing is thrown; otherwise the message has to name the
    // request as year/number.
    try {
        purchasing::MostraSolicitacaoCompra(2026, 999999);
        FAIL() << "no request 2026/999999";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Solicitação de compra 2026/999999 não encontrada.");
    }
}

TEST_F(EditorTest, AnExistingRequestOpensLockedByItsState) {
    // Under this same setting the next test finds the company edit of a new request enabled, so
    // the lock seen here comes from the request existing already.
    Owner("UPDATE ZEVRA.CONFIG_ZEVRA SET UTILIZA_REPLICACAO_DADOS = 1");
    // What is expected to be enabled: grava for the save button, material_ for the material, the
    // quantity and SpeedButton6 together, empresa for the company edit.
    struct Caso {
        int material;
        bool grava, material_, empresa;
    };
    // 302 awaits approval; 102 is approved, its fields all locked; 122 is in a purchase
    // process.
    for (const Caso caso : {Caso{302, true, true, false}, Caso{102, false, false, false},
                            Caso{122, false, false, false}}) {
        SCOPED_TRACE(caso.material);
        AbreDemo(caso.material);
        editor->situacao = 'A';
        // The step has to end with Close, because the same editor opens the next case.
        support::WhileOpen(*editor, [&] { editor->AlteraRegistro(Q()); }, {[&] {
            EXPECT_EQ(editor->B_Grava->Enabled(), caso.grava);
            EXPECT_EQ(editor->DBEdit2->Enabled(), caso.material_);
            EXPECT_EQ(editor->DBEdit3->Enabled(), caso.material_);
            EXPECT_EQ(editor->SpeedButton6->Enabled(), caso.material_);
            EXPECT_EQ(editor->DBEdit1->Enabled(), caso.empresa);
            EXPECT_FALSE(editor->AdrockDBRadioGroup1->Enabled());
            EXPECT_TRUE(editor->B_Sair->Enabled());
            editor->Close();
        }});
    }
}

TEST_F(EditorTest, ANewRequestIsNumberedDatedByTheServerAndSavedThroughTheChecks) {
    Owner("UPDATE ZEVRA.CONFIG_ZEVRA SET UTILIZA_REPLICACAO_DADOS = 1");
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    support::WhileOpen(
        *editor, [&] { editor->NovoRegistro(Q()); },
        {[&] {
             // The number is there as soon as the request is opened, before anything is saved.
             numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
             int ano = 0, mes = 0, dia = 0;
             rtl::DecodeDate(shell::DataServidor(), ano, mes, dia);
             EXPECT_EQ(Q().FieldByName("ANO_SOLICITACAO").AsInteger(), ano);
             // The whole part of a date-time is the day and the fraction the time, so floor
             // compares the days alone.
             EXPECT_EQ(std::floor(Q().FieldByName("DATA").AsDateTime()),
                       std::floor(shell::DataServidor()));
             EXPECT_EQ(Q().FieldByName("TIPO").AsInteger(), 1);
             EXPECT_TRUE(editor->DBEdit1->Enabled());  // a new request's company may change
             Digita(*editor->DBEdit13, "1");
             Digita(*editor->DBEdit2, "101");
             Digita(*editor->DBEdit3, "250");
             // Leaving the edits runs their checks and fills in what follows from the material,
             // such as its name and CODIGO_EMPENHO below.
             ui::FocusByUser(*editor->DBEdit5);
             EXPECT_EQ(Q().FieldByName("MATERIAL").AsString(), "Farinha de trigo tipo 1");
             EXPECT_EQ(Q().FieldByName("CODIGO_EMPENHO").AsInteger(), 3101);
             EXPECT_TRUE(Q().FieldByName("PREVISAO_ENTREGA").IsNull());
             // One day before the request's own date, the nearest value that has to be refused.
             Q().FieldByName("PREVISAO_ENTREGA")
                 .SetAsDateTime(std::floor(Q().FieldByName("DATA").AsDateTime()) - 1);
             // Queued before the click that raises it. The message quotes both dates as the two
             // edits show them, so the test needs no date format of its own.
             dialogs.Expect(DialogKind::Warning,
                            "A data de solicitação (" + editor->AdrockDBDateTimeEdit1->Text() +
                                ")\nnão pode ser maior do que a\ndata prevista para entrega (" +
                                editor->AdrockDBDateTimeEdit2->Text() + ").");
             editor->B_Grava->Click();
         },
         [&] {
             // The same day is accepted; flour has pending requests, so the user is asked.
             Q().FieldByName("PREVISAO_ENTREGA")
                 .SetAsDateTime(std::floor(Q().FieldByName("DATA").AsDateTime()));
             dialogs.Expect(DialogKind::Confirmation,
                            "Já existem Solicitações de Compra/Ordens de Compra pendentes deste "
                            "material. Realmente deseja continuar? ",
                            ui::mrYes);
             editor->B_Grava->Click();
         }});
    // NEXTVAL draws one number more, so the one before it being this request's shows that the
    // refused save did not use up a number.
    EXPECT_EQ(Valor("SELECT ZEVRA_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL - 1 || '' FROM DUAL"), numero);
    // In the order of the columns: material 101, quantity 250, warehouse 1, APROVADO P, unit KG
    // and employee 1.
    EXPECT_EQ(Gravada("CODIGO_MATERIAL || ' ' || QUANTIDADE || ' ' || CODIGO_ALMOXARIFADO || ' ' "
                      "|| APROVADO || ' ' || CODIGO_UNIDADE_MEDIDA || ' ' || CODIGO_FUNCIONARIO"),
              "101 250 1 P KG 1");
    EXPECT_TRUE(errors.empty());
}

TEST_F(EditorTest, NovoSavesTheRequestAndPreparesTheNextWithANewNumber) {
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    std::string seguinte;
    support::WhileOpen(*editor, [&] { editor->NovoRegistro(Q()); },
                       {[&] {
                            // Kept now, because after B_Novo the row in Q() is already the next
                            // request.
                            numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
                            Digita(*editor->DBEdit13, "91");
                            Digita(*editor->DBEdit2, "9002");
                            Digita(*editor->DBEdit3, "5");
                            ui::FocusByUser(*editor->DBEdit5);
                            // A delivery date that came with a time (noon) is saved as a day.
                            Q().FieldByName("PREVISAO_ENTREGA")
                                .SetAsDateTime(std::floor(shell::DataServidor()) + 3.5);
                            editor->B_Novo->Click();
                        },
                        [&] {
                            // The saved request has given way to a new one in the same window,
                            // ready for typing.
                            EXPECT_EQ(Q().State(), data::TDataSetState::dsInsert);
                            seguinte = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
                            EXPECT_TRUE(editor->AdrockDBRadioGroup1->Enabled());
                            EXPECT_EQ(editor->lblSolicitante->Caption(), "Ana Ribeiro");
                            // Leaving the second request asks whether to save it. The answer is
                            // no, so the checks below read the first one by its number.
                            dialogs.Expect(DialogKind::Confirmation,
                                           "Dados alterados. Deseja gravar o registro?", ui::mrNo);
                            editor->B_Sair->Click();
                        }});
    EXPECT_EQ(Gravada("APROVADO || ' ' || CODIGO_MATERIAL"), "S 9002");
    EXPECT_EQ(Gravada("TO_CHAR(PREVISAO_ENTREGA, 'HH24:MI')"), "00:00");
    EXPECT_FALSE(seguinte.empty());
    EXPECT_NE(seguinte, numero);
}

TEST_F(EditorTest, DeletingARequestDeletesItsAttachmentsFirst) {
    AbreDemo(302);
    numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
    // The id 901 is fixed by the test so that the attachment can still be looked up once its
    // request is gone.
    Owner(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, "
        "ANO_SOLICITACAO, NUMERO_SOLICITACAO, NOME_ARQUIVO) VALUES (901, " +
        Q().FieldByName("ANO_SOLICITACAO").AsString() + ", " + numero + ", 'correias.pdf')");
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    // Runs without opening the window; the queued yes answers its question.
    editor->ExcluiRegistro(Q());
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE "
                    "NUMERO_SOLICITACAO = " +
                    numero),
              "0");
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE "
                    "ID_SOLICITACAO_COMPRA_ANEXOS = 901"),
              "0");
}

TEST_F(EditorTest, LeavingTheMaterialRunsItsRulesInOrder) {
    // Prepares the two materials whose refusals cannot be had from the demo as it stands: 9002
    // loses its default warehouse and 9003 gets an identification that may not be bought.
    Owner("UPDATE ZEVRA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = NULL WHERE CODIGO_MATERIAL = 9002");
    Owner(
        "UPDATE ZEVRA_MAT.MATERIAL SET APLICACAO_DIRETA = 0, CODIGO_IDENTIFICACAO = 3 WHERE "
        "CODIGO_MATERIAL = 9003");
    struct Caso {
        const char* almoxarifado;
        const char* material;
        const char* mensagem;
    };
    // Each case breaks one rule and expects that rule's message. The warehouse is left empty
    // except for 9001, which is refused only in combination with warehouse 92.
    const std::vector<Caso> casos = {
        {"", "104", "Não é possível realizar esta operação com um material bloqueado !"},
        {"", "999", "Material não Existente !"},
        {"", "331", "Material não Existente !"},  // a service has no stock row
        {"", "9002", "ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !"},
        {"92", "9001",
         "Operação não permitida! Almoxarifado 92 desativado para o Material 9001! Verifique o "
         "cadastro de Materiais!"},
        {"", "9003",
         "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para "
         "compra ! "},
    };
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    support::WhileOpen(*editor, [&] { editor->NovoRegistro(Q()); }, {[&] {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.material);
            // Set before the material is typed, since the exit check looks at the two together.
            Q().FieldByName("CODIGO_ALMOXARIFADO").SetAsString(caso.almoxarifado);
            Digita(*editor->DBEdit2, caso.material);
            dialogs.Expect(DialogKind::Error, caso.mensagem);
            ui::FocusByUser(*editor->DBEdit5);
            // A refused code keeps the user in the edit: the move to DBEdit5 did not take effect.
            EXPECT_EQ(editor->ActiveControl(), editor->DBEdit2);
            // The next case starts from an empty code, so its text is not added to the refused
            // one.
            Q().FieldByName("CODIGO_MATERIAL").Clear();
        }
        // With no warehouse given, the same 9001 that was refused for warehouse 92 is accepted and
        // its group and label are filled in.
        Q().FieldByName("CODIGO_ALMOXARIFADO").Clear();
        Digita(*editor->DBEdit2, "9001");
        ui::FocusByUser(*editor->DBEdit5);
        EXPECT_EQ(Q().FieldByName("GRUPO").AsString(), "Grupo com regras");
        EXPECT_EQ(editor->Label18->Caption(), "Consumo de matérias-primas");
        // The date only has to be there, so that its removal can be seen once the material is
        // emptied.
        Q().FieldByName("PREVISAO_ENTREGA").SetAsDateTime(46400);
        ui::FocusByUser(*editor->DBEdit2);
        editor->DBEdit2->SelectAll();
        ui::PressKey(*editor->DBEdit2, ui::VK_DELETE);
        ui::FocusByUser(*editor->DBEdit5);
        EXPECT_TRUE(Q().FieldByName("PREVISAO_ENTREGA").IsNull());
        // With NO_Update set the unfinished request is left without the question whether to save
        // it, for which no answer is queued here.
        editor->NO_Update = true;
        editor->Close();
    }});
}

TEST_F(EditorTest, UnknownCodesOfTheOtherFieldsAreRefusedOrWarnedAbout) {
    struct Caso {
        // A pointer to a member, because the table is written down apart from any editor; it is
        // applied to the open one inside the loop.
        ui::TDBEdit* TF_Detalhe_Solicitacao_Compra2_Novo::*edit;
        const char* campo;
        DialogKind tipo;
        const char* mensagem;
        bool recusa;        // the focus stays in the edit
        bool mantemCodigo;  // the typed code stays in the row
    };
    // Only the warehouse holds the focus and loses its code. The other three warn and let the user
    // go on with the code still in the row.
    const std::vector<Caso> casos = {
        {&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit13, "CODIGO_ALMOXARIFADO", DialogKind::Warning,
         "Almoxarifado não cadastrado ou inativo no Sistema!", true, false},
        {&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit1, "CODIGO_EMPRESA", DialogKind::Warning,
         "Usuário não tem Permissão para esta Empresa! - Verifique!", false, true},
        {&TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit11, "CODIGO_FUNCIONARIO", DialogKind::Error,
         "Funcionário Inexistente !", false, true},
        {&TF_Detalhe_Solicitacao_Compra2_Novo::edtOrdemServico, "SEQUENCIAL_ORDEM_SERVICO",
         DialogKind::Error, "Ordem de Serviço Inexistente ou Encerrada!", false, true},
    };
    AbreDemo(302);
    support::WhileOpen(*editor, [&] { editor->AlteraRegistro(Q()); }, {[&] {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.mensagem);
            ui::TDBEdit& edit = *(editor->*caso.edit);
            // The request has values already, so the text is selected for the 77 to replace it
            // rather than join it.
            edit.SelectAll();
            Digita(edit, "77");
            dialogs.Expect(caso.tipo, caso.mensagem);
            ui::FocusByUser(*editor->DBEdit5);
            // Both sides are yes or no, so this also fails when the focus stays where it should
            // have moved on.
            EXPECT_EQ(editor->ActiveControl() == &edit, caso.recusa);
            EXPECT_EQ(Q().FieldByName(caso.campo).AsString() == "77", caso.mantemCodigo);
        }
        editor->NO_Update = true;
        editor->Close();
    }});
}

TEST_F(EditorTest, WithLeadTimeANewRequestsDeliveryFollowsTheMaterialAndIsLocked) {
    // Switches on the rule under test: the delivery date is then worked out from the material and
    // not typed.
    Owner("UPDATE ZEVRA.CONFIG_ZEVRA SET UTILIZA_LEAD_TIME = 1");
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    support::WhileOpen(*editor, [&] { editor->NovoRegistro(Q()); }, {[&] {
        Digita(*editor->DBEdit2, "9001");
        ui::FocusByUser(*editor->DBEdit5);
        // Nobody entered a date; for material 9001 it comes out four days after the request's
        // date.
        EXPECT_EQ(Q().FieldByName("PREVISAO_ENTREGA").AsDateTime(),
                  Q().FieldByName("DATA").AsDateTime() + 4);
        EXPECT_FALSE(editor->AdrockDBDateTimeEdit2->Enabled());
        editor->NO_Update = true;
        editor->Close();
    }});
}

TEST_F(EditorTest, AStockTypeOnADirectApplicationMaterialTurnsBackToDirect) {
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    support::WhileOpen(*editor, [&] { editor->NovoRegistro(Q()); }, {[&] {
        // Starting from type 2, the material is accepted without a message, so the warning below
        // can only come from the change to 1.
        Q().FieldByName("TIPO").SetAsInteger(2);
        Digita(*editor->DBEdit2, "9003");
        ui::FocusByUser(*editor->DBEdit5);
        dialogs.Expect(DialogKind::Warning,
                       "Para o material informado, o tipo de Aplicação deve ser "
                       "Direta.");
        // The field's own change brings up the warning and puts 2 back before the next line reads
        // it.
        Q().FieldByName("TIPO").SetAsInteger(1);
        EXPECT_EQ(Q().FieldByName("TIPO").AsInteger(), 2);
        // A service is never switched.
        Q().FieldByName("CODIGO_MATERIAL").SetAsInteger(331);
        // No dialog is queued this time, and the type stays as it was set.
        Q().FieldByName("TIPO").SetAsInteger(1);
        EXPECT_EQ(Q().FieldByName("TIPO").AsInteger(), 1);
        editor->NO_Update = true;
        editor->Close();
    }});
}

TEST_F(EditorTest, CriaSolicitacaoOpensANewRequestFilledWithItsArguments) {
    // The arguments after the list are the material, the quantity, the cost object and the
    // employee, each checked in its field below.
    support::WhileOpen(*editor, [&] { editor->CriaSolicitacao(lista, 9001, 7, 16, 2); }, {[&] {
        EXPECT_EQ(Q().State(), data::TDataSetState::dsInsert);
        EXPECT_FALSE(Q().FieldByName("NUMERO_SOLICITACAO").IsNull());
        EXPECT_EQ(Q().FieldByName("CODIGO_MATERIAL").AsInteger(), 9001);
        EXPECT_EQ(Q().FieldByName("QUANTIDADE").AsFloat(), 7);
        EXPECT_EQ(Q().FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").AsInteger(), 16);
        EXPECT_EQ(Q().FieldByName("CODIGO_FUNCIONARIO").AsInteger(), 2);
        editor->NO_Update = true;
        editor->Close();
    }});
    // Closing gave up the insert, so the list's dataset is back to browsing.
    EXPECT_EQ(Q().State(), data::TDataSetState::dsBrowse);
}

TEST_F(EditorTest, TheFiguresAreTheDatabaseFunctionsValues) {
    AbreDemo(102);
    editor->PreparaSomenteLeitura(lista);
    // The expected values are asked of the same database functions instead of being written down,
    // because they depend on today's date.
    const auto& f = editor->Figuras();
    EXPECT_EQ(f.atual,
              Numero("SELECT ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(102, 1, SYSDATE) FROM DUAL"));
    // From the first to the last day of the previous month: on any day in March, 1 February to the
    // end of February.
    EXPECT_EQ(f.mesAnterior,
              Numero("SELECT ZEVRA_MAT.SAIDAS(102, ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -1), "
                     "TRUNC(SYSDATE, 'MM') - 1, 1) FROM DUAL"));
    // Counted up to the day of the request, not up to today; the last purchase price below uses
    // the same date.
    EXPECT_EQ(f.consumoMedio,
              Numero("SELECT ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE(102, "
                     "TRUNC(S.DATA), 1) FROM ZEVRA_MAT.SOLICITACAO_COMPRA S WHERE "
                     "S.CODIGO_MATERIAL = 102"));
    EXPECT_EQ(f.precoUltimaCompra,
              Numero("SELECT ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.VALOR_ULTIMA_COMPRA(102, "
                     "TRUNC(S.DATA), 1) FROM ZEVRA_MAT.SOLICITACAO_COMPRA S WHERE "
                     "S.CODIGO_MATERIAL = 102"));
    EXPECT_EQ(editor->stEstoqueMinimo->Caption(), "1.000,00");
    EXPECT_EQ(editor->stEstoqueMaximo->Caption(), "6.000,00");
    // Ties the number to the screen: the label shows the figure as FormataFigura writes it.
    EXPECT_EQ(editor->stEstoqueInicial->Caption(), purchasing::FormataFigura(f.atual));
}

TEST_F(EditorTest, AMaterialWithoutAnActiveStockRowShowsZeroFigures) {
    NovaSolicitacao();
    // 104 is the blocked material. Setting the fields from code avoids the edit's exit check,
    // which would refuse it.
    Q().FieldByName("CODIGO_MATERIAL").SetAsInteger(104);
    Q().FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(1);
    // Called directly, as no focus change brings the figures up to date here.
    editor->AtualizaEstoque();
    EXPECT_EQ(editor->stEstoqueMinimo->Caption(), "0,00");
    EXPECT_EQ(editor->stSolicitacoesPendentes->Caption(), "0,00");
    EXPECT_FALSE(editor->B_SolicitacoesPendentes->Visible());
}

// A file of the test's own on disk, for the file dialog to choose.
class AnexosTest : public EditorTest {
  protected:
    // Each call makes a folder of its own from the counter, so two files may have the same name.
    // The unnamed stream is closed at the end of its statement, so the content is on disk before
    // the path is returned.
    std::string Arquivo(const std::string& nome, const std::string& conteudo) {
        const std::filesystem::path pasta =
            std::filesystem::path(::testing::TempDir()) / ("anexos-" + std::to_string(++n_));
        std::filesystem::create_directories(pasta);
        std::ofstream(pasta / nome, std::ios::binary) << conteudo;
        return (pasta / nome).string();
    }
    // Joins the rows with semicolons in the order of their ids, so that one comparison covers the
    // attachments' content, number and order. It needs numero.
    std::string Anexos(const std::string& colunas) {
        return Valor("SELECT LISTAGG(" + colunas +
                     ", ';') WITHIN GROUP (ORDER BY ID_SOLICITACAO_COMPRA_ANEXOS) FROM "
                     "ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE NUMERO_SOLICITACAO = " +
                     numero);
    }
    // The demo's request 302, on a session that stores values of at most 4096 bytes.
    void AbreComLimiteDe4096Bytes() {
        AbreDemo(302);
        numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
        Session().setLargestValue(4096);
    }
    // Takes the road below the editor, without file dialog or button, so the tests can see its
    // result or exception directly.
    bool Adiciona(const std::string& arquivo) {
        return purchasing::AdicionaAnexo(Q().FieldByName("ANO_SOLICITACAO").Value(),
                                         Q().FieldByName("NUMERO_SOLICITACAO").Value(), arquivo);
    }
    std::string Quantos() {
        return Valor(
            "SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE "
            "NUMERO_SOLICITACAO = " +
            numero);
    }
    // Fills a new request with what its checks ask for, delivery three days ahead included, so
    // that saving it raises no dialog. numero is kept for the queries that follow.
    void Preenche() {
        numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
        Digita(*editor->DBEdit13, "91");
        Digita(*editor->DBEdit2, "9002");
        Digita(*editor->DBEdit3, "5");
        ui::FocusByUser(*editor->DBEdit5);
        Q().FieldByName("PREVISAO_ENTREGA").SetAsDateTime(std::floor(shell::DataServidor()) + 3);
    }

  private:
    int n_ = 0;
};

TEST_F(AnexosTest, AddingSavesTheNewRequestFirstAndTheNewFileWaitsForItsDescription) {
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    // The length is given because the text would otherwise end at the zero byte. The eight bytes
    // are the seven written ones and the literal's closing zero, the same 8 that LENGTH returns
    // below.
    const std::string desenho = Arquivo("desenho.pdf", std::string("%PDF\0\x01\xff", 8));
    const std::string outro = Arquivo("desenho.pdf", "segunda versão");
    data::TQuery& anexos = *editor->Q_Anexos;
    support::WhileOpen(*editor, [&] { editor->NovoRegistro(Q()); }, {[&] {
        Preenche();
        dialogs.Expect(DialogKind::OpenFile, "", ui::mrOk, desenho);
        editor->B_AdicionaAnexo->Click();
        // The request had to be stored first, as the attachment refers to its key; afterwards the
        // row is open for editing again.
        EXPECT_EQ(Gravada("APROVADO"), "S");
        EXPECT_EQ(Q().State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(Anexos("NOME_ARQUIVO || ' ' || ENVIAR_FORNECEDOR || ' ' || USUARIO || ' ' "
                         "|| LENGTH(ANEXO)"),
                  "desenho.pdf 1 ANA 8");
        // The attachment is stored already and its row is open for the description to be typed.
        EXPECT_EQ(anexos.State(), data::TDataSetState::dsEdit);
        anexos.FieldByName("OBSERVACAO").SetAsString("Desenho da peça");
        anexos.Post();
        // Two files of one name are both kept; the new one is put into editing.
        dialogs.Expect(DialogKind::OpenFile, "", ui::mrOk, outro);
        editor->B_AdicionaAnexo->Click();
        EXPECT_EQ(anexos.State(), data::TDataSetState::dsEdit);
        // The second file follows the first in the list, and it is the row being edited.
        EXPECT_EQ(anexos.RecNo(), 2);
        anexos.FieldByName("ENVIAR_FORNECEDOR").SetAsInteger(0);
        anexos.Post();
        EXPECT_EQ(Anexos("NVL(OBSERVACAO, '-') || ' ' || ENVIAR_FORNECEDOR"),
                  "Desenho da peça 1;- 0");
        // A cancelled dialog reads the list again and edits its first row.
        dialogs.Expect(DialogKind::OpenFile, "", ui::mrCancel);
        editor->B_AdicionaAnexo->Click();
        EXPECT_EQ(anexos.RecNo(), 1);
        EXPECT_EQ(anexos.State(), data::TDataSetState::dsEdit);
        // The cancelled dialog left row 1 in editing, so this ends it before the row is deleted.
        anexos.Cancel();
        dialogs.Expect(DialogKind::Confirmation, "Deseja excluir o arquivo?", ui::mrYes);
        editor->B_ExcluiAnexo->Click();
        // The first file had the flag 1 and the second 0, so the 0 left over shows that the first
        // one went.
        EXPECT_EQ(Anexos("ENVIAR_FORNECEDOR"), "0");
        editor->B_Sair->Click();
    }});
    EXPECT_TRUE(errors.empty());
}

// A backslash is part of a name on this system: "rel\2024.pdf" was stored as "2024.pdf". A
// file that cannot be read (the kernel's own refuses every read) showed a raw message and
// left the list as it was: the message names the file and why, and the list is read again.
TEST_F(AnexosTest, TheNameIsKeptAsTheFileSystemGivesItAndAnUnreadableFileIsNamed) {
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    const std::string barra = Arquivo("rel\\2024.pdf", "relatório");
    data::TQuery& anexos = *editor->Q_Anexos;
    support::WhileOpen(*editor, [&] { editor->NovoRegistro(Q()); }, {[&] {
        Preenche();
        dialogs.Expect(DialogKind::OpenFile, "", ui::mrOk, barra);
        editor->B_AdicionaAnexo->Click();
        EXPECT_EQ(Anexos("NOME_ARQUIVO"), "rel\\2024.pdf");
        anexos.Cancel();
        // The list is closed by hand so that finding it active after the failure proves it was
        // opened again.
        anexos.Close();
        // The file exists and can be chosen, but the read fails, which is a different case from a
        // missing file.
        dialogs.Expect(DialogKind::OpenFile, "", ui::mrOk, "/proc/self/mem");
        editor->B_AdicionaAnexo->Click();
        EXPECT_EQ(errors, std::vector<std::string>{
                              "Não foi possível ler o arquivo /proc/self/mem: erro de leitura "
                              "do disco."});
        // The expected error is taken out, so the check at the end covers only what comes after
        // it.
        errors.clear();
        EXPECT_TRUE(anexos.Active()) << "the list is read again";
        EXPECT_EQ(anexos.RecordCount(), 1);
        EXPECT_EQ(anexos.State(), data::TDataSetState::dsEdit);
        anexos.Cancel();
        editor->B_Sair->Click();
    }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The database file this program has open is no attachment: reading it would drop the
// program's locks on it.
TEST_F(AnexosTest, TheDatabaseInUseIsRefusedAsAnAttachment) {
    // The inner catch checks the message and throws the exception on, since EXPECT_THROW can check
    // only its type.
    EXPECT_THROW(
        {
            try {
                framework::LeArquivo(path_);
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(std::string(e.what()), "Não foi possível ler o arquivo " + path_ +
                                                     ": é o banco de dados em uso.");
                throw;
            }
        },
        rtl::Exception);
}

TEST_F(AnexosTest, AFileForANewRequestThatFailsACheckIsNotAdded) {
    lista.AbreEmpresa(1);
    editor->situacao = 'N';
    support::WhileOpen(*editor, [&] { editor->NovoRegistro(Q()); }, {[&] {
        Preenche();
        // Makes the otherwise complete request fail one check.
        Q().FieldByName("QUANTIDADE").SetAsFloat(0);
        // No file dialog is queued: the save is refused before a file would be asked for.
        dialogs.Expect(DialogKind::Error, "A quantidade deve ser maior ZERO !");
        editor->B_AdicionaAnexo->Click();
        EXPECT_EQ(Q().State(), data::TDataSetState::dsInsert);
        // Dropping the insert first lets B_Sair close without the question about unsaved data.
        Q().Cancel();
        editor->B_Sair->Click();
    }});
    EXPECT_EQ(Valor("SELECT COUNT(*) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE "
                    "NUMERO_SOLICITACAO = " +
                    numero),
              "0");
}

// A file larger than the largest value the database stores is refused before it is read, with
// both sizes in the message, and nothing is stored; where it once went in as an empty
// attachment reported as added.
TEST_F(AnexosTest, AFileLargerThanTheDatabaseTakesIsRefusedAndNothingStored) {
    AbreComLimiteDe4096Bytes();
    const std::string antes = Quantos();
    try {
        // One byte above the limit of 4096, and both numbers appear in the message.
        Adiciona(Arquivo("planta.dwg", std::string(4097, 'p')));
        ADD_FAILURE() << "added";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "O arquivo planta.dwg tem 4097 bytes; o banco de dados guarda anexos de até 4096 "
                  "bytes.");
    }
    EXPECT_EQ(Quantos(), antes);
    // A refusal leaves the session usable: a file within the limit is still stored whole.
    ASSERT_TRUE(Adiciona(Arquivo("planta3.dwg", std::string(2000, 'p'))));
    EXPECT_EQ(Valor("SELECT LENGTH(ANEXO) || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE "
                    "NOME_ARQUIVO = 'planta3.dwg'"),
              "2000");
}

// SQLite's largest value bounds the whole row it writes: between the file and the limit the
// row's own columns decide, SQLite's error, not a NULL.
TEST_F(AnexosTest, OnTheFileTheRowsOwnColumnsCountTowardsTheLargestValue) {
    AbreComLimiteDe4096Bytes();
    const std::string antes = Quantos();
    // 4090 bytes pass the check of the file's size, but together with the other columns the row
    // exceeds 4096. The error is the database's, so its type is left open.
    EXPECT_ANY_THROW(Adiciona(Arquivo("planta2.dwg", std::string(4090, 'p'))));
    EXPECT_EQ(Quantos(), antes);
}

TEST_F(AnexosTest, OpeningWritesTheBaseNameIntoAPrivateFolderAndHandsItToTheDesktop) {
    AbreDemo(302);
    numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
    ASSERT_TRUE(purchasing::AdicionaAnexo(Q().FieldByName("ANO_SOLICITACAO").Value(),
                                          Q().FieldByName("NUMERO_SOLICITACAO").Value(),
                                          Arquivo("correias.txt", "medidas")));
    // A file that is not there is answered with false, not with an exception.
    EXPECT_FALSE(purchasing::AdicionaAnexo(2026, 2, "/não/existe.txt"));
    std::string aberto;
    const ui::DocumentOpener anterior = ui::SetDocumentOpener([&](const std::string& caminho) {
        aberto = caminho;
        return true;
    });
    editor->PreparaSomenteLeitura(lista);
    editor->B_VisualizaAnexo->Click();
    ui::SetDocumentOpener(anterior);
    const std::filesystem::path caminho(aberto);
    EXPECT_EQ(caminho.filename(), "correias.txt");
    // The folder's rights must be exactly the owner's read, write and search, with none for the
    // group or others.
    EXPECT_EQ(
        std::filesystem::status(caminho.parent_path()).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_all);
    std::ifstream arquivo(caminho);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(arquivo), {}), "medidas");
    // Read-only: the list cannot change.
    EXPECT_FALSE(editor->B_AdicionaAnexo->Enabled());
    EXPECT_THROW(editor->Q_Anexos->Edit(), rtl::EAbort);
}

// A binary file is stored whole and written back as it was: every byte value, zero among
// them, in a few megabytes.
TEST_F(AnexosTest, ABinaryFileOfMegabytesIsStoredAndWrittenBackWhole) {
    AbreDemo(302);
    numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
    // The 7 bytes above 3 MiB make the length no multiple of a usual block size, so a lost last
    // part would show.
    std::string bytes(3 * 1024 * 1024 + 7, '\0');
    // 131 is odd, so each run of 256 bytes holds all 256 values, and i / 256 shifts each run by
    // one: byte 0 is 0 and byte 256 is 1. Exchanged neighbouring runs would therefore be noticed.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 256) % 256);
    ASSERT_TRUE(purchasing::AdicionaAnexo(Q().FieldByName("ANO_SOLICITACAO").Value(),
                                          Q().FieldByName("NUMERO_SOLICITACAO").Value(),
                                          Arquivo("planta.dwg", bytes)));
    const std::string id = Valor(
        "SELECT ID_SOLICITACAO_COMPRA_ANEXOS || '' FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS "
        "WHERE NOME_ARQUIVO = 'planta.dwg' AND NUMERO_SOLICITACAO = " +
        numero);
    const std::string caminho =
        purchasing::GravaAnexoTemporario(data::Variant(std::stoi(id)), "planta.dwg");
    std::ifstream escrito(caminho, std::ios::binary);
    const std::string lido{std::istreambuf_iterator<char>(escrito),
                           std::istreambuf_iterator<char>()};
    EXPECT_EQ(lido.size(), bytes.size());
    // Compared as a plain condition, so that a failure does not print megabytes of bytes.
    EXPECT_TRUE(lido == bytes) << "the bytes differ";
}

TEST_F(AnexosTest, TheSupplierFlagIsWrittenTheMomentItIsClickedOnlyWhereChangesAreAllowed) {
    for (const int material : {312, 301}) {  // awaiting approval; approved
        SCOPED_TRACE(material);
        AbreDemo(material);
        numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
        // The demo's own attachments go first, so that row 0 of the grid is the file added here.
        Owner("DELETE FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE NUMERO_SOLICITACAO = " +
              numero);
        ASSERT_TRUE(purchasing::AdicionaAnexo(Q().FieldByName("ANO_SOLICITACAO").Value(),
                                              Q().FieldByName("NUMERO_SOLICITACAO").Value(),
                                              Arquivo("foto.jpg", "jpeg")));
        Q().Edit();
        editor->Show();
        // Toggles the supplier flag in row 0 as a click would. A new attachment starts with 1, so
        // it turns to 0 for request 312 and stays 1 for the approved 301, without a save in
        // between.
        editor->cxGrid5DBTableView1->CellToggled(0, 2);
        EXPECT_EQ(Anexos("ENVIAR_FORNECEDOR"), material == 312 ? "0" : "1");
        EXPECT_EQ(editor->B_ExcluiAnexo->Enabled(), material == 312);
        editor->NO_Update = true;
        editor->Close();
        // The request was put into editing only to open the window, so its row is released for the
        // next turn.
        Q().Cancel();
    }
    EXPECT_TRUE(errors.empty());
}

// A file that another user deleted first: its delete fails, the list shows the files as they
// are stored, and the next row's write carries no failed delete.
TEST_F(AnexosTest, AFailedDeleteLeavesTheListUsable) {
    AbreDemo(312);
    numero = Q().FieldByName("NUMERO_SOLICITACAO").AsString();
    Owner("DELETE FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE NUMERO_SOLICITACAO = " + numero);
    for (const char* nome : {"foto.jpg", "planta.dwg"})
        ASSERT_TRUE(purchasing::AdicionaAnexo(Q().FieldByName("ANO_SOLICITACAO").Value(),
                                              Q().FieldByName("NUMERO_SOLICITACAO").Value(),
                                              Arquivo(nome, nome)));
    Q().Edit();
    editor->Show();
    data::TQuery& anexos = *editor->Q_Anexos;
    anexos.First();
    // Removes the first file behind the list's back, so that the list still shows a row the
    // database no longer has.
    Owner("DELETE FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE ID_SOLICITACAO_COMPRA_ANEXOS = " +
          anexos.FieldByName("ID_SOLICITACAO_COMPRA_ANEXOS").AsString());
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir o arquivo?", ui::mrYes);
    ui::ClickControl(*editor->B_ExcluiAnexo);
    EXPECT_EQ(errors.size(), 1u);
    // The failed delete must not stay queued, or the next write would try it again and fail too.
    EXPECT_FALSE(anexos.UpdatesPending());
    EXPECT_EQ(anexos.RecordCount(), 1);
    // Row 0 is now planta.dwg, the file left after the list was read again.
    editor->cxGrid5DBTableView1->CellToggled(0, 2);
    EXPECT_EQ(Anexos("NOME_ARQUIVO || ' ' || ENVIAR_FORNECEDOR"), "planta.dwg 0");
    // Still the one error of the delete: the write of the flag added none.
    EXPECT_EQ(errors.size(), 1u) << errors.back();
    editor->NO_Update = true;
    editor->Close();
    Q().Cancel();
}

}  // namespace
}  // namespace solicitacao_test
