// The audit log: written only when the installation asks for it, for users other than ZEVRA,
// once a browse window has switched the module's audit on.
#include <gtest/gtest.h>

#include "database/database.h"
#include "shell/zevra_audit.h"
#include "support/module_test.h"

namespace shell {
namespace {

class AuditTest : public support::ModuleTest {
  protected:
    double LogRows() {
        return Session().queryValue("SELECT COUNT(*) FROM ZEVRA.LOG_ZEVRA").asReal();
    }
    void SetAuditConfiguration(const char* value) {
        Session().execute(std::string("UPDATE ZEVRA.CONFIG_ZEVRA SET ATIVA_LOG_AUDITORIA = ") +
                          value);
    }
};

// The switch lives as long as the module, so this case needs a process in which no other
// case has switched it on yet: it is the first of the file, and CTest runs each case alone.
TEST_F(AuditTest, NothingIsWrittenBeforeTheSwitchIsOn) {
    ASSERT_FALSE(AuditoriaLigada()) << "another case of this process switched the audit on";
    GravaLogAuditoria("antes", "UPDATE", "F_Teste");
    EXPECT_EQ(LogRows(), 0);

    LigaAuditoria();
    GravaLogAuditoria("depois", "UPDATE", "F_Teste");
    EXPECT_EQ(LogRows(), 1);
}

TEST_F(AuditTest, WritesTheRowAndCommitsTheSession) {
    LigaAuditoria();
    Session().startTransaction();
    Session().execute(
        "UPDATE ZEVRA_VEN.ENTIDADE SET FONE = '(41) 0000-0000' WHERE ID_ENTIDADE = 1");
    GravaLogAuditoria("Justificativa alterada", "UPDATE",
                      "F_CotacaoCompraDetalheVencedoresJustificativa");
    EXPECT_FALSE(Session().inTransaction());

    auto other = db::Session::openAsOwner(path_);
    auto rows = other->query("SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM ZEVRA.LOG_ZEVRA");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], db::Value("ANA"));
    EXPECT_EQ(rows[0][1], db::Value("F_CotacaoCompraDetalheVencedoresJustificativa"));
    EXPECT_EQ(rows[0][2], db::Value("UPDATE"));
    EXPECT_EQ(rows[0][3], db::Value("Justificativa alterada"));
    EXPECT_EQ(other->queryValue("SELECT FONE FROM ZEVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 1"),
              db::Value("(41) 0000-0000"));
}

struct SilentCase {
    const char* name;
    const char* configuration;  // ATIVA_LOG_AUDITORIA, or nullptr for no configuration row
};

class AuditSilentTest : public AuditTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(AuditSilentTest, WritesNothing) {
    LigaAuditoria();
    if (GetParam().configuration)
        SetAuditConfiguration(GetParam().configuration);
    else
        Session().execute("DELETE ZEVRA.CONFIG_ZEVRA");
    GravaLogAuditoria("x", "UPDATE", "F_Teste");
    EXPECT_EQ(LogRows(), 0);
}

const SilentCase kSilentCases[] = {
    {"configuration_one", "1"},
    {"configuration_null", "NULL"},
    {"no_configuration_row", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, AuditSilentTest, ::testing::ValuesIn(kSilentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuditTest, TheUserZevraIsNeverAudited) {
    LigaAuditoria();
    auto owner = db::Session::openAsOwner(path_);
    owner->createUser("ZEVRA", "senha-de-teste-1");
    owner->grantRole(database::kUserRole, "ZEVRA");
    owner.reset();
    ConnectWithPassword("ZEVRA", "senha-de-teste-1");
    GravaLogAuditoria("x", "UPDATE", "F_Teste");
    EXPECT_EQ(LogRows(), 0);
}

TEST(PermiteAcao, AllowsEveryAction) {
    EXPECT_TRUE(PermiteAcao("print", "F_Qualquer"));
    EXPECT_TRUE(PermiteAcao("DELETE", ""));
}

}  // namespace
}  // namespace shell
