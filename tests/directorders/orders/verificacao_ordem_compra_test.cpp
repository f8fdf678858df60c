// The checks of a post of the list's row, on the list's own query without its window's
// buttons: the table of refusals with their messages, an order of the workflow passing as it
// is, the delivery term, and a post of the marks alone, which is checked for nothing and
// writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "orders/lista_fixture.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "ui/input.h"

namespace directorders_test {
namespace {

using ui::DialogKind;

const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 5, 3) + 0.5;  // the server's clock
const rtl::TDateTime k9Maio = rtl::EncodeDate(2026, 5, 9);
const rtl::TDateTime k10Maio = rtl::EncodeDate(2026, 5, 10);

struct VerificacaoCase {
    const char* name;
    std::function<void(data::TDataSet&)> muda;
    const char* recusa;  // null: posted
};

void PrintTo(const VerificacaoCase& c, std::ostream* os) {
    *os << c.name;
}

void Define(data::TDataSet& o, const char* campo, const data::Variant& valor) {
    o.FieldByName(campo).SetValue(valor);
}

data::Variant Data(rtl::TDateTime dia) {
    return data::Variant::FromDate(dia);
}

class VerificacaoTest : public ListaTest, public ::testing::WithParamInterface<VerificacaoCase> {
  protected:
    void SetUp() override {
        ListaTest::SetUp();
        // A pending order of the list, not handed to the workflow.
        ASSERT_TRUE(
            Ordens().Locate("NUMERO_ORDEM_COMPRA", NumeroDaLinha(LinhaNaGrade(kPendenteComItens))));
        DBXConnection().Session().fixClock(kHoje);
    }
    // Edits the row, posts it and says whether the post went through.
    bool Posta(const std::function<void(data::TDataSet&)>& muda) {
        Ordens().Edit();
        muda(Ordens());
        try {
            Ordens().Post();
            return true;
        } catch (const rtl::EAbort&) {
            return false;
        }
    }
};

TEST_P(VerificacaoTest, RefusesWithItsMessageOrPosts) {
    const VerificacaoCase& c = GetParam();
    if (c.recusa != nullptr)
        dialogs.Expect(DialogKind::Error, c.recusa);
    EXPECT_EQ(Posta(c.muda), c.recusa == nullptr);
    EXPECT_EQ(Ordens().State(),
              c.recusa == nullptr ? data::TDataSetState::dsBrowse : data::TDataSetState::dsEdit);
}

// clang-format off
const VerificacaoCase kCasos[] = {
    {"NoCategory", [](data::TDataSet& o) { o.FieldByName("ID_CATEGORIA_COMPRA_DIRETA").Clear(); },
     "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."},
    {"NoIssueDate", [](data::TDataSet& o) { o.FieldByName("DATA_EMISSAO").Clear(); },
     "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."},
    {"IssueDateBefore1899", [](data::TDataSet& o) { Define(o, "DATA_EMISSAO", Data(-3)); },
     "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."},
    {"ForecastTheDayBeforeTheIssue", [](data::TDataSet& o) {
         Define(o, "DATA_EMISSAO", Data(k10Maio));
         Define(o, "PREVISAO_ENTREGA", Data(k9Maio)); },
     "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique."},
    {"ForecastOnTheIssueDay", [](data::TDataSet& o) {
         Define(o, "DATA_EMISSAO", Data(k10Maio));
         Define(o, "PREVISAO_ENTREGA", Data(k10Maio)); },
     nullptr},
    {"NoForecastIsNoCheck", [](data::TDataSet& o) { o.FieldByName("PREVISAO_ENTREGA").Clear(); }, nullptr},
    {"AnUnknownDeliveryPlace", [](data::TDataSet& o) { Define(o, "SEQUENCIAL_LOCAL_ENTREGA", 999); },
     "ATENÇÃO! Local de Entrega não localizado. Por favor verifique."},
    {"NoDeliveryPlace", [](data::TDataSet& o) { Define(o, "SEQUENCIAL_LOCAL_ENTREGA", 0); }, nullptr},
    {"TheWorkflowsOrderPassesAsItIs", [](data::TDataSet& o) {
         Define(o, "WORKFLOW", 1);
         o.FieldByName("ID_CATEGORIA_COMPRA_DIRETA").Clear();
         Define(o, "SEQUENCIAL_LOCAL_ENTREGA", 999); },
     nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, VerificacaoTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.name); });

// The term is the whole days from the server's clock to the forecast, either way; a refused
// place clears its shown name.
TEST_F(VerificacaoTest, TheTermIsTheWholeDaysToTheForecast) {
    EXPECT_TRUE(Posta([](data::TDataSet& o) {
        Define(o, "DATA_EMISSAO", Data(k9Maio - 8));
        Define(o, "PREVISAO_ENTREGA", Data(k10Maio));
    }));
    EXPECT_EQ(Ordens().FieldByName("PRAZO_ENTREGA").AsInteger(), 6);  // 6.5 days
    DBXConnection().Session().fixClock(k10Maio + 3.25);
    EXPECT_TRUE(Posta([](data::TDataSet& o) { Define(o, "OBSERVACAO", "Entrega antecipada"); }));
    EXPECT_EQ(Ordens().FieldByName("PRAZO_ENTREGA").AsInteger(), 3);
    dialogs.Expect(DialogKind::Error,
                   "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.");
    EXPECT_FALSE(Posta([](data::TDataSet& o) { Define(o, "SEQUENCIAL_LOCAL_ENTREGA", 999); }));
    EXPECT_TRUE(Ordens().FieldByName("LOCAL_ENTREGA").IsNull());
}

// An order whose stored dates the checks would refuse is still marked: a post of the mark
// alone changes nothing of the order, so nothing is checked, its term stays and nothing is
// left to write.
TEST_F(ListaTest, APostOfTheMarkAloneIsCheckedForNothingAndWritesNothing) {
    const double numero = NumeroDaLinha(LinhaNaGrade("Baixado"));
    AsOwner(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = DATA_EMISSAO - 1, "
        "PRAZO_ENTREGA = 77 WHERE NUMERO_ORDEM_COMPRA = " +
        Inteiro(numero));
    ui::ClickControl(*lista->btnLocaliza);  // the search again
    Marca(LinhaNaGrade("Baixado"));
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Marcadas(), std::vector<double>{numero});
    EXPECT_EQ(Ordens().FieldByName("PRAZO_ENTREGA").AsInteger(), 77);
    EXPECT_FALSE(Ordens().UpdatesPending());
    TakeTrace();
    DBXConnection().StartTransaction();
    Ordens().ApplyUpdates();
    DBXConnection().Commit();
    for (const std::string& sql : TakeTrace())
        EXPECT_EQ(sql.find("UPDATE ZEVRA_MAT"), std::string::npos) << sql;
}

}  // namespace
}  // namespace directorders_test
