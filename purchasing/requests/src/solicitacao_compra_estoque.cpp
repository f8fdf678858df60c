// The stock figures of a purchase request's material.
#include "purchasing/requests/solicitacao_compra_estoque.h"

#include <cmath>

#include "purchasing/common/consulta.h"
#include "rtl/number_format.h"
#include "shell/zevra_lookups.h"

namespace purchasing {

namespace {

// :ALMOXARIFADO is the row's warehouse, 0 when empty; 0 takes the material's standard one.
constexpr const char* kFiguras =
    "SELECT ZEVRA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(M.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO, "
    "SYSDATE) ATUAL, "
    "NVL(E.ESTOQUE_MINIMO, M.ESTOQUE_MINIMO) MINIMO, NVL(E.ESTOQUE_MAXIMO, M.ESTOQUE_MAXIMO) "
    "MAXIMO, "
    "ZEVRA_MAT.SAIDAS(M.CODIGO_MATERIAL, TRUNC(SYSDATE, 'MM'), SYSDATE, :EMPRESA) MES_ATUAL, "
    "ZEVRA_MAT.SAIDAS(M.CODIGO_MATERIAL, ADD_MONTHS(TRUNC(SYSDATE, 'MM'), -1), "
    "TRUNC(SYSDATE, 'MM') - 1, :EMPRESA) MES_ANTERIOR, "
    "NVL(ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE(M.CODIGO_MATERIAL, :DATA, "
    ":EMPRESA), 0) CONSUMO_MEDIO, "
    "NVL(ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.QUANTIDADE_SOLICITACAO(M.CODIGO_MATERIAL, "
    "E.CODIGO_ALMOXARIFADO, :EMPRESA, :DATA, :ANO, :NUMERO), 0) SOLICITACOES, "
    "NVL(ZEVRA_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE(M.CODIGO_MATERIAL, :EMPRESA), 0) "
    "ORDENS, "
    "NVL(ZEVRA_MAT.PKG_SOLICITACAO_COMPRA.VALOR_ULTIMA_COMPRA(M.CODIGO_MATERIAL, :DATA, "
    ":EMPRESA), 0) PRECO "
    "FROM ZEVRA_MAT.MATERIAL M JOIN ZEVRA_MAT.ESTOQUE E ON E.CODIGO_MATERIAL = "
    "M.CODIGO_MATERIAL AND E.ATIVO = 1 AND E.CODIGO_ALMOXARIFADO = DECODE(:ALMOXARIFADO, 0, "
    "M.CODIGO_ALMOXARIFADO, :ALMOXARIFADO) "
    "WHERE M.CODIGO_MATERIAL = :MATERIAL";

data::Variant NumeroOuZero(const data::TField& campo) {
    return campo.IsNull() ? data::Variant(0.0) : data::Variant(campo.AsFloat());
}

}  // namespace

FigurasEstoque LeFigurasEstoque(const data::TDataSet& registro) {
    const data::TField& material = registro.FieldByName("CODIGO_MATERIAL");
    if (material.IsNull() || material.AsFloat() == 0)
        return {};
    const data::TField& data = registro.FieldByName("DATA");
    const double dia = std::floor(data.IsNull() ? shell::DataServidor() : data.AsDateTime());
    const auto q = Consulta(
        kFiguras, {{"MATERIAL", material.AsFloat()},
                   {"ALMOXARIFADO", NumeroOuZero(registro.FieldByName("CODIGO_ALMOXARIFADO"))},
                   {"EMPRESA", NumeroOuZero(registro.FieldByName("CODIGO_EMPRESA"))},
                   {"DATA", data::Variant::FromDate(dia)},
                   {"ANO", NumeroOuZero(registro.FieldByName("ANO_SOLICITACAO"))},
                   {"NUMERO", NumeroOuZero(registro.FieldByName("NUMERO_SOLICITACAO"))}});
    if (q->IsEmpty())
        return {};
    auto figura = [&](const char* coluna) { return q->FieldByName(coluna).AsFloat(); };
    return {figura("ATUAL"),        figura("MINIMO"),       figura("MAXIMO"),
            figura("MES_ATUAL"),    figura("MES_ANTERIOR"), figura("CONSUMO_MEDIO"),
            figura("SOLICITACOES"), figura("ORDENS"),       figura("PRECO")};
}

std::string FormataFigura(double valor) {
    return rtl::FormatFloat("###,##0.00", valor);
}

}  // namespace purchasing
