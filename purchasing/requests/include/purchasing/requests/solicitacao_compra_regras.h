// The reads of a purchase request's rules that both the checks before posting and the editor's
// field rules make: the block history, the warehouse membership, the eligibility of a material
// for the connected user, the account's classification flags and the group's allowed accounts.
#pragma once

#include <string>
#include <vector>

#include "data/variant.h"

namespace purchasing {

// A rule that refused: its message has been shown and the operation is to stop.
[[noreturn]] void Recusa(const std::string& mensagem, bool informacao = false);

// True when the material's most recent block-history row is a block ('B').
bool Material_Bloqueado(const data::Variant& codigoMaterial);

// The warehouse must be of the company and hold an active stock row of the material (material
// 0: any); otherwise the message is shown and the operation stops.
void ValidaAlmoxarifado(const data::Variant& codigoAlmoxarifado, const data::Variant& codigoEmpresa,
                        const data::Variant& codigoMaterial);

// The material may be requested by the connected user: a stock row in an active warehouse
// (of the given warehouse when it is not empty), an active group that lets the user request
// purchases and, for a stock request, a material not of direct application.
bool MaterialSolicitavel(const data::Variant& codigoMaterial, bool requisicaoEstoque,
                         const data::Variant& codigoAlmoxarifado);

// The FROM and WHERE of MaterialSolicitavel over the stock rows E of the materials M, for the
// material lookup too; almoxarifado, when not empty, is the SQL of the warehouse to keep (a
// bound parameter or a number).
std::string MateriaisSolicitaveisSql(bool requisicaoEstoque, const std::string& almoxarifado);
// The condition that the material M's most recent block-history row is no block.
std::string MaterialNaoBloqueadoSql();

// The connected database user's employee row; all Null when there is none.
struct FuncionarioUsuario {
    bool existe = false;
    data::Variant codigoFuncionario = data::Variant::Null();
    data::Variant codigoObjetoCusto = data::Variant::Null();
    bool alteraEmpenho = false;
};
FuncionarioUsuario FuncionarioDoUsuario();

// The classification flags of an account for the request's company.
struct ClassificacaoConta {
    bool encontrada = false;
    int possuiCentroCusto = 0;
    int possuiObjetoCusto = 0;
    data::Variant codigoObjetoCusto = data::Variant::Null();
    data::Variant codigoContaContabil = data::Variant::Null();
};
ClassificacaoConta LeClassificacaoConta(const data::Variant& codigoEmpenho,
                                        const data::Variant& codigoEmpresa);

// The accounts allowed for the material's group in the request's company (and the companies
// it is a branch of): the group's own ("1") or, when the group names none, the company's active
// financial ones ("0"). Columns DESCRICAO, CODIGO and MENSAGEM; parameters EMPRESA, FAMILIA,
// GRUPO and CODIGO_EMPENHO (Null: the whole list), and WordSearch on the description when
// porPalavras, for the account lookup.
std::string ContasPermitidasSql(bool porPalavras);

struct ContaPermitida {
    data::Variant codigo;
    std::string mensagem;
};
// The list, or the one account when codigoEmpenho is not Null.
std::vector<ContaPermitida> ContasPermitidas(
    const data::Variant& codigoEmpresa, const data::Variant& codigoFamilia,
    const data::Variant& codigoGrupo, const data::Variant& codigoEmpenho = data::Variant::Null());

}  // namespace purchasing
