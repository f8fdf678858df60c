// The consumption classification of a purchase request: what an account's classification flags
// make of the cost object, the rules that run when the account or the cost object is left, and
// the statements of their lookups. A refusal shows its message and raises rtl::EAbort.
#pragma once

#include <functional>
#include <string>

#include "data/query.h"
#include "data/variant.h"

namespace purchasing {

// What the account leaves of the cost-object field.
enum class ObjetoCustoDaConta {
    Fixo,   // the account's single cost object, not to be typed over
    Livre,  // any cost object the rules allow
    Vazio,  // the account has no cost centre: no cost object
};

struct ContextoClassificacao {
    // The list query's row.
    data::TDataSet& registro;
    std::function<bool()> planoContasUnificado;
    // The material and group names the editor shows, for the refusal of an account.
    std::function<std::string()> nomeMaterial;
    std::function<std::string()> nomeGrupo;
    // The editor's cost-object field, run when a rule fills it, and its state to show.
    std::function<void()> verificaObjetoCusto;
    std::function<void(ObjetoCustoDaConta estado, const data::Variant& descricao)>
        mostraObjetoCusto;
};

class RegrasClassificacao {
  public:
    explicit RegrasClassificacao(ContextoClassificacao contexto) : contexto_(std::move(contexto)) {}

    // Reads the account's classification flags for the row's company and adapts the cost
    // object: the single allowed one fixed, the field open, or cleared without cost centre.
    ObjetoCustoDaConta VerificaContaContabil(const data::Variant& codigoEmpenho) const;
    // The rules on an existing account: active, the group's cost-object rule (without the
    // unified chart) or the group's allowed list (under it, for a direct application).
    void VerificaConta(const data::Variant& codigoEmpenho) const;
    // An existing cost object must be active.
    static void VerificaObjetoCusto(const data::Variant& codigoObjetoCusto);
    static const char* MensagemObjetoInativo() { return "Objeto de Custo não esta Ativo!!"; }

    // The account lookup's statement (columns "Descrição" and "Código", :WordSearch on the
    // description) and its bound values in the query.
    std::string PesquisaContaSql() const;
    void LigaPesquisaConta(data::TQuery& pesquisa) const;
    // The cost-object lookup: the connected user's cost objects, only those of the account's
    // ledger account when it allows several.
    std::string PesquisaObjetoCustoSql() const;
    void LigaPesquisaObjetoCusto(data::TQuery& pesquisa) const;

  private:
    data::Variant Valor(const char* campo) const;
    bool Unificado() const { return contexto_.planoContasUnificado(); }
    void ObjetoDaRegraDoGrupo(const data::Variant& codigoEmpenho) const;
    void ContaPermitidaAoGrupo(const data::Variant& codigoEmpenho) const;

    ContextoClassificacao contexto_;
};

}  // namespace purchasing
