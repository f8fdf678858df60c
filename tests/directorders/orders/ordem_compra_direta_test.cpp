// The order list on the demo database, driven as the buyer drives it: its opening on the
// session's company and the last 30 days, the company and period of a search, what the
// generated statements write, and the record buttons through the order editor (a new order
// saved, one opened by a double click, one deleted), its print, and the lock of a user who may
// not change orders.
#include <gtest/gtest.h>
#include <QTimer>

#include <set>
#include <string>

#include "directorders/orders/campos_ordem_compra.h"
#include "orders/lista_fixture.h"
#include "report/preview_form.h"
#include "rtl/datetime.h"
#include "support/column_names.h"
#include "support/while_open.h"
#include "ui/input.h"

namespace directorders_test {
namespace {

using ui::DialogKind;

class ListaOrdemCompraDiretaTest : public ListaTest {
  protected:
    double Hoje() { return Ask("SELECT TRUNC(SYSDATE) FROM DUAL").asReal(); }
    // The direct orders of the company issued in the period, newest first, as the table has them.
    std::string OrdensDaEmpresa(int empresa, double de, double ate) {
        const db::Value lista =
            Ask("SELECT LISTAGG(NUMERO_ORDEM_COMPRA, ',') WITHIN GROUP (ORDER BY ANO_ORDEM_COMPRA "
                "DESC, NUMERO_ORDEM_COMPRA DESC) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE DIRETA = 1 AND "
                "CODIGO_EMPRESA = :1 AND DATA_EMISSAO BETWEEN :2 AND :3",
                {empresa, db::Value::date(de), db::Value::date(ate)});
        return lista.isNull() ? "" : lista.text();
    }
    std::string OrdensDaLista() {
        std::string numeros;
        for (int linha = 0; linha < lista->cxGridPrincipalDBTV->FilteredRecordCount(); ++linha)
            numeros += (numeros.empty() ? "" : ",") + Inteiro(NumeroDaLinha(linha));
        return numeros;
    }
};

TEST_F(ListaOrdemCompraDiretaTest, OpensOnTheSessionCompanysOrdersOfTheLast30Days) {
    EXPECT_EQ(lista->Caption(), "Compra Direta");
    EXPECT_EQ(lista->edtDateFinal->Date(), Hoje());
    EXPECT_EQ(lista->edtDateInicial->Date(), Hoje() - 30);
    EXPECT_EQ(lista->cmbEmpresa->Text(), "( 01) Zevra Alimentos Ltda");
    EXPECT_EQ(lista->qryEmpresa.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    const std::string esperadas = OrdensDaEmpresa(1, Hoje() - 30, Hoje());
    ASSERT_FALSE(esperadas.empty());
    EXPECT_EQ(OrdensDaLista(), esperadas);
    // Best fit: no text of a shown column is cut.
    ui::TcxGridTableView& grade = *lista->cxGridPrincipalDBTV;
    for (int c = 1; c < grade.VisibleColumnCount(); ++c)
        EXPECT_GT(*grade.VisibleColumn(c).Width, 20) << grade.VisibleColumn(c).Caption;
    EXPECT_TRUE(lista->btnAltera->Enabled());
    EXPECT_FALSE(lista->Main_PopupMenu == lista->PopupMenu()) << "the base's menu stays apart";
}

struct EmpresaCase {
    const char* name;
    const char* usuario;
    int sessao;
    const char* escolhida;
};

void PrintTo(const EmpresaCase& c, std::ostream* os) {
    *os << c.name;
}

class EmpresaDaSessaoTest : public ListaOrdemCompraDiretaTest,
                            public ::testing::WithParamInterface<EmpresaCase> {};

// A company the user may not see gives the first one the user may, by name, shown as chosen.
TEST_P(EmpresaDaSessaoTest, ChoosesTheSessionsCompanyOrTheFirstPermitted) {
    const EmpresaCase& c = GetParam();
    Connect(c.usuario, c.sessao);
    AbreLista();
    EXPECT_EQ(lista->cmbEmpresa->Text(), c.escolhida);
    const int escolhida = lista->qryEmpresa.FieldByName("CODIGO_EMPRESA").AsInteger();
    EXPECT_EQ(lista->cmbEmpresa->KeyValue().ToInteger(), escolhida);
    EXPECT_EQ(OrdensDaLista(), OrdensDaEmpresa(escolhida, Hoje() - 30, Hoje()));
}

// clang-format off
const EmpresaCase kEmpresas[] = {
    {"TheSessionsCompany",          "ANA",   2, "( 02) Zevra Alimentos Ltda - Filial Ponta Grossa"},
    {"ANotPermittedCompanyGivesTheFirst", "CARLA", 2, "( 01) Zevra Alimentos Ltda"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Empresas, EmpresaDaSessaoTest, ::testing::ValuesIn(kEmpresas),
                         [](const auto& info) { return std::string(info.param.name); });

// The buyer picks the branch in the list, types past the start of the period with Enter and
// searches.
TEST_F(ListaOrdemCompraDiretaTest, SearchesTheChosenCompanyAndPeriod) {
    ui::FocusByUser(*lista->cmbEmpresa);
    ui::PressKey(*lista->cmbEmpresa, ui::VK_DOWN);
    EXPECT_EQ(lista->qryEmpresa.FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    lista->edtDateInicial->SetDate(Hoje() - 400);
    ui::FocusByUser(*lista->edtDateInicial);
    ui::PressKey(*lista->edtDateInicial, ui::VK_RETURN);
    EXPECT_EQ(lista->ActiveControl(), lista->edtDateFinal) << "Enter moves on";
    TakeTrace();
    ui::ClickControl(*lista->btnLocaliza);
    EXPECT_EQ(OrdensDaLista(), OrdensDaEmpresa(2, Hoje() - 400, Hoje()));
    EXPECT_NE(OrdensDaLista().find(','), std::string::npos) << "last year's order is in";
    lista->edtDateFinal->SetDate(ui::NullDate);
    dialogs.Expect(DialogKind::Warning, "Informe a data inicial e a data final do período.");
    ui::ClickControl(*lista->btnLocaliza);
    EXPECT_TRUE(Ordens().Active()) << "the list stays as it was";
}

// Every column of the view that is an order's column is written, every other one never: the
// texts shown beside the order and the list's own columns.
TEST_F(ListaOrdemCompraDiretaTest, EveryColumnIsTheOrdersOwnOrOnlyShown) {
    const std::set<std::string> tabela =
        support::ColumnNames(DBXConnection().Session(), "ZEVRA_MAT.ORDEM_COMPRA");
    const std::vector<std::string>& exibidas = directorders::ColunasSoExibidas();
    const data::TFields& campos = Ordens().Fields();
    for (int i = 0; i < campos.Count(); ++i) {
        const data::TField& campo = campos[i];
        const bool daOrdem = tabela.contains(campo.FieldName());
        const bool exibida =
            std::find(exibidas.begin(), exibidas.end(), campo.FieldName()) != exibidas.end();
        EXPECT_NE(daOrdem, exibida) << campo.FieldName();
        EXPECT_EQ(campo.ProviderFlags() == 0, exibida) << campo.FieldName();
        EXPECT_FALSE(exibida && campo.Required()) << campo.FieldName();
    }
    EXPECT_EQ(Ordens().FieldByName("ANO_ORDEM_COMPRA").ProviderFlags(),
              data::pfInUpdate | data::pfInWhere | data::pfInKey);
    EXPECT_EQ(Ordens().FieldByName("REDESPACHO").ProviderFlags(), data::pfInUpdate)
        << "the editor's box keeps what the user ticks";
    EXPECT_EQ(Ordens().FieldByName("VALOR_TOTAL").DisplayFormat(), "###,###,##0.00");
}

// "&Novo" opens the editor on a new row with the defaults; "&Grava" writes it to the table,
// moving on to the next number when another session took it meanwhile.
TEST_F(ListaOrdemCompraDiretaTest, ANewOrderIsSavedWithTheNextFreeNumber) {
    const double proximo =
        Ask("SELECT ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL").asReal() + 1;
    const std::string ano = Inteiro(rtl::DecodeDateTime(Hoje()).year);
    directorders::TF_OrdemCompraDiretaDetalhe& editor = *lista->F_OrdemCompraDiretaDetalhe;
    support::WhileOpen(
        editor, [&] { ui::ClickControl(*lista->btnNovo); }, {[&] {
            EXPECT_EQ(editor.txtOrdemCompra->Caption(), ano + "/" + Inteiro(proximo));
            EXPECT_EQ(editor.txtMoeda->Caption(), "(R$) Real");
            AsOwner(
                "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, "
                "NUMERO_ORDEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA, DIRETA, "
                "ID_CATEGORIA_COMPRA_DIRETA, CODIGO_EMPRESA, DATA_EMISSAO) "
                "SELECT " +
                ano + ", " + Inteiro(proximo) + ", 900000, 1, 2, 1, SYSDATE FROM DUAL");
            Ordens().FieldByName("PREVISAO_ENTREGA").SetAsDateTime(Hoje() + 10);
            ui::ClickControl(*editor.B_Grava);
        }});
    EXPECT_EQ(errors, std::vector<std::string>{});
    const double gravado = proximo + 1;
    EXPECT_EQ(Ordens().FieldByName("NUMERO_ORDEM_COMPRA").AsFloat(), gravado);
    EXPECT_EQ(Ask("SELECT NUMERO_ORDEM || ' ' || SEQUENCIAL_ORDEM_COMPRA || ' ' || "
                  "USUARIO_CRIACAO || ' ' || SEQUENCIAL_LOCAL_ENTREGA || ' ' || "
                  "ID_CATEGORIA_COMPRA_DIRETA FROM ZEVRA_MAT.ORDEM_COMPRA WHERE "
                  "NUMERO_ORDEM_COMPRA = :1",
                  {gravado})
                  .text(),
              ano + "/" + Inteiro(gravado) + " " + Inteiro(gravado) + " ANA 1 2");
}

// A double click opens the row's order in the editor; "&Exclui" asks and deletes it.
TEST_F(ListaOrdemCompraDiretaTest, ADoubleClickOpensTheOrderAndDeleteAsksFirst) {
    const int linha = LinhaNaGrade(kPendenteSemItens);
    const double numero = NumeroDaLinha(linha);
    directorders::TF_OrdemCompraDiretaDetalhe& editor = *lista->F_OrdemCompraDiretaDetalhe;
    support::WhileOpen(editor, [&] { ui::DoubleClickGridCell(*lista->cxGridPrincipal, linha, 2); },
                       {[&] {
                           EXPECT_EQ(Ordens().State(), data::TDataSetState::dsEdit);
                           EXPECT_EQ(Ordens().FieldByName("NUMERO_ORDEM_COMPRA").AsFloat(), numero);
                           ui::ClickControl(*editor.B_Sair);
                       }});
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
    ui::ClickControl(*lista->btnExclui);
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    ui::ClickControl(*lista->btnExclui);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(
        Ask("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :1", {numero})
            .asInteger(),
        0);
}

TEST_F(ListaOrdemCompraDiretaTest, PrintPreviewsTheGridAsItShows) {
    std::string titulo;
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < lista->ComponentCount(); ++i) {
            if (auto* preview = dynamic_cast<report::TPreviewForm*>(lista->Components(i))) {
                titulo = preview->Caption();
                preview->Close();
            }
        }
    });
    ui::ClickControl(*lista->btnImprime);
    EXPECT_FALSE(titulo.empty());
    EXPECT_EQ(lista->PrintGrid.ReportLink, lista->cxGridPrincipalDBTV);
}

// CARLA may not change orders: she marks them, but the editor opens locked and saves nothing.
TEST_F(ListaOrdemCompraDiretaTest, AUserWhoMayNotUpdateMarksButCannotWriteOrders) {
    Connect("CARLA", 1);
    AbreLista();
    Marca(LinhaNaGrade("Aprovado"));
    ASSERT_EQ(Marcadas().size(), 1u);
    directorders::TF_OrdemCompraDiretaDetalhe& editor = *lista->F_OrdemCompraDiretaDetalhe;
    TakeTrace();
    support::WhileOpen(editor, [&] { ui::ClickControl(*lista->btnAltera); }, {[&] {
                           EXPECT_FALSE(editor.B_Grava->Enabled());
                           ui::ClickControl(*editor.B_Sair);
                       }});
    for (const std::string& sql : TakeTrace())
        EXPECT_EQ(sql.find("UPDATE ZEVRA_MAT"), std::string::npos) << sql;
    EXPECT_EQ(Marcadas().size(), 1u) << "the marks stay";
}

}  // namespace
}  // namespace directorders_test
