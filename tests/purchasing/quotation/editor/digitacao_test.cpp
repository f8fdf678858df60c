// The quotation editor's price grids under the user's hands (Qt's own clicks and keys): a price
// typed on any item row is stored (also an untraced row beside traced ones), an amount beyond
// what its column holds, below zero, or whose total does not fit, is refused at the cell with
// one message, before a justification is asked or anything is stored, Esc drops a row whose
// post is refused, and a price or term typed over a bid another buyer closed meanwhile is
// refused, closing then offering to drop it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>

#include "editor_fixture.h"
#include "processos_fixture.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"
#include "quando_modal.h"
#include "support/real_input.h"
#include "ui/db_edit.h"
#include "ui/speed_button.h"

namespace {

using purchasing_test::IdCotacao;
using purchasing_test::IdParticipante;
using purchasing_test::kAno;

constexpr int kProcesso = 804;
constexpr const char* kDescricao = "Processo de teste 804";
// The pivot's rows, by material name.
constexpr int kAmido = 0;    // material 103
constexpr int kFarinha = 1;  // material 102
constexpr const char* kVencedorApuradoPorOutro =
    "O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste "
    "Processo de Compra para Atualizar sua tela! ";
constexpr const char* kEncerradaPorOutro =
    "Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo "
    "de Compra para Atualizar a sua tela! ";
constexpr const char* kDescartar =
    "Não foi possível gravar as alterações. Deseja descartá-las e fechar a tela?";

class DigitacaoGradeTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // Materials 102 and 103 requested 100 times each, quoted by suppliers 1001 and 1002 at 2.
    void SetUp() override {
        EditorCotacaoTest::SetUp();
        purchasing_test::Processos(Session()).Processo(kProcesso, "D", 1, 1, kDescricao);
        for (int ordem = 1; ordem <= 2; ++ordem)
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA, ENCERRADA) "
                "VALUES (:1, :2, :3, :4, 1, 0)",
                {IdParticipante(kProcesso, ordem), IdCotacao(kProcesso), 1000 + ordem, ordem});
        for (int material : {102, 103}) {
            Session().execute(
                "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
                "APROVADO, ANO_PROCESSO, NUMERO_PROCESSO) SELECT :1, (SELECT "
                "MAX(NUMERO_SOLICITACAO) + 1 FROM ZEVRA_MAT.SOLICITACAO_COMPRA), 1, "
                "TRUNC(SYSDATE) - 2, CODIGO_MATERIAL, 100, CODIGO_UNIDADE_MEDIDA, 'S', :1, :2 "
                "FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :3",
                {kAno, kProcesso, material});
            for (int ordem = 1; ordem <= 2; ++ordem)
                Session().execute(
                    "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
                    "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA, "
                    "VALOR_UNITARIO, VALOR_TOTAL) SELECT :1, CODIGO_MATERIAL, "
                    "CODIGO_UNIDADE_MEDIDA, 100, 100, 2, 200 FROM ZEVRA_MAT.MATERIAL WHERE "
                    "CODIGO_MATERIAL = :2",
                    {IdParticipante(kProcesso, ordem), material});
        }
    }

    db::Value Item(int ordem, int material, const std::string& coluna) {
        return Session().queryValue(
            "SELECT " + coluna +
                " FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL WHERE "
                "ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = :2",
            {IdParticipante(kProcesso, ordem), material});
    }
    // The user clicks the cell of participant n's grid and types the text.
    void DigitaNaCelula(int n, int linha, const std::string& campo, const std::string& texto) {
        support::ClickCell(De<ui::TcxGrid>(n, "cxGrid"), linha, Coluna(n, campo));
        support::Type(texto);
    }
    // No justification is asked while the editor is open: one would mean a quantity on its
    // way to be stored.
    void SemJustificativa() {
        QObject::connect(&vigia_, &QTimer::timeout, [this] {
            using purchasing::TF_CotacaoCompraDetalheJustificativa;
            if (auto* janela =
                    purchasing_test::JanelaModal<TF_CotacaoCompraDetalheJustificativa>(*editor)) {
                ADD_FAILURE() << "a justification was asked";
                janela->B_Cancela->Click();
            }
        });
        vigia_.start(10);
    }
    void TearDown() override {
        vigia_.stop();
        EditorCotacaoTest::TearDown();
    }

  private:
    QTimer vigia_;
};

// Typing started the row's edit, which dropped the open cell editor; only the first item row
// took a price ("O conjunto de dados não está em edição nem em inclusão").
TEST_F(DigitacaoGradeTest, APriceTypedOnAnyItemRowIsStored) {
    NoEditor(kDescricao, {[&] {
                              DigitaNaCelula(1, kFarinha, "VALOR_UNITARIO", "1,5");
                              support::Press(Qt::Key_Return);
                              DigitaNaCelula(2, kAmido, "VALOR_UNITARIO", "3");
                              support::Press(Qt::Key_Tab);
                              DigitaNaCelula(2, kFarinha, "VALOR_UNITARIO", "2,25");
                              support::Press(Qt::Key_Up);
                          },
                          [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Item(1, 102, "VALOR_UNITARIO").asReal(), 1.5);
    EXPECT_EQ(Item(1, 102, "VALOR_TOTAL").asReal(), 150);
    EXPECT_EQ(Item(2, 103, "VALOR_UNITARIO").asReal(), 3);
    EXPECT_EQ(Item(2, 102, "VALOR_UNITARIO").asReal(), 2.25);
}

// A winner determined by another buyer refuses the row's post, telling the buyer to open the
// process again; Esc in the grid drops the row's edit (the price goes back) and the editor
// stays open, where Esc closed it.
TEST_F(DigitacaoGradeTest, EscInTheGridCancelsARowWhosePostIsRefused) {
    NoEditor(kDescricao, {[&] {
                              Session().execute(
                                  "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 1 WHERE "
                                  "ID_COTACAO_COMPRA_FORNECEDOR = :1",
                                  {IdParticipante(kProcesso, 2)});
                              DigitaNaCelula(1, kFarinha, "VALOR_UNITARIO", "7");
                              support::Press(Qt::Key_Return);
                              dialogs.Expect(ui::DialogKind::Error, kVencedorApuradoPorOutro);
                              support::ClickCell(De<ui::TcxGrid>(1, "cxGrid"), kAmido, 0);
                              ASSERT_EQ(editor->Q_Material->State(), data::TDataSetState::dsEdit);
                              support::Press(Qt::Key_Escape);
                              EXPECT_TRUE(editor->Visible());
                              EXPECT_EQ(editor->Q_Material->State(), data::TDataSetState::dsBrowse);
                              EXPECT_EQ(
                                  editor->Q_Material->FieldByName("VALOR_UNITARIO_1").AsFloat(), 2);
                          },
                          [&] { support::Press(Qt::Key_Escape); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Item(1, 102, "VALOR_UNITARIO").asReal(), 2);
}

// Another buyer closes a participant's quotation after the editor opened: what the window
// still shows open is not written over the closed bid. Closing posts the pending row, shows
// the refusal and offers to drop it; Yes closes and the other buyer's work stays.
class EscritaRecusadaTest;

struct EscritaRecusada {
    const char* nome;
    int participante;
    // The focus leaving a participant's panel as the window closes saves its terms first, so
    // their refusal shows twice.
    int recusas;
    std::function<void(EscritaRecusadaTest&)> digita;
    std::function<void(purchasing::TF_CotacaoCompraDetalhe&)> fecha;
};

void PrintTo(const EscritaRecusada& c, std::ostream* os) {
    *os << c.nome;
}

class EscritaRecusadaTest : public DigitacaoGradeTest,
                            public ::testing::WithParamInterface<EscritaRecusada> {
  public:
    void Digita(int n, int linha, const std::string& campo, const std::string& texto) {
        DigitaNaCelula(n, linha, campo, texto);
    }
    void DigitaNoPainel(int n, const std::string& edit, const std::string& texto) {
        support::Click(De<ui::TDBEdit>(n, edit));
        support::Type(texto);
    }
};

TEST_P(EscritaRecusadaTest, AQuotationAnotherBuyerClosedIsNotWrittenOver) {
    const EscritaRecusada& caso = GetParam();
    NoEditor(kDescricao, {[&] {
                 Session().execute(
                     "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = 1 WHERE "
                     "ID_COTACAO_COMPRA_FORNECEDOR = :1",
                     {IdParticipante(kProcesso, caso.participante)});
                 caso.digita(*this);
                 for (int i = 0; i < caso.recusas; ++i)
                     dialogs.Expect(ui::DialogKind::Error, kEncerradaPorOutro);
                 dialogs.Expect(ui::DialogKind::Confirmation, kDescartar, ui::mrYes);
                 caso.fecha(*editor);
             }});
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Item(1, 102, "VALOR_UNITARIO").asReal(), 2);
    EXPECT_EQ(Session()
                  .queryValue("SELECT NVL(PRAZO_ENTREGA, 0) * 10 + ENCERRADA FROM "
                              "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                              "ID_COTACAO_COMPRA_FORNECEDOR = :1",
                              {IdParticipante(kProcesso, caso.participante)})
                  .asInteger(),
              1)
        << "the bid stays closed, without the typed terms";
}

// clang-format off
const EscritaRecusada kEscritasRecusadas[] = {
    {"PriceClosedByTheTitleBar", 1, 1,
     [](EscritaRecusadaTest& t) { t.Digita(1, kFarinha, "VALOR_UNITARIO", "7"); },
     [](purchasing::TF_CotacaoCompraDetalhe& e) { support::CloseByTitleBar(e); }},
    {"TermsClosedBySair", 2, 2,
     [](EscritaRecusadaTest& t) { t.DigitaNoPainel(2, "edtPrazoEntrega", "15"); },
     [](purchasing::TF_CotacaoCompraDetalhe& e) { support::Click(*e.B_Sair); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Escritas, EscritaRecusadaTest, ::testing::ValuesIn(kEscritasRecusadas),
                         [](const auto& info) { return std::string(info.param.nome); });

// The demo's wide quotation holds traced flour and sugar beside untraced boxes: a new price
// for the boxes, a row already in the process, is stored (it was refused as if the boxes were
// being inserted, and every way out posted the row again).
TEST_F(DigitacaoGradeTest, AnUntracedRowOfAProcessWithTracedItemsTakesItsPrice) {
    constexpr int kCaixa = 1;
    NoEditor("Cotação ampla de insumos e embalagens",
             {[&] {
                  ASSERT_GT(editor->FItensRastreados, 0);
                  ASSERT_EQ(editor->Q_Material->FieldByName("CODIGO_MATERIAL").AsFloat(), 111);
                  DigitaNaCelula(1, kCaixa, "VALOR_UNITARIO", "2,6");
                  support::Press(Qt::Key_Return);
                  support::ClickCell(De<ui::TcxGrid>(1, "cxGrid"), 0, 0);
              },
              [&] { support::Click(*editor->B_Sair); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(
        Session()
            .queryValue("SELECT CM.VALOR_UNITARIO FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM JOIN "
                        "ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA_FORNECEDOR "
                        "= CM.ID_COTACAO_COMPRA_FORNECEDOR JOIN ZEVRA_MAT.COTACAO_COMPRA C ON "
                        "C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA JOIN ZEVRA_MAT.PROCESSO_COMPRA "
                        "P ON P.ANO_PROCESSO = C.ANO_PROCESSO AND P.NUMERO_PROCESSO = "
                        "C.NUMERO_PROCESSO WHERE P.DESCRICAO = 'Cotação ampla de insumos e "
                        "embalagens' AND CF.ORDEM = 1 AND CM.CODIGO_MATERIAL = 211")
            .asReal(),
        2.6);
}

struct ValorRecusado {
    const char* nome;
    const char* campo;
    const char* texto;
    const char* mensagem;
};

void PrintTo(const ValorRecusado& c, std::ostream* os) {
    *os << c.nome;
}

class ValorRecusadoTest : public DigitacaoGradeTest,
                          public ::testing::WithParamInterface<ValorRecusado> {};

// A quantity of 15 nines overflowed a footer sum and ended the program, with its justification
// stored and the quantity not.
TEST_P(ValorRecusadoTest, IsRefusedAtTheCellAndNothingIsStored) {
    const ValorRecusado& caso = GetParam();
    NoEditor(kDescricao, {[&] {
                              SemJustificativa();
                              DigitaNaCelula(1, kFarinha, caso.campo, caso.texto);
                              support::Press(Qt::Key_Return);
                              support::ClickCell(De<ui::TcxGrid>(1, "cxGrid"), kAmido, 0);
                          },
                          [&] { Sai(); }});
    EXPECT_EQ(errors, std::vector<std::string>{caso.mensagem});
    EXPECT_EQ(Item(1, 102, "QUANTIDADE_COMPRA").asReal(), 100);
    EXPECT_EQ(Item(1, 102, "VALOR_UNITARIO").asReal(), 2);
    EXPECT_TRUE(Item(1, 102, "JUSTIFICATIVA_QUANTIDADE").isNull());
}

// clang-format off
const ValorRecusado kValoresRecusados[] = {
    {"QuantityBeyondItsColumn", "QUANTIDADE_COMPRA", "999999999999999",
     "999999999999999 não é um valor válido para o campo 'Disp.'. Os valores permitidos vão de "
     "0 a 99999999999,9999"},
    {"NegativePrice", "VALOR_UNITARIO", "-5",
     "-5 não é um valor válido para o campo 'Unitário'. Os valores permitidos vão de 0 a "
     "9999999999,99999"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Valores, ValorRecusadoTest, ::testing::ValuesIn(kValoresRecusados),
                         [](const auto& info) { return std::string(info.param.nome); });

// A price whose total (a stored huge quantity times it) its column cannot hold was taken, the
// total shown stayed the old one, and the row was refused only at "Grava", in scientific
// notation. The price is refused as its cell is left; the total shown follows the values.
TEST_F(DigitacaoGradeTest, APriceWhoseTotalDoesNotFitIsRefusedAtTheCell) {
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET QUANTIDADE_COMPRA = 99999999999, "
        "VALOR_TOTAL = 199999999998 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND "
        "CODIGO_MATERIAL = 102",
        {IdParticipante(kProcesso, 1)});
    NoEditor(kDescricao,
             {[&] {
                  SemJustificativa();
                  DigitaNaCelula(1, kFarinha, "VALOR_UNITARIO", "3");
                  support::Press(Qt::Key_Return);
                  EXPECT_EQ(editor->Q_Material->FieldByName("VALOR_TOTAL_1").AsFloat(),
                            299999999997);
                  DigitaNaCelula(1, kFarinha, "VALOR_UNITARIO", "99999");
                  support::Press(Qt::Key_Return);
                  EXPECT_EQ(errors, std::vector<std::string>{
                                        "9999899999900000 não é um valor válido para o campo "
                                        "'Total'. Os valores permitidos vão de 0 a "
                                        "9999999999999,99"});
                  errors.clear();
                  EXPECT_EQ(editor->Q_Material->FieldByName("VALOR_UNITARIO_1").AsFloat(), 3);
                  support::ClickCell(De<ui::TcxGrid>(1, "cxGrid"), kAmido, 0);
              },
              [&] { support::Click(*editor->B_Grava); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Item(1, 102, "VALOR_UNITARIO").asReal(), 3);
    EXPECT_EQ(Item(1, 102, "VALOR_TOTAL").asReal(), 299999999997);
}

struct Fechamento {
    const char* nome;
    std::function<void(purchasing::TF_CotacaoCompraDetalhe&)> fecha;
};

void PrintTo(const Fechamento& c, std::ostream* os) {
    *os << c.nome;
}

class FechamentoTest : public DigitacaoGradeTest,
                       public ::testing::WithParamInterface<Fechamento> {};

// The title bar's close button left without the question that "Sair" and Esc ask, and what
// was typed was lost.
TEST_P(FechamentoTest, EveryWayOfClosingAsksAboutWhatWasTyped) {
    NoEditor(kDescricao, {[&] {
                 support::Click(*editor->DBEdit2);
                 support::Press(Qt::Key_End);
                 support::Type(" revisto");
                 dialogs.Expect(ui::DialogKind::Confirmation,
                                "Dados alterados. Deseja gravar o registro?", ui::mrYes);
                 GetParam().fecha(*editor);
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Session()
                  .queryValue("SELECT DESCRICAO FROM ZEVRA_MAT.PROCESSO_COMPRA WHERE "
                              "ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2",
                              {kAno, kProcesso})
                  .text(),
              "PROCESSO DE TESTE 804 REVISTO");
}

// The pivot's row is posted on closing; the text still in the cell's editor went with it.
TEST_F(DigitacaoGradeTest, APriceLeftInItsCellIsStoredWhenTheTitleBarCloses) {
    NoEditor(kDescricao, {[&] {
                 DigitaNaCelula(2, kFarinha, "VALOR_UNITARIO", "4");
                 support::CloseByTitleBar(*editor);
             }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Item(2, 102, "VALOR_UNITARIO").asReal(), 4);
}

// clang-format off
const Fechamento kFechamentos[] = {
    {"Sair",         [](purchasing::TF_CotacaoCompraDetalhe& e) { support::Click(*e.B_Sair); }},
    {"Esc",          [](purchasing::TF_CotacaoCompraDetalhe&) { support::Press(Qt::Key_Escape); }},
    {"TitleBar",     [](purchasing::TF_CotacaoCompraDetalhe& e) { support::CloseByTitleBar(e); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Modos, FechamentoTest, ::testing::ValuesIn(kFechamentos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
