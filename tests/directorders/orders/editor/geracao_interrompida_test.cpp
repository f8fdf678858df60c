// A program killed while it makes an item's distribution from a table, the table's rows written
// and not yet committed: the item's save and the rows made from its value stand together, so
// the item keeps its stored value and its earlier rows, which still add up to it. The buyer's
// program is a child of the test (this very program, running the test Filho), killed by SIGKILL
// from inside the generation; the test reads the database it leaves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "db/routines.h"
#include "db/session.h"
#include "ordem_compra_direta_fixture.h"
#include "support/real_input.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/while_open.h"

namespace {

using direct_orders_test::DigitaComoUsuario;
using ui::DialogKind;

// The file the child writes its database's path to; set only for the child.
constexpr const char* kRelato = "ZV_GERACAO_INTERROMPIDA_RELATO";
constexpr const char* kGeracao = "ZEVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA";
// 16 hours of forklift service, 2,400.00 distributed 1,440.00 and 960.00 by table 1.
constexpr const char* kServico = "Revisão preventiva das empilhadeiras";

class GeracaoInterrompidaTest : public direct_orders_test::OrdemCompraDiretaTest {};

// The buyer's program: 20 hours typed (3,000.00) and the distribution made again from table 1,
// the program killed once the table's rows are written.
TEST_F(GeracaoInterrompidaTest, Filho) {
    const char* relato = std::getenv(kRelato);
    if (relato == nullptr)
        GTEST_SKIP() << "run by GeracaoInterrompida.TheItemAndItsRowsStandTogether";
    std::ofstream(relato) << path_;
    db::RoutineDef morre = *db::findRoutine(kGeracao);
    morre.body = [gera = morre.body](db::Session& sessao, std::vector<db::Value>& args) {
        gera(sessao, args);
        raise(SIGKILL);
        return db::Value();
    };
    db::registerRoutine(std::move(morre));
    directorders::TF_OrdemCompraDiretaDetalheItem& item = *editor->F_OrdemCompraDiretaDetalheItem;
    Abre(Ordem(kServico), {[&] {
             support::WhileOpen(item, [&] { support::Click(*editor->B_Altera); }, {[&] {
                                    DigitaComoUsuario(*item.edtQuantidade, "20");
                                    DigitaComoUsuario(*item.edtTabelaDistribuicao, "1");
                                    dialogs.Expect(DialogKind::Confirmation,
                                                   "Deseja incluir a Distribuição Financeira com "
                                                   "base na Tabela Manutenção fábrica e "
                                                   "logística (60/40)?",
                                                   ui::mrYes);
                                    support::Click(*item.btnGerarDistribuicao);
                                }});
         }});
    ADD_FAILURE() << "the generation ended";
}

TEST(GeracaoInterrompida, TheItemAndItsRowsStandTogether) {
    support::TempDir pasta;
    const std::string relato = pasta.file("banco");
    const support::ProgramRun filho = support::runOwnCase(
        "GeracaoInterrompidaTest.Filho",
        {std::string(kRelato) + "=" + relato, "ZV_TEST_TMP=" + pasta.path().string()});
    ASSERT_TRUE(WIFSIGNALED(filho.status) && WTERMSIG(filho.status) == SIGKILL) << filho.output;

    std::string banco;
    std::getline(std::ifstream(relato), banco);
    const auto dono = db::Session::openAsOwner(banco);
    EXPECT_EQ(dono->queryValue(
                      "SELECT I.QUANTIDADE || ' ' || I.VALOR_TOTAL || ' / ' || LISTAGG("
                      "C.CODIGO_OBJETO_CUSTO || '=' || C.VALOR, ' ') WITHIN GROUP (ORDER BY "
                      "C.ID_ITEM_COMPRA_CUSTO) FROM ZEVRA_MAT.ITEM_COMPRA I JOIN "
                      "ZEVRA_MAT.ORDEM_COMPRA O ON O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA "
                      "LEFT JOIN ZEVRA_MAT.ITEM_COMPRA_CUSTO C ON C.ID_ITEM_COMPRA = "
                      "I.ID_ITEM_COMPRA WHERE O.OBSERVACAO LIKE :1 || '%' GROUP BY "
                      "I.QUANTIDADE, I.VALOR_TOTAL",
                      {std::string(kServico)})
                  .text(),
              "16 2400 / 13=1440 16=960");
}

}  // namespace
