// Positions are in millimetres of the portrait A4 page inside its 6.35 mm margins (197 mm
// wide). The detail prints one approved item; the group on ORDEM_COMPRA carries the order's
// header and footer and starts each order on a new page with its own page numbers. The
// instalments, the item's requests and the supply conditions are stretching memos filled
// before their band prints, each from the row of its own order.
#include "purchasing/cotacao_compra_enviar_ordem_compra_relatorio.h"

#include "data/fields.h"
#include "report/band.h"
#include "report/elements.h"
#include "report/pdf_device.h"
#include "report/units.h"
#include "rtl/number_format.h"
#include "shell/clausula_in.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

constexpr double kLinha = 4.2;
constexpr double kLargura = 197;
constexpr const char* kMoeda = "#,0.00;-#,0.00";

// Item totals are truncated to cents before they are summed, as the order's stored totals.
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
    "       TRUNC(I.QUANTIDADE * I.VALOR_UNITARIO, 2)\n"
    "         + ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_ICMS, 0) / 100, 2)\n"
    "         + ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * NVL(I.PERCENTUAL_IPI, 0) / 100, 2)\n"
    "         + NVL(I.VALOR_ICMS_ST, 0) VALOR,\n"
    "       T.TOTAL_ITEM, T.TOTAL_ICMS, T.TOTAL_ST, NVL(O.IPI, 0) TOTAL_IPI, NVL(O.FRETE, 0) "
    "FRETE,\n"
    "       NVL(O.VALOR_DESCONTOS, 0) VALOR_DESCONTO, NVL(O.VALOR_ACRESCIMOS, 0) VALOR_ACRESCIMO,\n"
    "       T.TOTAL_ITEM + NVL(O.IPI, 0) + T.TOTAL_ST + NVL(O.FRETE, 0) - NVL(O.VALOR_DESCONTOS, "
    "0)\n"
    "         + NVL(O.VALOR_ACRESCIMOS, 0) + T.TOTAL_ICMS VALOR_TOTAL_ORDEM,\n"
    "       (SELECT MAX(FU.NOME) FROM ZEVRA_RH.FUNCIONARIO FU\n"
    "         WHERE TRIM(FU.USERNAME) = TRIM(O.USUARIO_CRIACAO)) FANTASIA,\n"
    "       (SELECT MAX(FU.NOME) FROM ZEVRA_RH.FUNCIONARIO FU, ZEVRA_MAT.APROVACAO_ORDEM_COMPRA "
    "AP\n"
    "         WHERE AP.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND AP.NUMERO_ORDEM_COMPRA = "
    "O.NUMERO_ORDEM_COMPRA\n"
    "           AND FU.CODIGO_FUNCIONARIO = AP.CODIGO_FUNCIONARIO\n"
    "           AND AP.ID_APROVACAO_ORDEM_COMPRA = (SELECT MAX(A2.ID_APROVACAO_ORDEM_COMPRA)\n"
    "                 FROM ZEVRA_MAT.APROVACAO_ORDEM_COMPRA A2\n"
    "                WHERE A2.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                  AND A2.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)) USUARIO_APROVACAO,\n"
    "       P.IMPRIME_PRAZO_PGTO_OC\n"
    "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZEVRA_MAT.ITEM_COMPRA I\n"
    "    ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
    "O.NUMERO_ORDEM_COMPRA\n"
    "  JOIN (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,\n"
    "               SUM(TRUNC(QUANTIDADE * VALOR_UNITARIO, 2)) TOTAL_ITEM,\n"
    "               SUM(QUANTIDADE * VALOR_UNITARIO * NVL(PERCENTUAL_ICMS, 0) / 100) TOTAL_ICMS,\n"
    "               SUM(ROUND(NVL(VALOR_ICMS_ST, 0), 2)) TOTAL_ST\n"
    "          FROM ZEVRA_MAT.ITEM_COMPRA WHERE APROVADO = 1\n"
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

// Instalments are reached through the order's process and supplier, because PAGAMENTO_COMPRA is
// joined on those keys and not on the order number. The query takes a single order with one issue
// date, so sorting by DIAS also sorts by due date, and the same row order suits both ways of
// printing the term.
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

// Needs only :EMPRESA. The conditions are listed when the company has at least one ALCADA row with
// IMPRIME = 1; otherwise the result is empty and the order prints without a list.
const char* const kCondicoesGerais =
    "SELECT DISTINCT SUBSTR(C.CODIGO_CONDICAO || ' - ' || C.DESCRICAO, 1, 255) TEXTO\n"
    "  FROM ZEVRA_MAT.CONDICOES_COMPRA C\n"
    " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ALCADA A WHERE A.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "                  AND A.IMPRIME = 1)\n"
    " ORDER BY 1";

const char* const kLogotipo =
    "SELECT LOGOTIPO FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA";

// A caption and the value to its right. Horizontal measures are in millimetres but topo counts
// rows of kLinha. The value starts where the caption ends: "Faturar para:" at 40 with width 22
// puts EMPRESA at 62, and its width of 80 takes it to 142, just short of the order number at 145.
struct Rotulo {
    const char* nome;
    const char* texto;
    double esquerda;
    double topo;
    double largura;
    const char* campo;  // the value beside it; empty: a title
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
    {"lbCnpj",       "CNPJ:",                 135,  6, 12, "FOR_CGC",            50},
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
    {"lbProcesso",   "Processo de Compra:",     0, 15, 30, "PROCESSO",           30},
    {"lbLocal",      "Local Entrega:",          0, 16, 30, "DESCRICAO_LOCAL",    70},
    {"lbEndEntrega", "Endereço Entrega:",     100, 16, 30, "ENDERECO_ENTREGA",   67},
    {"lbBairro",     "Bairro Entrega:",         0, 17, 30, "BAIRRO_ENTREGA",     70},
    {"lbMunEntrega", "Município Entrega:",    100, 17, 30, "CIDADE_ENTREGA",     67},
    {"lbUfEntrega",  "Estado Entrega:",         0, 18, 30, "UF_ENTREGA",         70},
    {"lbCepEntrega", "Cep Entrega:",          100, 18, 30, "CEP_ENTREGA",        67},
    {"lbObservacao", "Observação:",             0, 19, 30, "OBSERVACAO",        167},
};

// One item column, used twice by Monta: titulo for the heading in the group header and campo for
// the value in the detail. Both use the same left edge and width, so headings stay above their
// values. A non-empty formato also marks the column as numeric and right-aligns both.
struct Coluna {
    const char* titulo;
    const char* campo;  // empty: the running count
    double esquerda;
    double largura;
    const char* formato;
};

// The columns fill the page width exactly: the last one starts at 177 and is 20 wide, ending at
// 197. Apart from a 2 mm gap after QTDE they touch, so widening one means narrowing or moving the
// others. Unit prices keep five decimals, while the other amounts show two.
constexpr Coluna kItens[] = {
    {"SEQ.",           "",                  0,  8, ""},
    {"QTDE",           "QUANTIDADE",        8, 16, "#,0.00;-#,0.00"},
    {"UND",            "UNIDADE_MEDIDA",   26,  8, ""},
    {"COD. INTERNO",   "CODIGO_MATERIAL",  34, 20, ""},
    {"PRODUTO",        "MATERIAL",         54, 46, ""},
    {"MARCA",          "MARCA",           100, 17, ""},
    {"VALOR UNITÁRIO", "VALOR_UNITARIO",  117, 26, "#,0.00000;-#,0.00000"},
    {"IPI",            "PERCENTUAL_IPI",  143, 10, "#,0.00;-#,0.00"},
    {"ICMS",           "PERCENTUAL_ICMS", 153, 11, "#,0.00;-#,0.00"},
    {"ST",             "VALOR_ICMS_ST",   164, 13, "#,0.00;-#,0.00"},
    {"TOTAL",          "VALOR",           177, 20, "#,0.00;-#,0.00"},
};

// These seven rows are the parts of VALOR_TOTAL_ORDEM, which Monta places on row 7 below them.
// Only the discount is subtracted: 100 of items, 10 freight, 5 IPI, 18 ICMS, 2 ST, 3 discount and
// 1 surcharge give 133. A part added to the query's total needs a row here, or the printed figures
// no longer add up.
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

template <class T>
T& Coloca(report::Band& band, const std::string& nome, double esquerda, double topo, double largura,
          double altura = kLinha) {
    // Creates the element inside the band and hands back a reference to it. Monta's print handlers
    // keep such references, so an element they fill must stay in its band for as long as the
    // report can print.
    T& elemento = band.Add<T>(nome);
    elemento.SetBounds(report::Mm(esquerda), report::Mm(topo), report::Mm(largura),
                       report::Mm(altura));
    return elemento;
}

// Turns each table entry into a bold caption and a data-bound value named "db_" plus the field.
// With moeda set, the values also get the money format and right alignment, which the totals need
// and the header texts do not.
void ColocaRotulos(report::Band& band, const Rotulo* rotulos, std::size_t quantos, bool moeda) {
    for (std::size_t i = 0; i < quantos; ++i) {
        const Rotulo& r = rotulos[i];
        auto& rotulo = Coloca<report::Label>(band, r.nome, r.esquerda, r.topo * kLinha, r.largura);
        rotulo.SetText(r.texto);
        rotulo.Font().bold = true;
        auto& valor =
            Coloca<report::DataText>(band, std::string("db_") + r.campo, r.esquerda + r.largura,
                                     r.topo * kLinha, r.larguraCampo);
        valor.SetField(r.campo);
        if (moeda) {
            valor.SetDisplayFormat(kMoeda);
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
    // Runs the query once for the given keys and joins what linha returns for each row. Rows are
    // separated by a line break with none at the end, so "A" and "B" give "A\nB". No rows give an
    // empty string, which the callers test to drop a heading or to try another query.
    auto query = shell::NewQuery(sql);
    // Each statement uses only some of the three keys: kPagamento has no :EMPRESA and
    // kCondicoesGerais has neither :ANO nor :NUMERO. Looking the parameter up first lets one
    // function serve them all without binding a name the SQL lacks.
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

// Stores the orders to print under chave, one text per order. The text has to equal the query's
// ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA, so year 2024 and number 15 become "2024/15";
// another separator or padding would match nothing. Call it before building the
// DocumentoOrdemCompra, whose constructor already opens the query.
void ListaOrdens(int chave, const std::vector<ChaveOrdem>& ordens) {
    shell::LimpaClausulaIn(chave);
    for (const ChaveOrdem& ordem : ordens)
        shell::InsereClausulaIn(
            chave, data::Variant(rtl::FloatToStr(ordem.ano) + "/" + rtl::FloatToStr(ordem.numero)));
}

// A numero of 0 takes every approved order listed under chave that has approved items. Any other
// value narrows the result to that year and number, but the order must still be in the list, since
// both conditions apply together.
DocumentoOrdemCompra::DocumentoOrdemCompra(int chave, double ano, double numero)
    : relatorio_(shell::NewQuery(kRelatorio)) {
    relatorio_->ParamByName("CHAVE").SetAsInteger(chave);
    relatorio_->ParamByName("ANO").SetAsFloat(ano);
    relatorio_->ParamByName("NUMERO").SetAsFloat(numero);
    // The query must be open before Monta runs, because Monta tests for rows and reads the company
    // of the current one to fetch the logo.
    relatorio_->Open();
    linhas_ = std::make_unique<report::DataSetRows>(*relatorio_);
    Monta();
}

DocumentoOrdemCompra::~DocumentoOrdemCompra() = default;

bool DocumentoOrdemCompra::Vazio() const {
    return relatorio_->IsEmpty();
}

// Only "D" selects due dates. Any other value, including the empty text ImprimePrazoPagamento
// returns when there are no orders, selects the number of days. The header handler reads the flag
// while printing, so choose before exporting.
void DocumentoOrdemCompra::EscolhePrazoPagamento(const std::string& imprimePrazo) {
    porData_ = imprimePrazo == "D";
}

// Takes the setting from the first order's company. It moves the cursor of the same query that
// feeds the report, so it must not be called while the document is printing.
std::string DocumentoOrdemCompra::ImprimePrazoPagamento() const {
    relatorio_->First();
    return Vazio() ? std::string() : relatorio_->FieldByName("IMPRIME_PRAZO_PGTO_OC").AsString();
}

// The print handlers run from here, so the payment term and the AtualizarOrdemCompra callback have
// to be set by now.
void DocumentoOrdemCompra::ExportaPdf(const std::string& caminho) {
    report::ExportPdf(report_, caminho);
}

// Lays out the bands once and attaches the handlers that fill in the texts of each order at print
// time. Those handlers hold references to the query and to elements of report_, so both must
// outlive any printing.
void DocumentoOrdemCompra::Monta() {
    report_.SetTitle("Ordem de Compra");
    report_.Page().SetPaper(report::PaperSize::A4);
    report_.Page().SetMargins(report::Mm(6.35));
    report::RowSource& linhas = *linhas_;
    data::TQuery& dados = *relatorio_;
    // Reads the row the query stands on at the moment of the call, so the same helper yields
    // another order's keys as printing advances.
    auto valor = [&dados](const char* campo) { return dados.FieldByName(campo).AsFloat(); };

    // Header of each order: company, order, supplier, terms, delivery and the item titles.
    report::DataBand& detalhe = report_.Detail();
    detalhe.SetSource(&linhas);
    // The group value joins year and number, so equal numbers from different years stay apart. It
    // relies on the query sorting by year and number: if an order's items were not consecutive,
    // the order would be split into several groups.
    report::Group& ordem = detalhe.AddGroup("ORDEM_COMPRA");
    ordem.SetStartNewPage(true);
    ordem.SetResetPageNumbers(true);
    report::Band& cabecalho = ordem.Header();
    // 22 rows make 92.4 mm. The item titles take the last row, 21, and the rule below them sits
    // 0.5 mm above the band's bottom edge, so a new header row means raising this height and
    // moving both.
    cabecalho.SetHeight(report::Mm(22 * kLinha));
    auto& logo = Coloca<report::Image>(cabecalho, "imgLogo", 0, 0, 38, 4 * kLinha);
    logo.SetFit(report::ImageFit::Proportional);
    // The logo is loaded once, while the layout is built, from the company of the row the query
    // stands on after opening. Without orders there is no company to look up, and without a stored
    // logo the image is left unloaded.
    if (!Vazio()) {
        auto logotipo = shell::NewQuery(kLogotipo);
        logotipo->ParamByName("EMPRESA").SetAsFloat(valor("CODIGO_EMPRESA"));
        logotipo->Open();
        if (!logotipo->IsEmpty() && !logotipo->Fields()[0].IsNull())
            logo.LoadFromBlob(logotipo->Fields()[0].AsString());
    }
    ColocaRotulos(cabecalho, kCabecalho, std::size(kCabecalho), false);
    auto& cnpjEmpresa = Coloca<report::Memo>(cabecalho, "mmCnpjEmpresa", 40, 4 * kLinha, 100);
    auto& titulo = Coloca<report::Memo>(cabecalho, "mmOrdem", 145, 0, 52, kLinha);
    titulo.Font().bold = true;
    titulo.Font().size = 10;
    // The fractional rows place the rules in the gaps between text rows: 5.6 rows is 23.5 mm, just
    // above the supplier block that starts on row 6, and 11.6 does the same for the terms on row
    // 12.
    Coloca<report::Line>(cabecalho, "lnFornecedor", 0, 5.6 * kLinha, kLargura, 0);
    Coloca<report::Line>(cabecalho, "lnCondicoes", 0, 11.6 * kLinha, kLargura, 0);
    auto& condicao =
        Coloca<report::Memo>(cabecalho, "mmCondicaoPagamento", 0, 13 * kLinha, kLargura);
    condicao.SetStretch(true);
    auto& parcelas = Coloca<report::Memo>(cabecalho, "mmParcelas", 0, 14 * kLinha, 90);
    parcelas.SetStretch(true);
    for (const Coluna& coluna : kItens) {
        auto& rotulo = Coloca<report::Label>(cabecalho, std::string("lb") + coluna.titulo,
                                             coluna.esquerda, 21 * kLinha, coluna.largura);
        rotulo.SetText(coluna.titulo);
        rotulo.Font().bold = true;
        if (*coluna.formato != '\0')
            rotulo.SetAlignment(report::HAlign::Right);
    }
    Coloca<report::Line>(cabecalho, "lnItens", 0, 22 * kLinha - 0.5, kLargura, 0);
    // The running count of the items restarts with each order, in every pass.
    auto contagem = std::make_shared<int>(0);
    // contagem is shared with the detail's handler. Both hold a copy of the pointer, which keeps
    // the counter alive after Monta returns; a plain local captured by reference would be gone by
    // the time the report prints.
    cabecalho.BeforePrint = [this, &dados, valor, &cnpjEmpresa, &titulo, &condicao, &parcelas,
                             contagem](report::Band&, bool&) {
        *contagem = 0;
        cnpjEmpresa.SetText("CNPJ / I.E.: " + dados.FieldByName("EMP_CNPJ").AsString() + " / " +
                            dados.FieldByName("EMP_IE").AsString());
        titulo.SetText("Ordem de Compra Nº " + dados.FieldByName("ORDEM_COMPRA").AsString());
        condicao.SetText("Condições de Pagamento: " +
                         dados.FieldByName("CONDICAO_PAGAMENTO").AsString());
        const bool porData = porData_;
        std::string tabela =
            std::string(porData ? "Data Vencimento" : "Dias Vencimento") + "     Valor Parcela";
        // The company is passed as 0 because kPagamento has no such parameter and Linhas skips it.
        // Each instalment becomes one line, the term and then the amount: 30 days for 1500 starts
        // with "30" and ends with the value in two decimals.
        const std::string linhas =
            Linhas(kPagamento, 0, valor("ANO_ORDEM_COMPRA"), valor("NUMERO_ORDEM_COMPRA"),
                   [porData](data::TQuery& q) {
                       return (porData ? q.FieldByName("DATA_VENCIMENTO").AsString()
                                       : q.FieldByName("DIAS").AsString()) +
                              "     " + Texto(q.FieldByName("VALOR_PARCELA").AsFloat(), kMoeda);
                   });
        // The column titles are added only when there are instalments. The text is assigned even
        // when empty, because the memo is reused and would otherwise still show the previous
        // order's table.
        parcelas.SetText(linhas.empty() ? std::string() : tabela + "\n" + linhas);
    };
    // Passes the year and number of the order whose header has just printed. It runs each time a
    // header prints, so printing the document again reports the same orders again. The callback is
    // optional and is tested before the call.
    cabecalho.AfterPrint = [this, valor](report::Band&) {
        if (AtualizarOrdemCompra)
            AtualizarOrdemCompra(valor("ANO_ORDEM_COMPRA"), valor("NUMERO_ORDEM_COMPRA"));
    };

    // One line per item.
    detalhe.SetHeight(report::Mm(kLinha + 0.6));
    // The sequence number has no field behind it, so it is placed by hand at the position of the
    // SEQ. column and the loop below skips that entry. Moving the column in kItens means moving it
    // here too.
    auto& seq = Coloca<report::Memo>(detalhe, "mmSeq", 0, 0, 8);
    for (const Coluna& coluna : kItens) {
        if (*coluna.campo == '\0')
            continue;
        auto& texto = Coloca<report::Memo>(detalhe, std::string("db") + coluna.campo,
                                           coluna.esquerda, 0, coluna.largura);
        texto.SetField(coluna.campo);
        texto.SetDisplayFormat(coluna.formato);
        // Only the product name is allowed to grow downwards, since long names do not fit in its
        // 46 mm; the other columns bound here keep to one row.
        texto.SetStretch(std::string(coluna.campo) == "MATERIAL");
        if (*coluna.formato != '\0')
            texto.SetAlignment(report::HAlign::Right);
    }
    // The count is raised before it is shown, so the first item is 1. The header sets it back to
    // 0, so orders of three and two items number 1, 2, 3 and then 1, 2.
    detalhe.BeforePrint = [contagem, &seq](report::Band&, bool&) {
        seq.SetText(std::to_string(++*contagem));
    };

    // Footer of each order: totals, approval and the supply conditions of this order.
    report::Band& rodape = ordem.Footer();
    rodape.SetHeight(report::Mm(16 * kLinha));
    Coloca<report::Line>(rodape, "lnTotais", 0, 0, kLargura, 0);
    ColocaRotulos(rodape, kTotais, std::size(kTotais), true);
    // Built apart from kTotais because its caption depends on the order's currency and is set when
    // the footer prints.
    auto& rotuloTotal = Coloca<report::Label>(rodape, "lbTotal", 145, 7 * kLinha, 22);
    rotuloTotal.Font().bold = true;
    auto& total = Coloca<report::DataText>(rodape, "dbValorTotalOrdem", 167, 7 * kLinha, 30);
    total.SetField("VALOR_TOTAL_ORDEM");
    total.SetDisplayFormat(kMoeda);
    total.SetAlignment(report::HAlign::Right);
    total.Font().bold = true;
    // The approval text and the signature lines are alternatives: the footer handler shows one and
    // hides the other, depending on whether an approver was found.
    auto& aprovacao = Coloca<report::Memo>(rodape, "mmAprovacao", 0, 0.5 * kLinha, 140, 2 * kLinha);
    auto& assinatura = Coloca<report::Memo>(rodape, "mmAssinatura", 0, 3 * kLinha, 140, 3 * kLinha);
    assinatura.SetText(
        "       /       /                    ____________________      ____________________\n"
        "           Data                              Gerente                    Aprovação");
    auto& tituloCondicoes = Coloca<report::Label>(rodape, "lbCondicoes", 0, 9 * kLinha, kLargura);
    tituloCondicoes.SetText("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO");
    tituloCondicoes.Font().bold = true;
    tituloCondicoes.SetAlignment(report::HAlign::Center);
    auto& condicoes = Coloca<report::Memo>(rodape, "mmCondicoes", 0, 10 * kLinha, kLargura);
    condicoes.SetStretch(true);
    // Takes its values from the band's own row and not from the query. The end of a group is
    // noticed once the next order's row has been reached, so reading dados here could print the
    // next order's approver, currency and conditions under this one.
    rodape.BeforePrint = [&rodape, &rotuloTotal, &aprovacao, &assinatura, &condicoes](report::Band&,
                                                                                      bool&) {
        const report::RowReader& linha = *rodape.Row();
        auto campo = [&linha](const char* nome) { return data::VarToStr(linha.Value(nome)); };
        const std::string moeda = campo("DESCRICAO_MOEDA");
        // The comparison is exact on DESCRICAO_MOEDA, so any other spelling or currency falls back
        // to the plain "Total:".
        rotuloTotal.SetText(moeda == "DOLAR"     ? "Total USD:"
                            : moeda == "GUARANI" ? "Total GS:"
                                                 : "Total:");
        // The query takes the approver from the order's approval with the highest
        // ID_APROVACAO_ORDEM_COMPRA. An empty name means no such employee was found, and the order
        // then prints lines to be signed by hand. Visibility is set both ways for each order, as
        // the previous one may have differed.
        const std::string aprovador = campo("USUARIO_APROVACAO");
        aprovacao.SetVisible(!aprovador.empty());
        assinatura.SetVisible(aprovador.empty());
        aprovacao.SetText("Ordem de Compra Aprovada Eletronicamente por: " + aprovador +
                          "\nComprador(a): " + campo("FANTASIA"));
        const double empresa = linha.Value("CODIGO_EMPRESA").ToDouble();
        const double ano = linha.Value("ANO_ORDEM_COMPRA").ToDouble();
        const double numero = linha.Value("NUMERO_ORDEM_COMPRA").ToDouble();
        auto texto = [](data::TQuery& q) { return q.FieldByName("TEXTO").AsString(); };
        // The general conditions are read only when the special ones give no line, so the two
        // lists are not mixed. If both are empty the memo is cleared, while the heading above it
        // still prints.
        std::string lista = Linhas(kCondicoesEspeciais, empresa, ano, numero, texto);
        if (lista.empty())
            lista = Linhas(kCondicoesGerais, empresa, ano, numero, texto);
        condicoes.SetText(lista);
    };

    report::Band& pe = report_.AddBand(report::BandKind::PageFooter, "bdRodapePagina");
    // The extra millimetre leaves room for the rule: the texts start 1 mm down and are 4.2 mm
    // high, which fills the 5.2 mm exactly.
    pe.SetHeight(report::Mm(kLinha + 1));
    Coloca<report::Line>(pe, "lnRodape", 0, 0, kLargura, 0);
    Coloca<report::Label>(pe, "lbSistema", 0, 1, 70).SetText("ZEVRA - Sistemas Corporativos");
    auto& pagina = Coloca<report::SystemValue>(pe, "svPagina", 80, 1, 40);
    pagina.SetKind(report::SystemKind::PageNumberOfCount);
    pagina.SetAlignment(report::HAlign::Center);
    Coloca<report::Label>(pe, "lbEmissaoPagina", 150, 1, 15).SetText("Emissão:");
    // Despite sharing its caption with the header's DATA_EMISSAO, this is the system's date and
    // time, not the order's issue date.
    auto& emissao = Coloca<report::SystemValue>(pe, "svEmissao", 165, 1, 32);
    emissao.SetKind(report::SystemKind::DateTime);
    emissao.SetAlignment(report::HAlign::Right);
}

}  // namespace purchasing
