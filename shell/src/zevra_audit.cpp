/*
 * Writes audit entries, provided that the configuration, the current user and a process-wide
 * switch all let them through. The switch starts off, so LigaAuditoria must run before anything is
 * recorded.
 */
#include "shell/zevra_audit.h"

#include "shell/statements.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace shell {
namespace {

bool auditoriaLigada = false;

}  // namespace

void LigaAuditoria() {
    auditoriaLigada = true;
}

bool AuditoriaLigada() {
    return auditoriaLigada;
}

void GravaLogAuditoria(const std::string& observacao, const std::string& acao,
                       const std::string& form) {
    // Only a value equal to 0 goes on. This test comes first, so otherwise the user query is not
    // run.
    if (ValorConfiguracao("ativa_log_auditoria") != data::Variant(0))
        return;
    if (UsuarioAtual() == "ZEVRA" || !auditoriaLigada)
        return;
    auto block = NewQuery(statements::GravaLog);
    block->ParamByName("form").SetAsString(form);
    block->ParamByName("action").SetAsString(acao);
    block->ParamByName("log").SetAsString(observacao);
    block->ExecSQL();
}

bool PermiteAcao(const std::string&, const std::string&) {
    return true;
}

}  // namespace shell
