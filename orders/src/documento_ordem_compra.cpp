// Positions are in millimetres of the portrait A4 page inside its 6.35 mm margins (197 mm
// wide). The detail prints one approved item; the group on ORDEM_COMPRA carries the order's
// header and footer and starts each order on a new page with its own page numbers. The
// instalments and the supply conditions are stretching memos filled before their band prints,
// each from the row of its own order; the item's requests are a sub-detail under each item,
// read again before each item line. A second group on the same order repeats the item titles
// on every page the order takes. The profile moves or leaves out parts; every part that stays
// keeps its place, so the two roads' documents read alike.
#include "orders/documento_ordem_compra.h"

#include <algorithm>
#include <span>
#include <utility>

#include "data/fields.h"
#include "orders/statements.h"
#include "orders/textos_documento.h"
#include "report/band.h"
#include "report/elements.h"
#include "report/pdf_device.h"
#include "report/placement.h"
#include "report/units.h"
#include "rtl/number_format.h"
#include "shell/clausula_in.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace orders {

namespace {

constexpr double kLinha = 4.2;
const report::Placement kColoca{report::Unit::Millimetres, kLinha};
constexpr double kLargura = 197;
constexpr const char* kMoeda = "#,0.00;-#,0.00";

// One label and the value to its right. The top is counted in lines of kLinha, the other measures
// in millimetres. The value starts where the label ends: lbEmissao starts at 145 and is 14 wide,
// so its value starts at 159 and, 38 wide, ends at 197, the right edge of the page.
struct Rotulo {
    const char* nome;
    const char* texto;
    double esquerda;
    double topo;
    double largura;
    const char* campo;  // the value beside it; null: set while printing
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
    {"lbIe",         "I.E.:",                 135,  7, 12, nullptr,              50},
    {"lbCidade",     "Cidade:",                 0,  8, 24, "FOR_CIDADE",         60},
    {"lbCep",        "Cep:",                  135,  8, 12, "FOR_CEP",            50},
    {"lbVendedor",   "Vendedor(a):",            0,  9, 24, "NOME_VENDEDOR",      60},
    {"lbFone",       "Fone:",                  90,  9, 12, "FOR_FONE",           33},
    {"lbFax",        "Fax:",                  135,  9, 12, "FOR_FAX",            50},
    {"lbEmail",      "E-Mail:",                 0, 10, 24, "E_MAIL_FORNECEDOR", 110},
    {"lbMoeda",      "Moeda:",                145, 12, 14, "DESCRICAO_MOEDA",    38},
};
// Under the header, or in the delivery block beside the carrier.
constexpr Rotulo kFreteCabecalho = {"lbFrete", "Frete:", 0, 12, 24, "TIPO_FRETE", 30};
constexpr Rotulo kFreteEntrega = {"lbFrete", "Frete:", 0, 4.4, 30, "TIPO_FRETE", 25};
// Fits beside the freight, which ends at 55 (30 for the label and 25 for the value), and runs from
// 58 to the right edge: 58 + 27 + 112 = 197.
constexpr Rotulo kTransportadora =
    {"lbTransportadora", "Transportadora:", 58, 4.4, 27, "TRANSPORTADORA", 112};
// Starts at the same place as kFreteEntrega, so a profile is expected to show either the freight
// with the carrier or this observation in the delivery block.
constexpr Rotulo kObservacaoCabecalho =
    {"lbObservacao", "Observação:", 0, 4.4, 30, "OBSERVACAO", 167};
// Below the terms, however many lines they take.
constexpr Rotulo kEntrega[] = {
    {"lbProcesso",   "Processo de Compra:",     0,  0.4, 30, "PROCESSO",           30},
    {"lbLocal",      "Local Entrega:",          0,  1.4, 30, "DESCRICAO_LOCAL",    70},
    {"lbEndEntrega", "Endereço Entrega:",     100,  1.4, 32, "ENDERECO_ENTREGA",   65},
    {"lbBairro",     "Bairro Entrega:",         0,  2.4, 30, "BAIRRO_ENTREGA",     70},
    {"lbMunEntrega", "Município Entrega:",    100,  2.4, 32, "CIDADE_ENTREGA",     65},
    {"lbUfEntrega",  "Estado Entrega:",         0,  3.4, 30, "UF_ENTREGA",         70},
    {"lbCepEntrega", "Cep Entrega:",          100,  3.4, 32, "CEP_ENTREGA",        65},
};
// Hidden in Spanish, with their values.
constexpr std::pair<const char*, const char*> kSoPortugues[] = {{"lbIe", "mmIeFornecedor"},
                                                                {"lbCep", "db_FOR_CEP"}};

// A column of the item table, used both for its title and for its value so that the two stay
// aligned. A format that is not empty marks a numeric column, and both title and value are then
// aligned right.
struct Coluna {
    const char* titulo;
    const char* campo;  // empty: the running count
    double esquerda;
    double largura;
    std::string formato;
};

// The last columns touch without a gap: 143 + 10 = 153, 153 + 11 = 164, 164 + 13 = 177, 177 + 20 =
// 197. A wider column must take its width from another one. VALOR_UNITARIO has no format here
// because ColunasItens fills it from the profile.
const Coluna kItens[] = {
    {"SEQ.",           "",                  0,  7, ""},
    {"QTDE",           "QUANTIDADE",        7, 15, kMoeda},
    {"UND",            "UNIDADE_MEDIDA",   24,  7, ""},
    {"COD. INTERNO",   "CODIGO_MATERIAL",  31, 23, ""},
    {"PRODUTO",        "MATERIAL",         54, 46, ""},
    {"MARCA",          "MARCA",           100, 17, ""},
    {"VALOR UNITÁRIO", "VALOR_UNITARIO",  117, 26, ""},
    {"IPI",            "PERCENTUAL_IPI",  143, 10, kMoeda},
    {"ICMS",           "PERCENTUAL_ICMS", 153, 11, kMoeda},
    {"ST",             "VALOR_ICMS_ST",   164, 13, kMoeda},
    {"TOTAL",          "VALOR",           177, 20, kMoeda},
};

// The lines of one request under its item; the commitment's label is set by the chart of
// accounts, and the electronic approval shows only when there is one.
constexpr Rotulo kSolicitacaoLinhas[] = {
    {"lbSolicitacao",  "Solicitação:",                   8, 0, 20, "SOLICITACAO",              30},
    {"lbQuantidade",   "Quantidade:",                   60, 0, 20, "QUANTIDADE",               25},
    {"lbObjeto",       "Obj. Custo:",                  107, 0, 18, "OBJETO",                   72},
    {"lbEmpenho",      "Empenho:",                       8, 1, 20, "EMPENHO",                  79},
    {"lbSolicitante",  "Solicitante:",                 107, 1, 18, "NOME_SOLICITANTE",         72},
};
// Takes the third line of the request's band, which is only two lines high by default;
// MontaSolicitacoes makes it higher when there is an approver to show.
constexpr Rotulo kAprovadorSolicitacao =
    {"lbAprovadoPor",  "Aprovado Eletronicamente por:",  8, 2, 45, "APROV_ELETRONICAMENTE_POR", 80};

// One a line, from the top of the footer; the ICMS row only where the document counts it.
constexpr Rotulo kTotais[] = {
    {"lbSubTotal",   "Sub Total:",   145, 0, 22, "TOTAL_ITEM",        30},
    {"lbFreteTot",   "Frete:",       145, 0, 22, "FRETE",             30},
    {"lbIpi",        "IPI:",         145, 0, 22, "TOTAL_IPI",         30},
    {"lbIcms",       "ICMS:",        145, 0, 22, "TOTAL_ICMS",        30},
    {"lbSt",         "ST:",          145, 0, 22, "TOTAL_ST",          30},
    {"lbDescontos",  "Descontos:",   145, 0, 22, "VALOR_DESCONTO",    30},
    {"lbAcrescimos", "Acréscimos:",  145, 0, 22, "VALOR_ACRESCIMO",   30},
};
// clang-format on

constexpr double kPaisSemSolicitacoes = 5860;
constexpr const char* kColunaIcms = "PERCENTUAL_ICMS";

// The band, that many lines high.
report::Band& Faixa(report::Band& faixa, double linhas) {
    faixa.SetHeight(report::Mm(linhas * kLinha));
    return faixa;
}

// The name given here is the key by which later code finds the label with Find, to hide it or
// change its text.
report::Label& ColocaRotulo(report::Band& band, const Rotulo& r, int idioma) {
    auto& rotulo = kColoca.Add<report::Label>(band, r.nome, r.esquerda, r.topo * kLinha, r.largura);
    rotulo.SetText(TextoDocumento(r.texto, idioma));
    rotulo.Font().bold = true;
    return rotulo;
}

// Each label with its field's value beside it.
void ColocaRotulos(report::Band& band, std::span<const Rotulo> rotulos, int idioma,
                   const char* formato = "") {
    for (const Rotulo& r : rotulos) {
        ColocaRotulo(band, r, idioma);
        // A label without a field gets no value here; the caller places an element of its own
        // beside it, as MontaCabecalho does with mmIeFornecedor.
        if (r.campo == nullptr)
            continue;
        // The value is named "db_" plus its field, and kSoPortugues and MontaSolicitacoes look it
        // up by that name.
        auto& valor =
            kColoca.Add<report::DataText>(band, std::string("db_") + r.campo,
                                          r.esquerda + r.largura, r.topo * kLinha, r.larguraCampo);
        valor.SetField(r.campo);
        // A format also means an amount, so it is aligned right to let the decimals stand under
        // each other.
        if (*formato != '\0') {
            valor.SetDisplayFormat(formato);
            valor.SetAlignment(report::HAlign::Right);
        }
    }
}

// The item columns: without ICMS its column goes and the product's takes its width, the
// columns between them moving right.
std::vector<Coluna> ColunasItens(const PerfilDocumento& perfil) {
    // The result is used below without a test for not found, so kItens must keep a column on this
    // field.
    const auto icms = std::find_if(std::begin(kItens), std::end(kItens), [](const Coluna& c) {
        return std::string(c.campo) == kColunaIcms;
    });
    std::vector<Coluna> colunas;
    // Works on a copy of each column, leaving kItens as it is for the next profile. The original
    // field name is kept in campo, so the tests further down still match after VALOR has been
    // switched to its column without ICMS.
    for (Coluna coluna : kItens) {
        const std::string campo = coluna.campo;
        if (campo == "VALOR_UNITARIO")
            coluna.formato = perfil.formatoValorUnitario;
        // Without ICMS its 11 mm go to the product, which grows from 46 to 57, and the columns
        // between them move right by as much: brand from 100 to 111, unit value from 117 to 128,
        // IPI from 143 to 154, where it ends at 164, just before ST. The 54 in the test is the
        // product's left edge and must follow it if the table changes.
        if (!perfil.comIcms) {
            if (campo == kColunaIcms)
                continue;
            if (campo == "VALOR")
                coluna.campo = "VALOR_SEM_ICMS";
            if (campo == "MATERIAL")
                coluna.largura += icms->largura;
            else if (coluna.esquerda > 54 && coluna.esquerda < icms->esquerda)
                coluna.esquerda += icms->largura;
        }
        colunas.push_back(coluna);
    }
    return colunas;
}

std::string Texto(double valor, const char* formato) {
    return rtl::FormatFloat(formato, valor);
}

// The rows of a query with its bound values, one text per row.
template <class Linha>
std::string Linhas(const char* sql, std::initializer_list<std::pair<const char*, double>> valores,
                   Linha linha) {
    // Runs the statement anew at each call and joins what linha makes of each row with line
    // breaks, none after the last. Without rows the answer is an empty text, which the callers
    // take to mean that there is nothing to show.
    auto query = shell::NewQuery(sql);
    for (const auto& [nome, valor] : valores)
        query->ParamByName(nome).SetAsFloat(valor);
    query->Open();
    std::string texto;
    for (; !query->Eof(); query->Next())
        texto += (texto.empty() ? "" : "\n") + linha(*query);
    return texto;
}

std::string Campo(data::TQuery& q, const char* nome) {
    return q.FieldByName(nome).AsString();
}

}  // namespace

void ListaOrdens(int chave, const std::vector<ChaveOrdem>& ordens) {
    // The key is emptied first, otherwise the orders of an earlier list would be printed again
    // with these. Each order goes in as year, slash and number, such as "2024/15", the same form
    // in which the report's statement builds its ORDEM_COMPRA. An empty list leaves the key empty.
    shell::LimpaClausulaIn(chave);
    for (const ChaveOrdem& ordem : ordens)
        shell::InsereClausulaIn(
            chave, data::Variant(rtl::FloatToStr(ordem.ano) + "/" + rtl::FloatToStr(ordem.numero)));
}

DocumentoOrdemCompra::DocumentoOrdemCompra(int chave, double ano, double numero,
                                           const PerfilDocumento& perfil)
    : perfil_(perfil),
      relatorio_(shell::NewQuery(statements::RelatorioDaOrdem)),
      solicitacao_(shell::NewQuery(statements::SolicitacoesDoItem)),
      idioma_(IdiomaDocumento()) {
    // Binding comes before opening, and opening before Monta, because the layout already reads the
    // first row for the logo. A number of 0 asks for all the orders listed under the key.
    relatorio_->ParamByName("CHAVE").SetAsInteger(chave);
    relatorio_->ParamByName("ANO").SetAsFloat(ano);
    relatorio_->ParamByName("NUMERO").SetAsFloat(numero);
    relatorio_->Open();
    linhas_ = std::make_unique<report::DataSetRows>(*relatorio_);
    // The requests' query is only wrapped here, not opened: it has no item to ask for until the
    // detail band sets its parameters for each line.
    linhasSolicitacao_ = std::make_unique<report::DataSetRows>(*solicitacao_);
    Monta();
}

DocumentoOrdemCompra::~DocumentoOrdemCompra() = default;

bool DocumentoOrdemCompra::Vazio() const {
    return relatorio_->IsEmpty();
}

// The titles are read when an order's header prints, so they have to be chosen before the document
// is previewed or exported.
void DocumentoOrdemCompra::EscolheTitulosParcelas(const TitulosParcelas& titulos) {
    titulos_ = titulos;
}

TitulosParcelas DocumentoOrdemCompra::TitulosDaEmpresa() const {
    // Goes back to the first row, so the options are those of the first order's company wherever
    // the cursor stood. This is the same query that feeds the detail band, so the method must not
    // be called while the document is printing.
    relatorio_->First();
    // Without rows there is no company to ask, and the titles come back with an empty term option
    // instead of a read from an empty query.
    if (Vazio())
        return {.imprimePrazo = std::string()};
    return {Campo(*relatorio_, "IMPRIME_PRAZO_PGTO_OC"),
            relatorio_->FieldByName("FORMATO_CONDICAO_PAGAMENTO").AsFloat()};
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
    // Three groups break on the same field, and the order in which they are added sets the order
    // of their headers: the order's header, the delivery block, then the item titles. Only this
    // first one has a footer and starts the page, so an order gets one set of totals and one new
    // page.
    report::Group& ordem = detalhe.AddGroup("ORDEM_COMPRA");
    ordem.SetStartNewPage(true);
    ordem.SetResetPageNumbers(true);
    MontaCabecalho(ordem.Header());
    // The delivery block follows the terms, however many lines the instalments take.
    MontaEntrega(Faixa(detalhe.AddGroup("ORDEM_COMPRA").Header(), 5.7));
    // The item titles again on every page of a long order.
    report::Group& titulos = detalhe.AddGroup("ORDEM_COMPRA");
    titulos.SetReprintHeader(true);
    MontaTitulos(titulos.Header());
    MontaItens(detalhe);
    MontaRodape(ordem.Footer());
    MontaRodapePagina(report_.AddBand(report::BandKind::PageFooter, "bdRodapePagina"));
}

// The instalments' titles and rows: by payment form, by due date or by days.
std::string DocumentoOrdemCompra::Parcelas() const {
    data::TQuery& dados = *relatorio_;
    // Only the order's own instalments are shown by their payment form.
    const bool porForma = perfil_.parcelas == ParcelasDe::Ordem && titulos_.formatoCondicao == 1;
    const bool porData = titulos_.imprimePrazo == "D";
    // Payment form and due date both read DATA_VENCIMENTO; otherwise the days are shown. Traced:
    // the order's own instalments with format 1 are titled "Forma Pagamento", even when the term
    // option is "D"; a process's instalments with option "D" are titled "Data Vencimento"; any
    // other case prints DIAS under "Dias Vencimento".
    const char* campo = porForma || porData ? "DATA_VENCIMENTO" : "DIAS";
    const std::string tabela = porForma ? T("Forma Pagamento") + "     " + T("Valor")
                                        : T(porData ? "Data Vencimento" : "Dias Vencimento") +
                                              "     " + T("Valor Parcela");
    auto linha = [campo](data::TQuery& q) {
        return Campo(q, campo) + "     " + Texto(q.FieldByName("VALOR_PARCELA").AsFloat(), kMoeda);
    };
    const double ano = dados.FieldByName("ANO_ORDEM_COMPRA").AsFloat();
    const double numero = dados.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat();
    // The two sources need different parameters: only the order's own instalments take FORMATO,
    // which decides whether DATA_VENCIMENTO comes as a date or as text such as "A Vista" or "30
    // DIAS".
    const std::string linhas =
        perfil_.parcelas == ParcelasDe::Processo
            ? Linhas(statements::ParcelasDoProcesso, {{"ANO", ano}, {"NUMERO", numero}}, linha)
            : Linhas(statements::ParcelasDaOrdem,
                     {{"ANO", ano},
                      {"NUMERO", numero},
                      {"FORMATO", dados.FieldByName("FORMATO_CONDICAO_PAGAMENTO").AsFloat()}},
                     linha);
    // The title goes in only when there are rows, so an order without instalments does not show a
    // heading over nothing.
    return linhas.empty() ? std::string() : tabela + "\n" + linhas;
}

// The company, the order, the supplier and the terms with the instalments.
void DocumentoOrdemCompra::MontaCabecalho(report::Band& cabecalho) {
    data::TQuery& dados = *relatorio_;
    auto valor = [&dados](const char* campo) { return dados.FieldByName(campo).AsFloat(); };
    const bool espanhol = idioma_ == 2;
    cabecalho.SetHeight(report::Mm(14 * kLinha));
    auto& logo = kColoca.Add<report::Image>(cabecalho, "imgLogo", 0, 0, 38, 4 * kLinha);
    logo.SetFit(report::ImageFit::Proportional);
    // The logo is loaded once, while the layout is built, from the company of the first row. An
    // empty report has no such row, and a company without a stored logo leaves the image blank.
    if (!Vazio()) {
        auto logotipo = shell::NewQuery(statements::LogotipoDaEmpresa);
        logotipo->ParamByName("EMPRESA").SetAsFloat(valor("CODIGO_EMPRESA"));
        logotipo->Open();
        if (!logotipo->IsEmpty() && !logotipo->Fields()[0].IsNull())
            logo.LoadFromBlob(logotipo->Fields()[0].AsString());
    }
    ColocaRotulos(cabecalho, kCabecalho, idioma_);
    // MontaEntrega tests the same flag the other way round, so the freight is printed once, here
    // or beside the carrier.
    if (!perfil_.freteComTransportadora)
        ColocaRotulos(cabecalho, {&kFreteCabecalho, 1}, idioma_);
    // The profile only chooses the column: for a term of 30 days PREVISAO reads "30 Dia(s)"
    // followed by the date in brackets, PRAZO_DIAS just "30 Dia(s)".
    const Rotulo& prazo = {"lbPrazo", "Prazo de Entrega:",
                           60,        12,
                           30,        perfil_.prazoComData ? "PREVISAO" : "PRAZO_DIAS",
                           50};
    ColocaRotulos(cabecalho, {&prazo, 1}, idioma_);
    // Must be added before the loop below, which looks it up by name and uses the result without a
    // test. The same goes for each name in kSoPortugues.
    auto& ieFornecedor =
        kColoca.Add<report::Memo>(cabecalho, "mmIeFornecedor", 147, 7 * kLinha, 50);
    for (const auto& [rotulo, valorRotulo] : kSoPortugues) {
        cabecalho.Find(rotulo)->SetVisible(!espanhol);
        cabecalho.Find(valorRotulo)->SetVisible(!espanhol);
    }
    auto& cnpjEmpresa = kColoca.Add<report::Memo>(cabecalho, "mmCnpjEmpresa", 40, 4 * kLinha, 100);
    ColocaRotulo(cabecalho, {"lbCnpj", "CNPJ:", 135, 6, 12, nullptr, 0}, idioma_);
    auto& cnpjFornecedor =
        kColoca.Add<report::Memo>(cabecalho, "mmCnpjFornecedor", 147, 6 * kLinha, 50);
    auto& titulo = kColoca.Add<report::Memo>(cabecalho, "mmOrdem", 145, 0, 52, kLinha);
    titulo.Font().bold = true;
    titulo.Font().size = 10;
    kColoca.Add<report::Line>(cabecalho, "lnFornecedor", 0, 5.6 * kLinha, kLargura, 0);
    kColoca.Add<report::Line>(cabecalho, "lnCondicoes", 0, 11.6 * kLinha, kLargura, 0);
    // The payment terms and the instalments under them, as many lines as they take.
    auto& condicao =
        kColoca.Add<report::Memo>(cabecalho, "mmCondicaoPagamento", 0, 13 * kLinha, kLargura);
    condicao.SetStretch(true);
    // Read once for the whole document and copied into the handler, which runs long after this
    // method has returned.
    const std::string mascara = data::VarToStr(shell::ValorConfiguracao("MASCARA_CNPJ"));
    // Runs at print time, when the query stands on a row of the order being printed, so texts that
    // depend on the order are set here and not while building. The locals are captured by value
    // and the elements by reference, which holds as long as the band keeps them.
    cabecalho.BeforePrint = [this, &dados, espanhol, mascara, &cnpjEmpresa, &cnpjFornecedor,
                             &ieFornecedor, &titulo, &condicao](report::Band&, bool&) {
        // The running count of the items restarts with each order, in every pass.
        contagem_ = 0;
        auto campo = [&dados](const char* nome) { return Campo(dados, nome); };
        const std::string cnpj = AplicaMascara(mascara, campo("EMP_CNPJ"));
        const std::string ie = AplicaMascara(perfil_.mascaraInscricao, campo("EMP_IE"));
        // In Spanish only the company's tax number is shown; in Portuguese the state registration
        // follows it after a slash, each laid into its own mask.
        cnpjEmpresa.SetText(espanhol ? T("CNPJ / I.E.:") + " " + cnpj
                                     : "CNPJ / I.E.: " + cnpj + " / " + ie);
        cnpjFornecedor.SetText(AplicaMascara(mascara, campo("FOR_CGC")));
        ieFornecedor.SetText(
            AplicaMascara(perfil_.mascaraInscricao, campo("FOR_INSCRICAO_ESTADUAL")));
        titulo.SetText(T("Ordem de Compra Nº") + " " + campo("ORDEM_COMPRA"));
        const std::string termos = T("Condições de Pagamento:") + " " + campo("CONDICAO_PAGAMENTO");
        const std::string parcelas = Parcelas();
        // The instalments go on the lines under the terms; without any, the memo holds the terms
        // alone and no empty line follows.
        condicao.SetText(parcelas.empty() ? termos : termos + "\n" + parcelas);
    };
    // The order is reported as soon as its header has printed, before its items and totals.
    // Without a handler nothing happens, so a caller that must not mark orders leaves it unset.
    // The copied valor refers to the report's query, which the document owns, so it stays valid
    // after this method ends.
    cabecalho.AfterPrint = [this, valor](report::Band&) {
        if (AtualizarOrdemCompra)
            AtualizarOrdemCompra(valor("ANO_ORDEM_COMPRA"), valor("NUMERO_ORDEM_COMPRA"));
    };
}

// The process, the delivery place, and the freight with the carrier or the observation.
void DocumentoOrdemCompra::MontaEntrega(report::Band& entrega) {
    ColocaRotulos(entrega, kEntrega, idioma_);
    if (perfil_.freteComTransportadora) {
        ColocaRotulos(entrega, {&kFreteEntrega, 1}, idioma_);
        ColocaRotulos(entrega, {&kTransportadora, 1}, idioma_);
    }
    // This profile shows the observation here because its footer handler returns before it would
    // fill the footer's own observation memo.
    if (perfil_.rodape == RodapeOrdem::Aprovacao)
        ColocaRotulos(entrega, {&kObservacaoCabecalho, 1}, idioma_);
}

void DocumentoOrdemCompra::MontaTitulos(report::Band& titulos) {
    titulos.SetHeight(report::Mm(1.5 * kLinha));
    for (const Coluna& coluna : ColunasItens(perfil_)) {
        auto& rotulo = kColoca.Add<report::Label>(titulos, std::string("lb") + coluna.titulo,
                                                  coluna.esquerda, 0.3 * kLinha, coluna.largura);
        rotulo.SetText(T(coluna.titulo));
        rotulo.Font().bold = true;
        // The same test as for the values in MontaItens, so a numeric column's title ends at the
        // same edge as its amounts.
        if (!coluna.formato.empty())
            rotulo.SetAlignment(report::HAlign::Right);
    }
    kColoca.Add<report::Line>(titulos, "lnItens", 0, 1.5 * kLinha - 0.5, kLargura, 0);
}

// One line per item, and under it the requests behind it (none where the country goes
// without them).
void DocumentoOrdemCompra::MontaItens(report::DataBand& detalhe) {
    data::TQuery& dados = *relatorio_;
    detalhe.SetHeight(report::Mm(kLinha + 0.6));
    // The running count has no field, so it gets a memo of its own, and the loop passes over the
    // column whose field is empty.
    auto& seq = kColoca.Add<report::Memo>(detalhe, "mmSeq", 0, 0, 7);
    for (const Coluna& coluna : ColunasItens(perfil_)) {
        if (*coluna.campo == '\0')
            continue;
        auto& texto = kColoca.Add<report::Memo>(detalhe, std::string("db") + coluna.campo,
                                                coluna.esquerda, 0, coluna.largura);
        texto.SetField(coluna.campo);
        texto.SetDisplayFormat(coluna.formato);
        // Only the product's name may wrap and make the line higher; the other columns keep to one
        // line.
        texto.SetStretch(std::string(coluna.campo) == "MATERIAL");
        if (!coluna.formato.empty())
            texto.SetAlignment(report::HAlign::Right);
    }
    const bool comSolicitacoes =
        shell::ValorConfiguracao("CODIGO_PAIS_EMPRESA").ToDouble() != kPaisSemSolicitacoes;
    // Prepares each item line: it advances the count, which the order's header has set back to 0,
    // and makes the requests' query ready for the sub-detail that prints under the item.
    detalhe.BeforePrint = [this, &dados, &seq, comSolicitacoes](report::Band&, bool&) {
        seq.SetText(std::to_string(++contagem_));
        // Closed in both cases, so the previous item's requests cannot appear under this one.
        // Where the country goes without requests it is never opened again.
        solicitacao_->Close();
        if (!comSolicitacoes)
            return;
        solicitacao_->ParamByName("ANO_ORDEM_COMPRA")
            .SetAsFloat(dados.FieldByName("ANO_ORDEM_COMPRA").AsFloat());
        solicitacao_->ParamByName("NUMERO_ORDEM_COMPRA")
            .SetAsFloat(dados.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
        // The requests are found by order and material code, not by the item's own id. All three
        // parameters must be set before the query opens.
        solicitacao_->ParamByName("MATERIAL")
            .SetAsFloat(dados.FieldByName("CODIGO_MATERIAL").AsFloat());
        solicitacao_->Open();
    };
    MontaSolicitacoes(detalhe);
}

void DocumentoOrdemCompra::MontaSolicitacoes(report::DataBand& detalhe) {
    report::DataBand& solicitacao = detalhe.AddSubDetail("bdSolicitacao");
    // The band reads through the one wrapper made in the constructor, so it follows the query each
    // time an item line closes it and opens it again.
    solicitacao.SetSource(linhasSolicitacao_.get());
    Faixa(solicitacao, 2);
    ColocaRotulos(solicitacao, kSolicitacaoLinhas, idioma_);
    // The casts rely on ColocaRotulos having made a data text of this name and a label called
    // lbEmpenho. Renaming either row in kSolicitacaoLinhas without changing this code would leave
    // Find without a match.
    auto* quantidade = static_cast<report::DataText*>(solicitacao.Find("db_QUANTIDADE"));
    quantidade->SetDisplayFormat(kMoeda);
    const bool planoUnificado = shell::ValorConfiguracao("PLANO_CONTAS_UNIFICADO").ToDouble() == 1;
    static_cast<report::Label*>(solicitacao.Find("lbEmpenho"))
        ->SetText(T(planoUnificado ? "Conta Contábil:" : "Empenho:"));
    if (perfil_.aprovadorDaSolicitacao) {
        ColocaRotulos(solicitacao, {&kAprovadorSolicitacao, 1}, idioma_);
        // Set for each request in both directions, because the same band prints them all: with an
        // approver it is three lines high (12.6 mm), without one two (8.4 mm). If the height were
        // only ever raised, the requests after an approved one would keep an empty line.
        solicitacao.BeforePrint = [&solicitacao](report::Band& band, bool&) {
            const bool aprovado =
                !data::VarToStr(band.Row()->Value("APROV_ELETRONICAMENTE_POR")).empty();
            solicitacao.Find("lbAprovadoPor")->SetVisible(aprovado);
            solicitacao.Find("db_APROV_ELETRONICAMENTE_POR")->SetVisible(aprovado);
            solicitacao.SetHeight(report::Mm((aprovado ? 3 : 2) * kLinha));
        };
    }
    // The observation is a band of its own under the request, so it can grow with long text and be
    // left out whole when there is none.
    report::DataBand& observacao = solicitacao.AddSubDetail("bdObservacaoSolicitacao");
    observacao.SetHeight(report::Mm(kLinha));
    ColocaRotulo(observacao, {"lbObservacaoSolicitacao", "Observação:", 8, 0, 20, nullptr, 0},
                 idioma_);
    auto& texto = kColoca.Add<report::Memo>(observacao, "mmObservacaoSolicitacao", 28, 0, 169);
    texto.SetField("OBSERVACAO");
    texto.SetStretch(true);
    // A request whose observation is null prints no band at all, not even the label.
    observacao.BeforePrint = [](report::Band& band, bool& imprime) {
        imprime = !band.Row()->Value("OBSERVACAO").IsNull();
    };
}

// Totals, then beside them what the profile's footer shows: the approval or the signature
// lines with the supply conditions, or the conditions with the manager's box, else the
// electronic signature, each with the order's observation.
void DocumentoOrdemCompra::MontaRodape(report::Band& rodape) {
    rodape.SetHeight(report::Mm(16 * kLinha));
    kColoca.Add<report::Line>(rodape, "lnTotais", 0, 0, kLargura, 0);
    std::vector<Rotulo> totais;
    for (Rotulo total : kTotais) {
        if (!perfil_.comIcms && std::string(total.campo) == "TOTAL_ICMS")
            continue;
        total.topo = static_cast<double>(totais.size());
        totais.push_back(total);
    }
    ColocaRotulos(rodape, totais, idioma_, kMoeda);
    const double linhaTotal = static_cast<double>(totais.size());
    auto& rotuloTotal = kColoca.Add<report::Label>(rodape, "lbTotal", 145, linhaTotal * kLinha, 22);
    rotuloTotal.Font().bold = true;
    auto& total =
        kColoca.Add<report::DataText>(rodape, "dbValorTotalOrdem", 167, linhaTotal * kLinha, 30);
    // Has to follow the same flag as the ICMS row, so that the grand total agrees with the rows
    // printed above it.
    total.SetField(perfil_.comIcms ? "VALOR_TOTAL_ORDEM" : "VALOR_TOTAL_SEM_ICMS");
    total.SetDisplayFormat(kMoeda);
    total.SetAlignment(report::HAlign::Right);
    total.Font().bold = true;
    report::Memo* quantidade = nullptr;
    // The pointer stays null when the profile shows no total quantity, and the handler below tests
    // it before use.
    if (perfil_.totalQuantidade) {
        quantidade = &kColoca.Add<report::Memo>(rodape, "mmTotalQuantidade", 145,
                                                (linhaTotal + 1) * kLinha, 52);
        quantidade->SetAlignment(report::HAlign::Right);
    }
    auto& aprovacao =
        kColoca.Add<report::Memo>(rodape, "mmAprovacao", 0, 0.5 * kLinha, 140, 2 * kLinha);
    auto& assinatura =
        kColoca.Add<report::Memo>(rodape, "mmAssinatura", 0, 3 * kLinha, 140, 3 * kLinha);
    assinatura.SetText(
        "       /       /                    ____________________      "
        "____________________\n           " +
        T("Data") + "                              " + T("Gerente") + "                    " +
        T("Aprovação"));
    auto& observacao =
        kColoca.Add<report::Memo>(rodape, "mmObservacao", 0, 6.5 * kLinha, 140, 2 * kLinha);
    // Stays hidden until the handler finds an observation to put in it; in the approval footer
    // that never happens, since the delivery block shows it there.
    observacao.SetVisible(false);
    auto& tituloCondicoes =
        kColoca.Add<report::Label>(rodape, "lbCondicoes", 0, 9 * kLinha, kLargura);
    tituloCondicoes.SetText(T("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"));
    tituloCondicoes.Font().bold = true;
    tituloCondicoes.SetAlignment(report::HAlign::Center);
    auto& condicoes = kColoca.Add<report::Memo>(rodape, "mmCondicoes", 0, 10 * kLinha, kLargura);
    condicoes.SetStretch(true);
    rodape.BeforePrint = [this, &rodape, &rotuloTotal, quantidade, &aprovacao, &assinatura,
                          &observacao, &tituloCondicoes, &condicoes](report::Band&, bool&) {
        // The values come from the band's own row, not from relatorio_ as in the header, so the
        // totals, conditions and approver belong to the order this footer closes.
        const report::RowReader& linha = *rodape.Row();
        auto campo = [&linha](const char* nome) { return data::VarToStr(linha.Value(nome)); };
        const std::string moeda = campo("DESCRICAO_MOEDA");
        rotuloTotal.SetText(moeda == "DOLAR"     ? "Total USD:"
                            : moeda == "GUARANI" ? "Total GS:"
                                                 : "Total:");
        if (quantidade != nullptr) {
            const data::Variant soma = linha.Value("TOTAL_QUANTIDADE");
            // The sum is null when the order's items have different units. Items of 10 KG and 5 KG
            // show 15 KG; with KG and UN mixed the memo is hidden. Visibility is set for every
            // order, because the one before may have left it hidden.
            quantidade->SetVisible(!soma.IsNull());
            if (!soma.IsNull())
                quantidade->SetText(Texto(soma.ToDouble(), kMoeda) + " " + campo("UNIDADE_MEDIDA"));
        }
        const double empresa = linha.Value("CODIGO_EMPRESA").ToDouble();
        const double ano = linha.Value("ANO_ORDEM_COMPRA").ToDouble();
        const double numero = linha.Value("NUMERO_ORDEM_COMPRA").ToDouble();
        auto texto = [](data::TQuery& q) { return Campo(q, "TEXTO"); };
        std::string lista = Linhas(statements::CondicoesEspeciais,
                                   {{"EMPRESA", empresa}, {"ANO", ano}, {"NUMERO", numero}}, texto);
        // The general conditions are read only when the special ones give no line, so the two
        // lists are never mixed.
        if (lista.empty())
            lista = Linhas(statements::CondicoesGerais, {{"EMPRESA", empresa}}, texto);
        condicoes.SetText(lista);
        // The approval footer shows either the approver's name or, when there is none, the lines
        // for signing by hand. It returns early, so the choices below, which depend on the supply
        // conditions, do not apply to it.
        if (perfil_.rodape == RodapeOrdem::Aprovacao) {
            const std::string aprovador = campo("USUARIO_APROVACAO");
            aprovacao.SetVisible(!aprovador.empty());
            assinatura.SetVisible(aprovador.empty());
            aprovacao.SetText(T("Ordem de Compra Aprovada Eletronicamente por: ") + aprovador +
                              "\n" + T("Comprador(a):") + " " + campo("FANTASIA"));
            return;
        }
        // In the other footer the conditions decide: with some, their title, their text and the
        // signature lines show; without any, the electronic approval takes their place. Both
        // states are set each time, as the next order may differ.
        const bool comCondicoes = !lista.empty();
        tituloCondicoes.SetVisible(comCondicoes);
        condicoes.SetVisible(comCondicoes);
        assinatura.SetVisible(comCondicoes);
        aprovacao.SetVisible(!comCondicoes);
        aprovacao.SetText(T("Aprovado eletronicamente por:") + " " + campo("APROVADORES_WORKFLOW") +
                          "\n" + T("Comprador(a):") + " " + campo("FANTASIA"));
        const std::string obs =
            Linhas(statements::ObservacaoDaOrdem, {{"ANO", ano}, {"NUMERO", numero}},
                   [](data::TQuery& q) { return Campo(q, "OBSERVACAO"); });
        // No row gives an empty text, and the memo is then hidden so that the label does not stand
        // alone.
        observacao.SetVisible(!obs.empty());
        observacao.SetText(T("Observação:") + " " + obs);
    };
}

void DocumentoOrdemCompra::MontaRodapePagina(report::Band& pe) {
    pe.SetHeight(report::Mm(kLinha + 1));
    kColoca.Add<report::Line>(pe, "lnRodape", 0, 0, kLargura, 0);
    kColoca.Add<report::Label>(pe, "lbSistema", 0, 1, 70).SetText(T(perfil_.sistema));
    auto& pagina = kColoca.Add<report::SystemValue>(pe, "svPagina", 80, 1, 40);
    // The first group sets the page numbers back with each order, so in a print of several orders
    // each one is numbered from its own first page.
    pagina.SetKind(report::SystemKind::PageNumberOfCount);
    pagina.SetAlignment(report::HAlign::Center);
    if (perfil_.usuarioNoRodape)
        kColoca.Add<report::Label>(pe, "lbUsuario", 122, 1, 38)
            .SetText(T("Usuário") + " " + shell::UsuarioAtual());
    kColoca.Add<report::Label>(pe, "lbEmissaoPagina", 160, 1, 14).SetText(T(perfil_.rotuloEmissao));
    auto& emissao = kColoca.Add<report::SystemValue>(pe, "svEmissao", 172, 1, 25);
    emissao.SetKind(report::SystemKind::DateTime);
    emissao.SetAlignment(report::HAlign::Right);
}

}  // namespace orders
