// The routine library's small questions to the database: server values, the current company,
// configuration values, sequences and the generic key lookups. Each runs one statement on a
// fresh query of the module's connection (zevra_query.h); an absent row is never an error but
// Null, nil, 0 or empty text, and a database error reaches the caller as it is.
#pragma once

#include <memory>
#include <string>

#include "data/params.h"
#include "data/variant.h"
#include "rtl/datetime.h"

namespace shell {

// The server's SYSDATE.
rtl::TDateTime DataServidor();
// The session's USER.
std::string UsuarioAtual();
// The session's current company (ZEVRA.PKG_ZEVRA.Get_Empresa) as an Integer; 0 when none
// is set.
data::Variant EmpresaAtual();
// The company's name in upper case, empty when there is no such company; "<Todas>" for a
// code <= 0, without asking the database.
std::string NomeEmpresa(double codigoEmpresa);

// A column of the one-row table ZEVRA.CONFIG_ZEVRA; Null when the table is empty.
data::Variant ValorConfiguracao(const std::string& coluna);
// The next value of the sequence; any failure is "Sequence <name> não existe!".
double ProximoSequencial(const std::string& sequencia);

// The first column of the row of table whose keyField equals the key, under the optional
// extra condition; Null when there is none. Table, field, key field and condition are the
// caller's own SQL (checked, zevra_sql_names.h); the key travels in the bound parameter :1, as
// the module's profile binds values (BindValue, zevra_query.h). The answer is the column's
// value, or its text where the profile says so (Quintoral_3: the number 15 as "15").
data::Variant BuscaValor(const std::string& tabela, const std::string& campo,
                         const std::string& campoChave, const std::string& condicao,
                         const data::Variant& chave);
// The first column of the first row of a statement whose one parameter is the key, bound and
// answered as BuscaValor binds and answers; Null when there is no row.
data::Variant ValorDaChave(const std::string& sql, const data::Variant& chave);
// The same lookup for a list of fields, with the key bound with its own type: one parameter
// per column (named like it, of its type, input-output, its value as text, "" for NULL), or
// nil when there is no row.
std::unique_ptr<data::TParams> BuscaRegistro(const std::string& tabela, const std::string& campos,
                                             const std::string& campoChave,
                                             const std::string& condicao,
                                             const data::Variant& chave);

// ATIVO of the export layout; 0 when there is no such layout.
double LayoutExportacaoAtivo(double idLayoutExp);
// ATIVA of the entity; 0 when there is no such entity or the column is NULL.
int EntidadeAtiva(double idEntidade);

}  // namespace shell
