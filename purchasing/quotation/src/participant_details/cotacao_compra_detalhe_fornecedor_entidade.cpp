// The supplier's contact data spread over the entity and the registers of its relationships;
// an employee register takes only the name.
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor_entidade.h"

#include "data/fields.h"
#include "purchasing/quotation/statements.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {}  // namespace

void AtualizaEntidadeFornecedor(const data::TDataSet& fornecedor) {
    std::unique_ptr<data::TQuery> bloco = shell::NewQuery(sql::AtualizaEntidadeDoFornecedor);
    const auto texto = [&](const char* parametro, const char* campo) {
        bloco->ParamByName(parametro).SetAsString(fornecedor.FieldByName(campo).AsString());
    };
    texto("RAZAO_SOCIAL", "RAZAO_SOCIAL");
    texto("NOME_FANTASIA", "NOME_FANTASIA");
    texto("TELEFONE", "FONE");
    texto("FAX", "FAX");
    texto("E_MAIL", "E_MAIL");
    texto("NOME_VENDEDOR", "NOME_VENDEDOR");
    bloco->ParamByName("ID_ENTIDADE").SetAsFloat(fornecedor.FieldByName("ID_ENTIDADE").AsFloat());
    bloco->ExecSQL();
}

}  // namespace purchasing
