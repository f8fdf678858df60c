#include "materials/contas_parametros.h"

#include <cmath>

#include "data/query.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/mensagens.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

// :EMPRESA of the company condition written out as a number, for the lookups, which take a
// statement without bound values.
std::string ComEmpresa(std::string sql, const data::Variant& empresa) {
    return rtl::StringReplace(sql, ":EMPRESA", NumeroSql(empresa), {rtl::rfReplaceAll});
}

}  // namespace

std::string NumeroSql(const data::Variant& valor) {
    if (valor.IsNull() || valor.ToString().empty())
        return "-1";
    return std::to_string(std::llround(valor.ToDouble()));
}

std::string PesquisaAgentes(const std::string& nome) {
    const std::string coluna = nome == "Nome Fantasia" ? "R.NOME_FANTASIA" : "R.RAZAO_SOCIAL";
    return "SELECT R.CODIGO_REPRESENTANTE \"Código\", " + coluna + " \"" + nome +
           "\" FROM ZEVRA_FIN.REPRESENTANTE R JOIN ZEVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
           "R.ID_ENTIDADE ORDER BY R.NOME_FANTASIA";
}

std::string LeituraAgente(const std::string& coluna) {
    return "SELECT RAZAO_SOCIAL " + coluna +
           ", ID_ENTIDADE FROM ZEVRA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO";
}

void ConfereAgenteAtivo(const data::TDataSet& lido, const char* mensagem) {
    if (shell::EntidadeAtiva(lido.FieldByName("ID_ENTIDADE").AsFloat()) == 1)
        return;
    shell::Recusa(mensagem);
}

void RecusaComAviso(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOK);
    rtl::Abort();
}

std::string PesquisaEspeciesCobranca(OrdemColunas ordem) {
    const std::string codigo = "ID_ESPECIE_COBRANCA \"Código\"";
    const std::string descricao = "DESCRICAO \"Descrição\"";
    return "SELECT " +
           (ordem == kCodigoPrimeiro ? codigo + ", " + descricao : descricao + ", " + codigo) +
           ", CASE TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN "
           "'Cheque-Pré' WHEN 'AV' THEN 'À Vista' ELSE TIPO END \"Tipo\" FROM "
           "ZEVRA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO";
}

std::string PesquisaContasDevolucao(const data::Variant& empresa) {
    return ComEmpresa(std::string("SELECT C.CONTA \"Conta\", C.CLASSIFICACAO \"Classificação\", "
                                  "C.DESCRICAO \"Descrição\" FROM ZEVRA_FIS.CONTA_CONTABIL C "
                                  "WHERE C.ATIVA = 1 AND ") +
                          kContaUltimoNivel + " AND " + kContaDaEmpresa +
                          " ORDER BY C.CLASSIFICACAO",
                      empresa);
}

std::string LeituraContaDevolucao(const std::string& descricao, const std::string& codigo) {
    return "SELECT C.DESCRICAO " + descricao + ", C.CODIGO_CONTA_CONTABIL " + codigo +
           " FROM ZEVRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CODIGO AND C.ATIVA = 1 AND " +
           kContaUltimoNivel + " AND " + kContaDaEmpresa;
}

ObjetoCustoDaConta LeObjetoCustoDaConta(const data::Variant& codigoContaContabil) {
    ObjetoCustoDaConta objeto;
    objeto.codigo = data::Variant::Null();
    objeto.descricao = data::Variant::Null();
    if (codigoContaContabil.IsNull())
        return objeto;
    auto lido = shell::NewQuery(
        "SELECT C.POSSUI_CENTRO_CUSTO, COUNT(L.CODIGO_OBJETO_CUSTO) VINCULADOS,\n"
        "       MIN(L.CODIGO_OBJETO_CUSTO) CODIGO_OBJETO_CUSTO\n"
        "  FROM ZEVRA_FIS.CONTA_CONTABIL C\n"
        "  JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CONTA\n"
        "  LEFT JOIN ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L\n"
        "    ON L.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
        " WHERE C.CODIGO_CONTA_CONTABIL = :CODIGO\n"
        " GROUP BY C.POSSUI_CENTRO_CUSTO");
    lido->ParamByName("CODIGO").SetValue(codigoContaContabil);
    lido->Open();
    if (lido->IsEmpty())
        return objeto;
    objeto.possuiCentroCusto = lido->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat();
    objeto.vinculados = lido->FieldByName("VINCULADOS").AsFloat();
    if (objeto.vinculados == 1) {
        objeto.codigo = lido->FieldByName("CODIGO_OBJETO_CUSTO").Value();
        objeto.descricao = shell::BuscaValor("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO",
                                             "CODIGO_OBJETO_CUSTO", "", objeto.codigo);
    }
    return objeto;
}

}  // namespace materials
