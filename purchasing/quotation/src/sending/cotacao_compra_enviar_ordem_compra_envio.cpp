/*
 * Gets the attachments of the requests ready for the order e-mails. The size limit is worked out
 * from a company parameter, set on a second connection that logs in like the module's, and the
 * files are then read whole into memory through that connection's query.
 */
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra_envio.h"

#include "data/fields.h"
#include "purchasing/quotation/statements.h"
#include "rtl/number_format.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

// The module connection's login, which the attachment connection repeats.
constexpr const char* kParametrosCopiados[] = {"SERVER NAME", "DEFAULT COMPANY", "USER NAME",
                                               "PASSWORD"};

}  // namespace

double TamanhoBlobAnexos(double codigoEmpresa) {
    auto parametro = shell::NewQuery(sql::TamanhoMaximoDosAnexos);
    parametro->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    parametro->Open();
    // A parameter of 10 gives (10 + 5) * 1024 = 15360; a company without the parameter gives 0.
    return parametro->IsEmpty() ? 0 : (parametro->Fields()[0].AsFloat() + 5) * 1024;
}

void PreparaConexaoAnexos(data::TDatabase& modulo, data::TDatabase& anexos, double tamanhoBlob) {
    // Closed first so that the new parameters take effect when it opens again.
    anexos.Close();
    for (const char* nome : kParametrosCopiados)
        anexos.Params().SetValues(nome, modulo.Params().Values(nome));
    for (const char* nome : {"BLOB SIZE", "BLOBS TO CACHE"})
        anexos.Params().SetValues(nome, rtl::FloatToStr(tamanhoBlob));
    anexos.Open();
}

std::vector<orders::AnexoSolicitacao> LeAnexos(data::TDataSet& qryAnexos) {
    std::vector<orders::AnexoSolicitacao> lidos;
    for (qryAnexos.First(); !qryAnexos.Eof(); qryAnexos.Next()) {
        // A reference cast: if ANEXO is not a BLOB field it throws std::bad_cast.
        auto& blob = dynamic_cast<data::TBlobField&>(qryAnexos.FieldByName("ANEXO"));
        lidos.push_back({qryAnexos.FieldByName("ANO_SOLICITACAO").AsFloat(),
                         qryAnexos.FieldByName("NUMERO_SOLICITACAO").AsFloat(),
                         qryAnexos.FieldByName("NOME_ARQUIVO").AsString(), blob.AsBytes()});
    }
    return lidos;
}

}  // namespace purchasing
