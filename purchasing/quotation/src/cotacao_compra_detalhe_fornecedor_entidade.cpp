// The supplier's contact data spread over the entity and the registers of its relationships;
// an employee register takes only the name.
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor_entidade.h"

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

// ENTIDADE is updated once, outside the loop, whatever its relationships; the loop then updates
// one register per relationship type found. The ELSE branch serves type 7 only because the IN list
// lets nothing else through, so a type added to that list needs its own branch or it would update
// FUNCIONARIO. Each register has its own column names, such as NOME_FANTAZIA in CLIENTE, and
// TRANSPORTADORA receives neither trade name nor e-mail. The block has no COMMIT of its own.
const char* const kAtualizaEntidade =
    "BEGIN\n"
    "  UPDATE ZEVRA_VEN.ENTIDADE\n"
    "     SET NOME = :RAZAO_SOCIAL, FANTASIA = :NOME_FANTASIA, FONE = :TELEFONE, FAX = :FAX,\n"
    "         E_MAIL = :E_MAIL\n"
    "   WHERE ID_ENTIDADE = :ID_ENTIDADE;\n"
    "  FOR REL IN (SELECT T.CODIGO_TIPO_ENTIDADE\n"
    "                FROM ZEVRA_VEN.RELACIONAMENTO_ENTIDADE R, ZEVRA_VEN.TIPO_ENTIDADE T\n"
    "               WHERE R.ID_ENTIDADE = :ID_ENTIDADE\n"
    "                 AND T.CODIGO_TIPO_ENTIDADE = R.CODIGO_TIPO_ENTIDADE\n"
    "                 AND T.CODIGO_TIPO_ENTIDADE IN (1, 2, 3, 4, 7)) LOOP\n"
    "    IF REL.CODIGO_TIPO_ENTIDADE = 1 THEN\n"
    "      UPDATE ZEVRA_FIN.CLIENTE\n"
    "         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTAZIA = :NOME_FANTASIA, FONE = :TELEFONE,\n"
    "             FAX = :FAX, E_MAIL = :E_MAIL\n"
    "       WHERE ID_ENTIDADE = :ID_ENTIDADE;\n"
    "    ELSIF REL.CODIGO_TIPO_ENTIDADE = 2 THEN\n"
    "      UPDATE ZEVRA_FIN.REPRESENTANTE\n"
    "         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, FONE = :TELEFONE,\n"
    "             FAX = :FAX, E_MAIL = :E_MAIL\n"
    "       WHERE ID_ENTIDADE = :ID_ENTIDADE;\n"
    "    ELSIF REL.CODIGO_TIPO_ENTIDADE = 3 THEN\n"
    "      UPDATE ZEVRA_MAT.FORNECEDOR\n"
    "         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, FONE = :TELEFONE,\n"
    "             FAX = :FAX, E_MAIL = :E_MAIL, NOME_VENDEDOR = :NOME_VENDEDOR\n"
    "       WHERE ID_ENTIDADE = :ID_ENTIDADE;\n"
    "    ELSIF REL.CODIGO_TIPO_ENTIDADE = 4 THEN\n"
    "      UPDATE ZEVRA_VEN.TRANSPORTADORA\n"
    "         SET RAZAO_SOCIAL = :RAZAO_SOCIAL, TELEFONE = :TELEFONE, FAX = :FAX\n"
    "       WHERE ID_ENTIDADE = :ID_ENTIDADE;\n"
    "    ELSE\n"
    "      UPDATE ZEVRA_RH.FUNCIONARIO SET NOME = :RAZAO_SOCIAL WHERE ID_ENTIDADE = :ID_ENTIDADE;\n"
    "    END IF;\n"
    "  END LOOP;\n"
    "END;";

}  // namespace

// Copies the dataset's current row into the block, so the caller must have it positioned on the
// supplier to spread. The values overwrite the registers without comparing them with what is
// stored there.
void AtualizaEntidadeFornecedor(const data::TDataSet& fornecedor) {
    std::unique_ptr<data::TQuery> bloco = shell::NewQuery(kAtualizaEntidade);
    // Parameter and field are named separately because they do not always agree: the TELEFONE
    // parameter is filled from the FONE field.
    const auto texto = [&](const char* parametro, const char* campo) {
        bloco->ParamByName(parametro).SetAsString(fornecedor.FieldByName(campo).AsString());
    };
    texto("RAZAO_SOCIAL", "RAZAO_SOCIAL");
    texto("NOME_FANTASIA", "NOME_FANTASIA");
    texto("TELEFONE", "FONE");
    texto("FAX", "FAX");
    texto("E_MAIL", "E_MAIL");
    texto("NOME_VENDEDOR", "NOME_VENDEDOR");
    // This id selects the rows of every UPDATE in the block; an id that matches no row changes
    // nothing and raises no error.
    bloco->ParamByName("ID_ENTIDADE").SetAsFloat(fornecedor.FieldByName("ID_ENTIDADE").AsFloat());
    bloco->ExecSQL();
}

}  // namespace purchasing
