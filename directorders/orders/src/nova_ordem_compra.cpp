/*
 * Fills the freshly inserted row of an order with its starting values. PreencheNovaOrdem drives
 * it: numbering comes early, then fixed values and what the company's row supplies, then the
 * default category and delivery place, which are looked up and skipped when not found. It sets
 * fields and does not post, so the dataset must already be inserting or editing.
 */
#include "directorders/orders/nova_ordem_compra.h"

#include <cmath>
#include <memory>

#include "directorders/common/situacoes_ordem.h"
#include "rtl/datetime.h"
#include "rtl/number_format.h"
#include "shell/zevra_lookups.h"

namespace directorders {

namespace {

constexpr const char* kSequencia = "ZEVRA_MAT.SQ_NUMERO_ORDEM_COMPRA";
constexpr double kCategoriaPadrao = 2;  // category 1 is reserved

void Define(data::TDataSet& ordem, const char* campo, const data::Variant& valor) {
    ordem.FieldByName(campo).SetValue(valor);
}

int AnoDe(rtl::TDateTime momento) {
    return rtl::DecodeDateTime(momento).year;
}

void CategoriaPadrao(data::TDataSet& ordem) {
    const auto categoria =
        shell::BuscaRegistro("ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA", "CODIGO, DESCRICAO",
                             "ID_CATEGORIA_COMPRA_DIRETA", "", kCategoriaPadrao);
    // The lookup comes before the id is written, so the order is not given a category that has no
    // row; its category fields then stay as they were.
    if (!categoria)
        return;
    Define(ordem, "ID_CATEGORIA_COMPRA_DIRETA", kCategoriaPadrao);
    ordem.FieldByName("CODIGO_CATEGORIA").SetAsString((*categoria)[0].AsString());
    Define(ordem, "DESCRICAO_CATEGORIA", (*categoria)[1].AsString());
}

// The company's own default place: each company keeps one.
void LocalDeEntregaPadrao(data::TDataSet& ordem, const data::Variant& empresa) {
    if (empresa.IsNull())
        return;
    // The search is for LOCAL_DEFAULT = 1, narrowed to the company by the extra condition. That
    // condition is built as text from an integer, which is why a null company has to leave above.
    const auto local = shell::BuscaRegistro(
        "ZEVRA_MAT.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL", "LOCAL_DEFAULT",
        "CODIGO_EMPRESA = " + rtl::IntToStr(empresa.ToInteger()), 1);
    if (!local)
        return;
    ordem.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").SetAsString((*local)[0].AsString());
    Define(ordem, "LOCAL_ENTREGA", (*local)[1].AsString());
}

}  // namespace

std::string DocumentoDaOrdem(double ano, double numero) {
    // Year and number come as doubles; rounding keeps decimals out of the text, and nothing is
    // padded: 2025 and 7 give "2025/7".
    return rtl::IntToStr(std::llround(ano)) + "/" + rtl::IntToStr(std::llround(numero));
}

void NumeraOrdem(data::TDataSet& ordem) {
    // Each call draws a new number, so calling this again on the same row renumbers the order.
    const double numero = shell::ProximoSequencial(kSequencia);
    const int ano = AnoDe(shell::DataServidor());
    Define(ordem, "SEQUENCIAL_ORDEM_COMPRA", numero);
    Define(ordem, "NUMERO_ORDEM_COMPRA", numero);
    Define(ordem, "ANO_ORDEM_COMPRA", ano);
    Define(ordem, "NUMERO_ORDEM", DocumentoDaOrdem(ano, numero));
}

void PreencheNovaOrdem(data::TDataSet& ordem, const data::TDataSet& empresa,
                       const OrigemDaOrdem& origem) {
    Define(ordem, "SELECIONADO", 0);
    NumeraOrdem(ordem);
    Define(ordem, "DIRETA", 1);
    Define(ordem, "WORKFLOW", 0);
    Define(ordem, "ENVIADA", 0);
    Define(ordem, "TIPO_ACRESCIMO", "P");
    Define(ordem, "TIPO_DESCONTO", "P");
    Define(ordem, "TIPO_FRETE", "C");
    const data::Variant codigoEmpresa = empresa.FieldByName("CODIGO_EMPRESA").Value();
    Define(ordem, "CODIGO_INDICE", empresa.FieldByName("CODIGO_INDICE").Value());
    Define(ordem, "SITUACAO_COMPRA", kPendente);
    Define(ordem, "USUARIO_CRIACAO", shell::UsuarioAtual());
    // One reading of the server's clock serves both dates, so they cannot fall on different days:
    // the creation takes the whole moment, the issue date the day alone.
    const rtl::TDateTime agora = shell::DataServidor();
    Define(ordem, "DATA_CRIACAO", data::Variant::FromDate(agora));
    Define(ordem, "DATA_EMISSAO", data::Variant::FromDate(rtl::DateOf(agora)));
    Define(ordem, "CODIGO_EMPRESA", codigoEmpresa);
    Define(ordem, "DESCRICAO_EMPRESA", empresa.FieldByName("DESCRICAO_EMPRESA").Value());
    for (const char* campo : {"ACRESCIMOS", "DESCONTO", "DESCONTO2", "IPI", "FRETE"})
        Define(ordem, campo, 0);
    Define(ordem, "ORIGEM", origem.origem);
    // ID_ORDEM_VENDA is left untouched unless the origin is "O"; any other origin is described as
    // "Cadastro".
    if (origem.origem == "O") {
        Define(ordem, "ID_ORDEM_VENDA", origem.idOrdemVenda);
        Define(ordem, "ORIGEM_DESCRICAO", "Ordem Venda");
    } else {
        Define(ordem, "ORIGEM_DESCRICAO", "Cadastro");
    }
    CategoriaPadrao(ordem);
    LocalDeEntregaPadrao(ordem, codigoEmpresa);
    Define(ordem, "REDESPACHO", 0);
}

}  // namespace directorders
