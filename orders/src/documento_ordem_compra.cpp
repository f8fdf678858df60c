// Positions are in millimetres of the portrait A4 page inside its 6.35 mm margins (197 mm
// wide). The detail prints one approved item; the group on ORDEM_COMPRA carries the order's
// header and footer and starts each order on a new page with its own page numbers. The
// instalments and the supply conditions are stretching memos filled before their band prints,
// each from the row of its own order; the item's requests are a sub-detail under each item,
// read again before each item line. A second group on the same order repeats the item titles
// on every page the order takes.
#include "orders/documento_ordem_compra.h"

#include <algorithm>

#include "data/fields.h"
#include "orders/textos_documento.h"
#include "report/band.h"
#include "report/elements.h"
#include "report/pdf_device.h"
#include "report/units.h"
#include "rtl/number_format.h"
#include "shell/clausula_in.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace orders {

namespace {

constexpr double kLinha = 4.2;
constexpr double kLargura = 197;
constexpr const char* kMoeda = "#,0.00;-#,0.00";

// The amounts are the order's own, each item's rounded to the cent as V_ITEM_COMPRA_VALOR
// gives them to the closing window and the instalments, so the total printed is what the
// instalments add up to.
const char* const kRelatorio =
    "SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA,\n"
    "       O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.SEQUENCIAL_ORDEM_COMPRA,\n"
    "       O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO PROCESSO, O.ANO_PROCESSO, "
    "O.NUMERO_PROCESSO,\n"
    "       O.DATA_EMISSAO, O.DATA_APROVADO, O.OBSERVACAO, O.CODIGO_EMPRESA, O.CODIGO_FORNECEDOR,\n"
    "       SUBSTR(ZEVRA_MAT.F_CONDICAO_PAGAMENTO(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA), 1, "
    "400)\n"
    "         CONDICAO_PAGAMENTO,\n"
    "       ROUND(O.PREVISAO_ENTREGA - DECODE(NVL(P.METODO_CALC_PRAZO_ENTREGA_OC, 'E'),\n"
    "               'A', NVL(O.DATA_APROVADO, O.DATA_EMISSAO), 'V', TRUNC(SYSDATE), "
    "O.DATA_EMISSAO))\n"
    "         || ' Dia(s) (' || TO_CHAR(O.PREVISAO_ENTREGA, 'DD/MM/YYYY') || ')' PREVISAO,\n"
    "       DECODE(O.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', 'R', 'A Retirar') TIPO_FRETE,\n"
    "       IND.CIFRA CIFRA_MOEDA, IND.DESCRICAO DESCRICAO_MOEDA,\n"
    "       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,\n"
    "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\n"
    "       F.ENDERECO || ' ' || F.NUMERO FOR_ENDERECO, F.CIDADE FOR_CIDADE, F.CEP FOR_CEP,\n"
    "       F.FONE FOR_FONE, F.FAX FOR_FAX, F.E_MAIL E_MAIL_FORNECEDOR, F.NOME_VENDEDOR,\n"
    "       TRANSLATE(F.CGC, '0./-', '0') FOR_CGC,\n"
    "       TRANSLATE(F.INSCRICAO_ESTADUAL, '0./-', '0') FOR_INSCRICAO_ESTADUAL,\n"
    "       E.RAZAO_SOCIAL EMPRESA, E.FANTASIA EMP_FANTASIA, E.ENDERECO || ' ' || E.NUMERO "
    "EMP_ENDERECO,\n"
    "       E.CEP || '   ' || E.CIDADE || ' - ' || E.UF EMP_MUNICIPIO,\n"
    "       E.FONE || '  /  ' || E.FAX EMP_FONE_FAX, TRANSLATE(E.CNPJ, '0./-', '0') EMP_CNPJ,\n"
    "       TRANSLATE(E.INSCRICAO_ESTADUAL, '0./-', '0') EMP_IE, E.CIDADE || '/' || E.UF "
    "LOCAL_PAGAMENTO,\n"
    "       L.DESCRICAO_LOCAL, L.ENDERECO ENDERECO_ENTREGA, L.BAIRRO BAIRRO_ENTREGA, L.CEP "
    "CEP_ENTREGA,\n"
    "       CID.NOME CIDADE_ENTREGA, CID.UF UF_ENTREGA,\n"
    "       I.CODIGO_MATERIAL, NVL(ZEVRA_MAT.NOME_MATERIAL(I.CODIGO_MATERIAL, "
    "O.CODIGO_FORNECEDOR), M.NOME) MATERIAL,\n"
    "       I.MARCA, I.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
    "       I.PERCENTUAL_IPI, I.PERCENTUAL_ICMS, I.VALOR_ICMS_ST,\n"
    "       V.VALOR,\n"
    "       T.TOTAL_ITEM, T.TOTAL_ICMS, T.TOTAL_ST, NVL(O.IPI, 0) TOTAL_IPI, NVL(O.FRETE, 0) "
    "FRETE,\n"
    "       NVL(O.VALOR_DESCONTOS, 0) VALOR_DESCONTO, NVL(O.VALOR_ACRESCIMOS, 0) VALOR_ACRESCIMO,\n"
    "       T.TOTAL_ITEM + NVL(O.IPI, 0) + T.TOTAL_ST + NVL(O.FRETE, 0) - NVL(O.VALOR_DESCONTOS, "
    "0)\n"
    "         + NVL(O.VALOR_ACRESCIMOS, 0) + T.TOTAL_ICMS VALOR_TOTAL_ORDEM,\n"
    "       (SELECT MAX(FU.NOME) FROM ZEVRA_RH.FUNCIONARIO FU\n"
    "         WHERE TRIM(FU.USERNAME) = TRIM(O.USUARIO_CRIACAO)) FANTASIA,\n"
    "       NVL((SELECT LISTAGG(FU.NOME || ' (' || HW.USERNAME || ') - '\n"
    "                      || TO_CHAR(O.DATA_APROVADO, 'DD/MM/YYYY HH24:MI'), ', ')\n"
    "                      WITHIN GROUP (ORDER BY HW.DATA_RESPOSTA, HW.ID_HISTORICO_WORKFLOW)\n"
    "              FROM ZEVRA_GER.HISTORICO_WORKFLOW HW\n"
    "              LEFT JOIN ZEVRA_RH.FUNCIONARIO FU ON TRIM(FU.USERNAME) = TRIM(HW.USERNAME)\n"
    "             WHERE HW.ID_TABELA_BASE = 2 AND HW.RESPOSTA = 'A'\n"
    "               AND HW.CHAVE = O.SEQUENCIAL_ORDEM_COMPRA),\n"
    "           (SELECT MAX(FU.NOME) FROM ZEVRA_RH.FUNCIONARIO FU, "
    "ZEVRA_MAT.APROVACAO_ORDEM_COMPRA AP\n"
    "             WHERE AP.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "               AND AP.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
    "               AND TRIM(FU.USERNAME) = AP.NOME_USUARIO\n"
    "               AND AP.SEQUENCIAL_APROVACAO_ORDEM = (SELECT "
    "MAX(A2.SEQUENCIAL_APROVACAO_ORDEM)\n"
    "                     FROM ZEVRA_MAT.APROVACAO_ORDEM_COMPRA A2\n"
    "                    WHERE A2.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                      AND A2.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA))) "
    "USUARIO_APROVACAO,\n"
    "       P.IMPRIME_PRAZO_PGTO_OC\n"
    "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZEVRA_MAT.ITEM_COMPRA I\n"
    "    ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
    "O.NUMERO_ORDEM_COMPRA\n"
    "  JOIN ZEVRA_MAT.V_ITEM_COMPRA_VALOR V ON V.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
    "  JOIN (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SUM(VALOR_MERCADORIA) TOTAL_ITEM,\n"
    "               SUM(VALOR_ICMS) TOTAL_ICMS, SUM(VALOR_ST) TOTAL_ST\n"
    "          FROM ZEVRA_MAT.V_ITEM_COMPRA_VALOR WHERE APROVADO = 1\n"
    "         GROUP BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) T\n"
    "    ON T.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND T.NUMERO_ORDEM_COMPRA = "
    "O.NUMERO_ORDEM_COMPRA\n"
    "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  JOIN ZEVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
    "  JOIN ZEVRA_FIN.INDICE IND ON IND.CODIGO_INDICE = O.CODIGO_INDICE\n"
    "  LEFT JOIN ZEVRA_MAT.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = "
    "O.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  LEFT JOIN ZEVRA_FIN.CIDADE CID ON CID.CODIGO_CIDADE = L.CODIGO_CIDADE\n"
    "  LEFT JOIN ZEVRA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
    " WHERE I.APROVADO = 1 AND O.APROVADO = 'S'\n"
    "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN\n"
    "       (SELECT CARACTER FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
    "   AND (:NUMERO = 0 OR (O.NUMERO_ORDEM_COMPRA = :NUMERO AND O.ANO_ORDEM_COMPRA = :ANO))\n"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, I.CODIGO_MATERIAL";

// The requests behind one item of the order. The commitment is the stock account instead when
// the chart of accounts is unified and the order has a stock request for the material: the
// material group's account, or its stock account for the request's company (else the one of
// no company) when accounts go by group.
const char* const kSolicitacao =
    "/*PRG# 7410*/\n"
    "SELECT S.ANO_SOLICITACAO || ' / ' || S.NUMERO_SOLICITACAO SOLICITACAO, S.QUANTIDADE,\n"
    "       OC.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO OBJETO,\n"
    "       CASE WHEN CFG.PLANO_CONTAS_UNIFICADO = 1 AND EXISTS (\n"
    "                 SELECT 1 FROM ZEVRA_MAT.SOLICITACAO_COMPRA S2, ZEVRA_MAT.ITEM_COMPRA I2\n"
    "                  WHERE S2.ID_ITEM_COMPRA = I2.ID_ITEM_COMPRA AND S2.TIPO = 1\n"
    "                    AND I2.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
    "                    AND I2.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
    "                    AND I2.CODIGO_MATERIAL = I.CODIGO_MATERIAL)\n"
    "            THEN (SELECT CC.CONTA || ' - ' || CC.DESCRICAO FROM ZEVRA_FIS.CONTA_CONTABIL CC\n"
    "                   WHERE CC.CODIGO_CONTA_CONTABIL = DECODE(CFG.UTILIZA_GRUPO_CONTAS, 0,\n"
    "                         G.CONTA_CONTABIL,\n"
    "                         NVL((SELECT GC.CONTA_ESTOQUE FROM ZEVRA_MAT.GRUPO_CONTA_CONTABIL GC\n"
    "                               WHERE GC.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
    "                                 AND GC.CODIGO_GRUPO = G.CODIGO_GRUPO\n"
    "                                 AND GC.CODIGO_EMPRESA = S.CODIGO_EMPRESA),\n"
    "                             (SELECT GC.CONTA_ESTOQUE FROM ZEVRA_MAT.GRUPO_CONTA_CONTABIL GC\n"
    "                               WHERE GC.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
    "                                 AND GC.CODIGO_GRUPO = G.CODIGO_GRUPO\n"
    "                                 AND GC.CODIGO_EMPRESA IS NULL))))\n"
    "            ELSE EM.CODIGO_EMPENHO || ' - ' || EM.DESCRICAO END EMPENHO,\n"
    "       S.OBSERVACAO, FU.NOME NOME_SOLICITANTE, S.AUTORIZANTE, S.CODIGO_USUARIO,\n"
    "       DECODE(S.AUTORIZANTE, S.CODIGO_USUARIO, NULL, S.AUTORIZANTE) "
    "APROV_ELETRONICAMENTE_POR\n"
    "  FROM ZEVRA_MAT.ITEM_COMPRA I\n"
    "  JOIN ZEVRA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
    "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZEVRA_MAT.GRUPO G\n"
    "    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
    "  LEFT JOIN ZEVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN ZEVRA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = S.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZEVRA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO\n"
    "  CROSS JOIN ZEVRA.CONFIG_ZEVRA CFG\n"
    " WHERE I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
    ":NUMERO_ORDEM_COMPRA\n"
    "   AND I.CODIGO_MATERIAL = :MATERIAL\n"
    " ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO";

const char* const kPagamento =
    "SELECT PC.DATA_VENCIMENTO - O.DATA_EMISSAO DIAS, PC.DATA_VENCIMENTO, PC.VALOR_PARCELA\n"
    "  FROM ZEVRA_MAT.PAGAMENTO_COMPRA PC, ZEVRA_MAT.ORDEM_COMPRA O\n"
    " WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO\n"
    "   AND PC.ANO_PROCESSO = O.ANO_PROCESSO AND PC.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
    "   AND PC.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    " ORDER BY 1";

// The special conditions of the order's items' tiers; without them, the company's general ones.
const char* const kCondicoesEspeciais =
    "SELECT DISTINCT SUBSTR(C.CODIGO_CONDICAO || ' - ' || C.DESCRICAO, 1, 255) TEXTO\n"
    "  FROM ZEVRA_MAT.CONDICOES_COMPRA C\n"
    " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ALCADA_ESPECIAL AE, ZEVRA_MAT.ITEM_COMPRA I, "
    "ZEVRA_MAT.MATERIAL M\n"
    "                WHERE AE.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND AE.IMPRIME_CONDICOES = 1\n"
    "                  AND I.ANO_ORDEM_COMPRA = :ANO AND I.NUMERO_ORDEM_COMPRA = :NUMERO\n"
    "                  AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "                  AND AE.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND AE.CODIGO_GRUPO = "
    "M.CODIGO_GRUPO)\n"
    " ORDER BY 1";

const char* const kCondicoesGerais =
    "SELECT DISTINCT SUBSTR(C.CODIGO_CONDICAO || ' - ' || C.DESCRICAO, 1, 255) TEXTO\n"
    "  FROM ZEVRA_MAT.CONDICOES_COMPRA C\n"
    " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ALCADA A WHERE A.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "                  AND A.IMPRIME = 1)\n"
    " ORDER BY 1";

const char* const kLogotipo =
    "SELECT LOGOTIPO FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA";

struct Rotulo {
    const char* nome;
    const char* texto;
    double esquerda;
    double topo;
    double largura;
    const char* campo;  // the value beside it
    double larguraCampo;
};

// clang-format off
constexpr Rotulo kCabecalho[] = {
    {"lbFaturar",    "Faturar para:",          40,  0, 22, "EMPRESA",            80},
    {"lbEndereco",   "Endereço:",              40,  1, 22, "EMP_ENDERECO",       80},
    {"lbMunicipio",  "Município:",             40,  2, 22, "EMP_MUNICIPIO",      80},
    {"lbFoneFax",    "Fone/Fax:",              40,  3, 22, "EMP_FONE_FAX",       80},
    {"lbEmissao",    "Emissão:",              145,  1, 14, "DATA_EMISSAO",       38},
    {"lbFornecedor", "Fornecedor:",             0,  6, 24, "FORNECEDOR",        110},
    {"lbForEnd",     "Endereço:",               0,  7, 24, "FOR_ENDERECO",      110},
    {"lbIe",         "I.E.:",                 135,  7, 12, "FOR_INSCRICAO_ESTADUAL", 50},
    {"lbCidade",     "Cidade:",                 0,  8, 24, "FOR_CIDADE",         60},
    {"lbCep",        "Cep:",                  135,  8, 12, "FOR_CEP",            50},
    {"lbVendedor",   "Vendedor(a):",            0,  9, 24, "NOME_VENDEDOR",      60},
    {"lbFone",       "Fone:",                  90,  9, 12, "FOR_FONE",           33},
    {"lbFax",        "Fax:",                  135,  9, 12, "FOR_FAX",            50},
    {"lbEmail",      "E-Mail:",                 0, 10, 24, "E_MAIL_FORNECEDOR", 110},
    {"lbFrete",      "Frete:",                  0, 12, 24, "TIPO_FRETE",         30},
    {"lbPrazo",      "Prazo de Entrega:",      60, 12, 30, "PREVISAO",           50},
    {"lbMoeda",      "Moeda:",                145, 12, 14, "DESCRICAO_MOEDA",    38},
};
// Below the terms, however many lines they take.
constexpr Rotulo kEntrega[] = {
    {"lbProcesso",   "Processo de Compra:",     0,  0.4, 30, "PROCESSO",           30},
    {"lbLocal",      "Local Entrega:",          0,  1.4, 30, "DESCRICAO_LOCAL",    70},
    {"lbEndEntrega", "Endereço Entrega:",     100,  1.4, 32, "ENDERECO_ENTREGA",   65},
    {"lbBairro",     "Bairro Entrega:",         0,  2.4, 30, "BAIRRO_ENTREGA",     70},
    {"lbMunEntrega", "Município Entrega:",    100,  2.4, 32, "CIDADE_ENTREGA",     65},
    {"lbUfEntrega",  "Estado Entrega:",         0,  3.4, 30, "UF_ENTREGA",         70},
    {"lbCepEntrega", "Cep Entrega:",          100,  3.4, 32, "CEP_ENTREGA",        65},
    {"lbObservacao", "Observação:",             0,  4.4, 30, "OBSERVACAO",        167},
};
// Hidden in Spanish, with their values.
constexpr const char* kSoPortugues[] = {"lbIe", "lbCep"};

struct Coluna {
    const char* titulo;
    const char* campo;  // empty: the running count
    double esquerda;
    double largura;
    const char* formato;
};

constexpr Coluna kItens[] = {
    {"SEQ.",           "",                  0,  7, ""},
    {"QTDE",           "QUANTIDADE",        7, 15, "#,0.00;-#,0.00"},
    {"UND",            "UNIDADE_MEDIDA",   24,  7, ""},
    {"COD. INTERNO",   "CODIGO_MATERIAL",  31, 23, ""},
    {"PRODUTO",        "MATERIAL",         54, 46, ""},
    {"MARCA",          "MARCA",           100, 17, ""},
    {"VALOR UNITÁRIO", "VALOR_UNITARIO",  117, 26, "#,0.00000;-#,0.00000"},
    {"IPI",            "PERCENTUAL_IPI",  143, 10, "#,0.00;-#,0.00"},
    {"ICMS",           "PERCENTUAL_ICMS", 153, 11, "#,0.00;-#,0.00"},
    {"ST",             "VALOR_ICMS_ST",   164, 13, "#,0.00;-#,0.00"},
    {"TOTAL",          "VALOR",           177, 20, "#,0.00;-#,0.00"},
};

// The lines of one request under its item; the commitment's label is set by the chart of
// accounts, and the electronic approval shows only when there is one.
constexpr Rotulo kSolicitacaoLinhas[] = {
    {"lbSolicitacao",  "Solicitação:",                   8, 0, 20, "SOLICITACAO",              30},
    {"lbQuantidade",   "Quantidade:",                   60, 0, 20, "QUANTIDADE",               25},
    {"lbObjeto",       "Obj. Custo:",                  107, 0, 18, "OBJETO",                   72},
    {"lbEmpenho",      "Empenho:",                       8, 1, 20, "EMPENHO",                  79},
    {"lbSolicitante",  "Solicitante:",                 107, 1, 18, "NOME_SOLICITANTE",         72},
    {"lbAprovadoPor",  "Aprovado Eletronicamente por:",  8, 2, 45, "APROV_ELETRONICAMENTE_POR", 80},
};

constexpr Rotulo kTotais[] = {
    {"lbSubTotal",   "Sub Total:",   145, 0, 22, "TOTAL_ITEM",        30},
    {"lbFreteTot",   "Frete:",       145, 1, 22, "FRETE",             30},
    {"lbIpi",        "IPI:",         145, 2, 22, "TOTAL_IPI",         30},
    {"lbIcms",       "ICMS:",        145, 3, 22, "TOTAL_ICMS",        30},
    {"lbSt",         "ST:",          145, 4, 22, "TOTAL_ST",          30},
    {"lbDescontos",  "Descontos:",   145, 5, 22, "VALOR_DESCONTO",    30},
    {"lbAcrescimos", "Acréscimos:",  145, 6, 22, "VALOR_ACRESCIMO",   30},
};
// clang-format on

constexpr double kPaisSemSolicitacoes = 5860;

template <class T>
T& Coloca(report::Band& band, const std::string& nome, double esquerda, double topo, double largura,
          double altura = kLinha) {
    T& elemento = band.Add<T>(nome);
    elemento.SetBounds(report::Mm(esquerda), report::Mm(topo), report::Mm(largura),
                       report::Mm(altura));
    return elemento;
}

// The band, that many lines high.
report::Band& Faixa(report::Band& faixa, double linhas) {
    faixa.SetHeight(report::Mm(linhas * kLinha));
    return faixa;
}

template <std::size_t N>
void ColocaRotulos(report::Band& band, const Rotulo (&rotulos)[N], int idioma,
                   const char* formato = "") {
    for (const Rotulo& r : rotulos) {
        auto& rotulo = Coloca<report::Label>(band, r.nome, r.esquerda, r.topo * kLinha, r.largura);
        rotulo.SetText(TextoDocumento(r.texto, idioma));
        rotulo.Font().bold = true;
        auto& valor =
            Coloca<report::DataText>(band, std::string("db_") + r.campo, r.esquerda + r.largura,
                                     r.topo * kLinha, r.larguraCampo);
        valor.SetField(r.campo);
        if (*formato != '\0') {
            valor.SetDisplayFormat(formato);
            valor.SetAlignment(report::HAlign::Right);
        }
    }
}

std::string Texto(double valor, const char* formato) {
    return rtl::FormatFloat(formato, valor);
}

// The rows of a query with the order's keys, one text per row.
template <class Linha>
std::string Linhas(const char* sql, double empresa, double ano, double numero, Linha linha) {
    auto query = shell::NewQuery(sql);
    for (auto& [nome, valor] :
         {std::pair{"EMPRESA", empresa}, std::pair{"ANO", ano}, std::pair{"NUMERO", numero}})
        if (query->Params().FindParam(nome) != nullptr)
            query->ParamByName(nome).SetAsFloat(valor);
    query->Open();
    std::string texto;
    for (; !query->Eof(); query->Next())
        texto += (texto.empty() ? "" : "\n") + linha(*query);
    return texto;
}

}  // namespace

void ListaOrdens(int chave, const std::vector<ChaveOrdem>& ordens) {
    shell::LimpaClausulaIn(chave);
    for (const ChaveOrdem& ordem : ordens)
        shell::InsereClausulaIn(
            chave, data::Variant(rtl::FloatToStr(ordem.ano) + "/" + rtl::FloatToStr(ordem.numero)));
}

DocumentoOrdemCompra::DocumentoOrdemCompra(int chave, double ano, double numero)
    : relatorio_(shell::NewQuery(kRelatorio)),
      solicitacao_(shell::NewQuery(kSolicitacao)),
      idioma_(IdiomaDocumento()) {
    relatorio_->ParamByName("CHAVE").SetAsInteger(chave);
    relatorio_->ParamByName("ANO").SetAsFloat(ano);
    relatorio_->ParamByName("NUMERO").SetAsFloat(numero);
    relatorio_->Open();
    linhas_ = std::make_unique<report::DataSetRows>(*relatorio_);
    linhasSolicitacao_ = std::make_unique<report::DataSetRows>(*solicitacao_);
    Monta();
}

DocumentoOrdemCompra::~DocumentoOrdemCompra() = default;

bool DocumentoOrdemCompra::Vazio() const {
    return relatorio_->IsEmpty();
}

void DocumentoOrdemCompra::EscolhePrazoPagamento(const std::string& imprimePrazo) {
    porData_ = imprimePrazo == "D";
}

std::string DocumentoOrdemCompra::ImprimePrazoPagamento() const {
    relatorio_->First();
    return Vazio() ? std::string() : relatorio_->FieldByName("IMPRIME_PRAZO_PGTO_OC").AsString();
}

void DocumentoOrdemCompra::ExportaPdf(const std::string& caminho) {
    report::ExportPdf(report_, caminho);
}

std::string DocumentoOrdemCompra::T(const std::string& portugues) const {
    return TextoDocumento(portugues, idioma_);
}

void DocumentoOrdemCompra::Monta() {
    report_.SetTitle("Ordem de Compra");
    report_.Page().SetPaper(report::PaperSize::A4);
    report_.Page().SetMargins(report::Mm(6.35));
    report::DataBand& detalhe = report_.Detail();
    detalhe.SetSource(linhas_.get());
    report::Group& ordem = detalhe.AddGroup("ORDEM_COMPRA");
    ordem.SetStartNewPage(true);
    ordem.SetResetPageNumbers(true);
    MontaCabecalho(ordem.Header());
    // The delivery block follows the terms, however many lines the instalments take.
    ColocaRotulos(Faixa(detalhe.AddGroup("ORDEM_COMPRA").Header(), 5.7), kEntrega, idioma_);
    // The item titles again on every page of a long order.
    report::Group& titulos = detalhe.AddGroup("ORDEM_COMPRA");
    titulos.SetReprintHeader(true);
    MontaTitulos(titulos.Header());
    MontaItens(detalhe);
    MontaRodape(ordem.Footer());
    MontaRodapePagina(report_.AddBand(report::BandKind::PageFooter, "bdRodapePagina"));
}

// The company, the order, the supplier, the terms with the instalments and the delivery place.
void DocumentoOrdemCompra::MontaCabecalho(report::Band& cabecalho) {
    data::TQuery& dados = *relatorio_;
    auto valor = [&dados](const char* campo) { return dados.FieldByName(campo).AsFloat(); };
    const bool espanhol = idioma_ == 2;
    cabecalho.SetHeight(report::Mm(14 * kLinha));
    auto& logo = Coloca<report::Image>(cabecalho, "imgLogo", 0, 0, 38, 4 * kLinha);
    logo.SetFit(report::ImageFit::Proportional);
    if (!Vazio()) {
        auto logotipo = shell::NewQuery(kLogotipo);
        logotipo->ParamByName("EMPRESA").SetAsFloat(valor("CODIGO_EMPRESA"));
        logotipo->Open();
        if (!logotipo->IsEmpty() && !logotipo->Fields()[0].IsNull())
            logo.LoadFromBlob(logotipo->Fields()[0].AsString());
    }
    ColocaRotulos(cabecalho, kCabecalho, idioma_);
    for (const char* nome : kSoPortugues) {
        if (!espanhol)
            continue;
        report::Element* rotulo = cabecalho.Find(nome);
        rotulo->SetVisible(false);
        const auto* r =
            std::find_if(std::begin(kCabecalho), std::end(kCabecalho),
                         [nome](const Rotulo& c) { return std::string(c.nome) == nome; });
        cabecalho.Find(std::string("db_") + r->campo)->SetVisible(false);
    }
    auto& cnpjEmpresa = Coloca<report::Memo>(cabecalho, "mmCnpjEmpresa", 40, 4 * kLinha, 100);
    auto& rotuloCnpj = Coloca<report::Label>(cabecalho, "lbCnpj", 135, 6 * kLinha, 12);
    rotuloCnpj.SetText(T("CNPJ:"));
    rotuloCnpj.Font().bold = true;
    auto& cnpjFornecedor = Coloca<report::Memo>(cabecalho, "mmCnpjFornecedor", 147, 6 * kLinha, 50);
    auto& titulo = Coloca<report::Memo>(cabecalho, "mmOrdem", 145, 0, 52, kLinha);
    titulo.Font().bold = true;
    titulo.Font().size = 10;
    Coloca<report::Line>(cabecalho, "lnFornecedor", 0, 5.6 * kLinha, kLargura, 0);
    Coloca<report::Line>(cabecalho, "lnCondicoes", 0, 11.6 * kLinha, kLargura, 0);
    // The payment terms and the instalments under them, as many lines as they take.
    auto& condicao =
        Coloca<report::Memo>(cabecalho, "mmCondicaoPagamento", 0, 13 * kLinha, kLargura);
    condicao.SetStretch(true);
    const std::string mascara = data::VarToStr(shell::ValorConfiguracao("MASCARA_CNPJ"));
    cabecalho.BeforePrint = [this, &dados, valor, espanhol, mascara, &cnpjEmpresa, &cnpjFornecedor,
                             &titulo, &condicao](report::Band&, bool&) {
        // The running count of the items restarts with each order, in every pass.
        contagem_ = 0;
        auto campo = [&dados](const char* nome) { return dados.FieldByName(nome).AsString(); };
        const std::string cnpj = AplicaMascara(mascara, campo("EMP_CNPJ"));
        cnpjEmpresa.SetText(espanhol ? T("CNPJ / I.E.:") + " " + cnpj
                                     : "CNPJ / I.E.: " + cnpj + " / " + campo("EMP_IE"));
        cnpjFornecedor.SetText(AplicaMascara(mascara, campo("FOR_CGC")));
        titulo.SetText(T("Ordem de Compra Nº") + " " + campo("ORDEM_COMPRA"));
        const std::string termos = T("Condições de Pagamento:") + " " + campo("CONDICAO_PAGAMENTO");
        const bool porData = porData_;
        const std::string tabela =
            T(porData ? "Data Vencimento" : "Dias Vencimento") + "     " + T("Valor Parcela");
        const std::string linhas =
            Linhas(kPagamento, 0, valor("ANO_ORDEM_COMPRA"), valor("NUMERO_ORDEM_COMPRA"),
                   [porData](data::TQuery& q) {
                       return (porData ? q.FieldByName("DATA_VENCIMENTO").AsString()
                                       : q.FieldByName("DIAS").AsString()) +
                              "     " + Texto(q.FieldByName("VALOR_PARCELA").AsFloat(), kMoeda);
                   });
        condicao.SetText(linhas.empty() ? termos : termos + "\n" + tabela + "\n" + linhas);
    };
    cabecalho.AfterPrint = [this, valor](report::Band&) {
        if (AtualizarOrdemCompra)
            AtualizarOrdemCompra(valor("ANO_ORDEM_COMPRA"), valor("NUMERO_ORDEM_COMPRA"));
    };
}

void DocumentoOrdemCompra::MontaTitulos(report::Band& titulos) {
    titulos.SetHeight(report::Mm(1.5 * kLinha));
    for (const Coluna& coluna : kItens) {
        auto& rotulo = Coloca<report::Label>(titulos, std::string("lb") + coluna.titulo,
                                             coluna.esquerda, 0.3 * kLinha, coluna.largura);
        rotulo.SetText(T(coluna.titulo));
        rotulo.Font().bold = true;
        if (*coluna.formato != '\0')
            rotulo.SetAlignment(report::HAlign::Right);
    }
    Coloca<report::Line>(titulos, "lnItens", 0, 1.5 * kLinha - 0.5, kLargura, 0);
}

// One line per item, and under it the requests behind it (none where the country goes
// without them).
void DocumentoOrdemCompra::MontaItens(report::DataBand& detalhe) {
    data::TQuery& dados = *relatorio_;
    detalhe.SetHeight(report::Mm(kLinha + 0.6));
    auto& seq = Coloca<report::Memo>(detalhe, "mmSeq", 0, 0, 7);
    for (const Coluna& coluna : kItens) {
        if (*coluna.campo == '\0')
            continue;
        auto& texto = Coloca<report::Memo>(detalhe, std::string("db") + coluna.campo,
                                           coluna.esquerda, 0, coluna.largura);
        texto.SetField(coluna.campo);
        texto.SetDisplayFormat(coluna.formato);
        texto.SetStretch(std::string(coluna.campo) == "MATERIAL");
        if (*coluna.formato != '\0')
            texto.SetAlignment(report::HAlign::Right);
    }
    const bool comSolicitacoes =
        shell::ValorConfiguracao("CODIGO_PAIS_EMPRESA").ToDouble() != kPaisSemSolicitacoes;
    detalhe.BeforePrint = [this, &dados, &seq, comSolicitacoes](report::Band&, bool&) {
        seq.SetText(std::to_string(++contagem_));
        solicitacao_->Close();
        if (!comSolicitacoes)
            return;
        solicitacao_->ParamByName("ANO_ORDEM_COMPRA")
            .SetAsFloat(dados.FieldByName("ANO_ORDEM_COMPRA").AsFloat());
        solicitacao_->ParamByName("NUMERO_ORDEM_COMPRA")
            .SetAsFloat(dados.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
        solicitacao_->ParamByName("MATERIAL")
            .SetAsFloat(dados.FieldByName("CODIGO_MATERIAL").AsFloat());
        solicitacao_->Open();
    };

    report::DataBand& solicitacao = detalhe.AddSubDetail("bdSolicitacao");
    solicitacao.SetSource(linhasSolicitacao_.get());
    ColocaRotulos(solicitacao, kSolicitacaoLinhas, idioma_);
    auto* quantidade = static_cast<report::DataText*>(solicitacao.Find("db_QUANTIDADE"));
    quantidade->SetDisplayFormat(kMoeda);
    const bool planoUnificado = shell::ValorConfiguracao("PLANO_CONTAS_UNIFICADO").ToDouble() == 1;
    static_cast<report::Label*>(solicitacao.Find("lbEmpenho"))
        ->SetText(T(planoUnificado ? "Conta Contábil:" : "Empenho:"));
    solicitacao.BeforePrint = [&solicitacao](report::Band& band, bool&) {
        const bool aprovado =
            !data::VarToStr(band.Row()->Value("APROV_ELETRONICAMENTE_POR")).empty();
        solicitacao.Find("lbAprovadoPor")->SetVisible(aprovado);
        solicitacao.Find("db_APROV_ELETRONICAMENTE_POR")->SetVisible(aprovado);
        solicitacao.SetHeight(report::Mm((aprovado ? 3 : 2) * kLinha));
    };
    report::DataBand& observacao = solicitacao.AddSubDetail("bdObservacaoSolicitacao");
    observacao.SetHeight(report::Mm(kLinha));
    auto& rotulo = Coloca<report::Label>(observacao, "lbObservacaoSolicitacao", 8, 0, 20);
    rotulo.SetText(T("Observação:"));
    rotulo.Font().bold = true;
    auto& texto = Coloca<report::Memo>(observacao, "mmObservacaoSolicitacao", 28, 0, 169);
    texto.SetField("OBSERVACAO");
    texto.SetStretch(true);
    observacao.BeforePrint = [](report::Band& band, bool& imprime) {
        imprime = !band.Row()->Value("OBSERVACAO").IsNull();
    };
}

// Totals, the approval or the signature lines, and the supply conditions of this order.
void DocumentoOrdemCompra::MontaRodape(report::Band& rodape) {
    rodape.SetHeight(report::Mm(16 * kLinha));
    Coloca<report::Line>(rodape, "lnTotais", 0, 0, kLargura, 0);
    ColocaRotulos(rodape, kTotais, idioma_, kMoeda);
    auto& rotuloTotal = Coloca<report::Label>(rodape, "lbTotal", 145, 7 * kLinha, 22);
    rotuloTotal.Font().bold = true;
    auto& total = Coloca<report::DataText>(rodape, "dbValorTotalOrdem", 167, 7 * kLinha, 30);
    total.SetField("VALOR_TOTAL_ORDEM");
    total.SetDisplayFormat(kMoeda);
    total.SetAlignment(report::HAlign::Right);
    total.Font().bold = true;
    auto& aprovacao = Coloca<report::Memo>(rodape, "mmAprovacao", 0, 0.5 * kLinha, 140, 2 * kLinha);
    auto& assinatura = Coloca<report::Memo>(rodape, "mmAssinatura", 0, 3 * kLinha, 140, 3 * kLinha);
    assinatura.SetText(
        "       /       /                    ____________________      "
        "____________________\n           " +
        T("Data") + "                              " + T("Gerente") + "                    " +
        T("Aprovação"));
    auto& tituloCondicoes = Coloca<report::Label>(rodape, "lbCondicoes", 0, 9 * kLinha, kLargura);
    tituloCondicoes.SetText(T("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"));
    tituloCondicoes.Font().bold = true;
    tituloCondicoes.SetAlignment(report::HAlign::Center);
    auto& condicoes = Coloca<report::Memo>(rodape, "mmCondicoes", 0, 10 * kLinha, kLargura);
    condicoes.SetStretch(true);
    rodape.BeforePrint = [this, &rodape, &rotuloTotal, &aprovacao, &assinatura, &condicoes](
                             report::Band&, bool&) {
        const report::RowReader& linha = *rodape.Row();
        auto campo = [&linha](const char* nome) { return data::VarToStr(linha.Value(nome)); };
        const std::string moeda = campo("DESCRICAO_MOEDA");
        rotuloTotal.SetText(moeda == "DOLAR"     ? "Total USD:"
                            : moeda == "GUARANI" ? "Total GS:"
                                                 : "Total:");
        const std::string aprovador = campo("USUARIO_APROVACAO");
        aprovacao.SetVisible(!aprovador.empty());
        assinatura.SetVisible(aprovador.empty());
        aprovacao.SetText(T("Ordem de Compra Aprovada Eletronicamente por: ") + aprovador + "\n" +
                          T("Comprador(a):") + " " + campo("FANTASIA"));
        const double empresa = linha.Value("CODIGO_EMPRESA").ToDouble();
        const double ano = linha.Value("ANO_ORDEM_COMPRA").ToDouble();
        const double numero = linha.Value("NUMERO_ORDEM_COMPRA").ToDouble();
        auto texto = [](data::TQuery& q) { return q.FieldByName("TEXTO").AsString(); };
        std::string lista = Linhas(kCondicoesEspeciais, empresa, ano, numero, texto);
        if (lista.empty())
            lista = Linhas(kCondicoesGerais, empresa, ano, numero, texto);
        condicoes.SetText(lista);
    };
}

void DocumentoOrdemCompra::MontaRodapePagina(report::Band& pe) {
    pe.SetHeight(report::Mm(kLinha + 1));
    Coloca<report::Line>(pe, "lnRodape", 0, 0, kLargura, 0);
    Coloca<report::Label>(pe, "lbSistema", 0, 1, 70).SetText(T("ZEVRA - Sistemas Corporativos"));
    auto& pagina = Coloca<report::SystemValue>(pe, "svPagina", 80, 1, 40);
    pagina.SetKind(report::SystemKind::PageNumberOfCount);
    pagina.SetAlignment(report::HAlign::Center);
    Coloca<report::Label>(pe, "lbEmissaoPagina", 160, 1, 14).SetText(T("Emissão:"));
    auto& emissao = Coloca<report::SystemValue>(pe, "svEmissao", 172, 1, 25);
    emissao.SetKind(report::SystemKind::DateTime);
    emissao.SetAlignment(report::HAlign::Right);
}

}  // namespace orders
