// The two ways of writing together on the module's connection: joining the caller's
// transaction and leaving it open, or ending whatever transaction is open.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "shell/transacao.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"

namespace shell {
namespace {

// Exercises two wrappers that run a callback's writes on the module's connection and differ in
// what they do with a transaction already open. The cases write a phone number with GravaFone and
// read it back with FoneGravado, which sees only committed data, so the number read tells a commit
// from a rollback. InTransaction then shows whether the wrapper ended the transaction or left it
// to the caller. Falha supplies the exception for the failing paths.
class TransacaoTest : public support::ModuleTest {
  protected:
    void GravaFone(const std::string& fone) {
        auto grava = NewQuery("UPDATE ZEVRA_VEN.ENTIDADE SET FONE = :FONE WHERE ID_ENTIDADE = 1");
        grava->ParamByName("FONE").SetAsString(fone);
        grava->ExecSQL();
    }
    // As another session reads it: only what was committed.
    std::string FoneGravado() {
        return Session()
            .queryValue("SELECT NVL(FONE, '-') FROM ZEVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 1")
            .text();
    }
    static void Falha() { throw std::runtime_error("falhou"); }
};

TEST_F(TransacaoTest, OnItsOwnTheWritesAreCommittedOrAllRolledBack) {
    NaTransacao([&] { GravaFone("(41) 1111-1111"); });
    EXPECT_EQ(FoneGravado(), "(41) 1111-1111");
    EXPECT_FALSE(BancoDoModulo().InTransaction());

    // The update has already run when Falha throws, so reading 1111 afterwards proves that 2222
    // was undone. The exception must still reach the caller.
    EXPECT_THROW(EmTransacao([&] {
                     GravaFone("(41) 2222-2222");
                     Falha();
                 }),
                 std::runtime_error);
    EXPECT_EQ(FoneGravado(), "(41) 1111-1111");
    EXPECT_FALSE(BancoDoModulo().InTransaction());
}

TEST_F(TransacaoTest, NaTransacaoLeavesTheCallersTransactionToTheCaller) {
    BancoDoModulo().StartTransaction();
    NaTransacao([&] { GravaFone("(41) 3333-3333"); });
    EXPECT_TRUE(BancoDoModulo().InTransaction());
    // Had NaTransacao committed, this rollback would come too late and 3333 would be read below.
    BancoDoModulo().Rollback();
    EXPECT_NE(FoneGravado(), "(41) 3333-3333");
}

TEST_F(TransacaoTest, EmTransacaoEndsTheCallersTransactionToo) {
    BancoDoModulo().StartTransaction();
    GravaFone("(41) 4444-4444");
    // The callback is empty, so the 4444 read below can only come from committing the caller's own
    // earlier write.
    EmTransacao([] {}, false);
    EXPECT_FALSE(BancoDoModulo().InTransaction());
    EXPECT_EQ(FoneGravado(), "(41) 4444-4444");

    BancoDoModulo().StartTransaction();
    GravaFone("(41) 5555-5555");
    // 5555 was written before the call, yet it is lost with the failed callback: the number falls
    // back to 4444, committed above.
    EXPECT_THROW(EmTransacao(Falha), std::runtime_error);
    EXPECT_FALSE(BancoDoModulo().InTransaction());
    EXPECT_EQ(FoneGravado(), "(41) 4444-4444");
}

}  // namespace
}  // namespace shell
