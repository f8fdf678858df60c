// Positions are in millimetres of the portrait A4 page inside its 6.35 mm margins (197 mm
// wide). The group on CODIGO_FORNECEDOR carries the company, the supplier and the column
// headings above the items and the delivery place and the supply conditions below them; the
// detail prints one material with the boxes the supplier fills in, and its observation below.
#include "purchasing/quotation/cotacao_compra_proposta_relatorio.h"

#include "orders/textos_documento.h"
#include "purchasing/quotation/statements.h"
#include "report/band.h"
#include "report/pdf_device.h"
#include "report/placement.h"
#include "report/spreadsheet_device.h"
#include "report/units.h"
#include "rtl/string_list.h"
#include "rtl/strings.h"
#include "shell/zevra_logo.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

using report::HAlign;

// The distance between text lines. The tops in the tables below are typed out with it already
// added, such as 5.0, 9.2 and 13.4, so changing it means changing them too.
constexpr double kLinha = 4.2;
const report::Placement kColoca{report::Unit::Millimetres, kLinha};
// 210 mm of paper less two margins of 6.35 leaves 197.3, rounded down.
constexpr double kLargura = 197;
// The item line, and the observation below it (report units: inches).
constexpr double kDetalheSemObservacao = 0.3125;
// Added to the height above, an item with an observation takes 0.594 inch.
constexpr double kAlturaObservacao = 0.2815;

// A heading and the field printed beside it. The field starts where the heading's width ends:
// "Endereço:" at 45 with width 22 puts the value at 67, and its 130 reach the right edge at 197.
struct Rotulo {
    const char* texto;
    double esquerda;
    double topo;
    double largura;
    const char* campo;  // the value right of it
    double larguraCampo;
    const char* formato = "";
};

// clang-format off
constexpr Rotulo kEmpresa[] = {
    {"Endereço:",    45,  5.0, 22, "ENDERECO_EMPRESA",  130},
    {"Município:",   45,  9.2, 22, "MUNICIPIO_EMPRESA", 130},
    {"Fone/Fax:",    45, 13.4, 22, "FONE_FAX_EMPRESA",  130},
    {"CNPJ / I.E:",  45, 17.6, 22, "CNPJ_IE_EMPRESA",   130},
    {"e-mail:",      45, 21.8, 22, "E_MAIL_COMPRADOR",  130},
    {"Processo Compra:", 0, 28, 32, "NUMERO_PROCESSO",   60},
};

// Two blocks share these lines, so widths must not run into the next heading: the city ends at 98,
// before "Fone:" at 100, and the phone ends at 135, where "Fax:" begins.
constexpr Rotulo kFornecedor[] = {
    {"Fornecedor:",        0, 45.0, 22, "NOME_FORNECEDOR",   108},
    {"Endereço:",          0, 49.2, 22, "ENDERECO",          108},
    {"Cidade:",            0, 53.4, 22, "CIDADE",             76},
    {"Vendedor(a):",       0, 57.6, 22, "NOME_VENDEDOR",     108},
    {"CNPJ:",            135, 45.0, 25, "CGC",                37},
    {"Inscr. Estadual:", 135, 49.2, 25, "INSCRICAO_ESTADUAL", 37},
    {"Fone:",            100, 53.4, 10, "FONE",               25},
    {"Fax:",             135, 53.4, 25, "FAX",                37},
    {"Data Entrega:",    135, 57.6, 25, "DATA_ENTREGA",       37, "dd/mm/yyyy"},
};

// The item columns: headings of the printed layout (two lines), of the e-mail layout (one),
// the field shown (none: a box to fill in; "#": the running count).
struct Coluna {
    const char* titulo1;
    const char* titulo2;
    const char* tituloMail;
    const char* campo;
    double esquerda;
    double largura;
};

// The columns run edge to edge over the 197 mm, except for a gap of 1 mm after the quantity, which
// is right-aligned and would otherwise touch the unit. Widening one means moving all those to its
// right, and the total's box in the footer, which is placed by hand under the TOTAL column.
constexpr Coluna kColunas[] = {
    {"",       "SEQ",      "UND",      "#",                 0,  8},
    {"",       "PRODUTO",  "PRODUTO",  "NOME_PRODUTO",      8, 62},
    {"",       "QTDE",     "QTDE",     "QUANTIDADE_COMPRA",70, 15},
    {"",       "UND",      "  UND",    "UNIDADE_COMPRA",   86, 10},
    {"VALOR",  "UNITÁRIO", "UNITÁRIO", "",                 96, 20},
    {"",       "IMPOSTO",  "IMPOSTO",  "",                116, 15},
    {"VALOR",  "TOTAL",    "TOTAL",    "",                131, 20},
    {"",       "MARCA",    "MARCA",    "",                151, 16},
    {"PRAZO",  "ENTREGA",  "ENTREGA",  "",                167, 14},
    {"CÓDIGO", "INTERNO",  "INTERNO",  "CODIGO_MATERIAL", 181, 16},
};
// clang-format on

// The product reads from the left, the quantity from the right, the rest centred in its box.
HAlign Alinhamento(const Coluna& coluna) {
    // A std::string, so that the comparisons below look at the text and not at the pointers.
    const std::string campo = coluna.campo;
    return campo == "NOME_PRODUTO"        ? HAlign::Left
           : campo == "QUANTIDADE_COMPRA" ? HAlign::Right
                                          : HAlign::Center;
}

constexpr const char* kFreteConta =
    "Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar";

report::Label& Texto(report::Band& band, const std::string& texto, double esquerda, double topo,
                     double largura, bool negrito = false) {
    auto& rotulo = kColoca.Add<report::Label>(band, "", esquerda, topo, largura);
    rotulo.SetText(texto);
    rotulo.Font().bold = negrito;
    return rotulo;
}

report::DataText& Campo(report::Band& band, const std::string& campo, double esquerda, double topo,
                        double largura) {
    auto& valor = kColoca.Add<report::DataText>(band, "", esquerda, topo, largura);
    valor.SetField(campo);
    return valor;
}

// Only the heading is translated; the field name goes unchanged to the dataset.
void ColocaRotulos(report::Band& band, const Rotulo* rotulos, std::size_t quantos, int idioma) {
    for (std::size_t i = 0; i < quantos; ++i) {
        const Rotulo& r = rotulos[i];
        Texto(band, orders::TextoDocumento(r.texto, idioma), r.esquerda, r.topo, r.largura, true);
        Campo(band, r.campo, r.esquerda + r.largura, r.topo, r.larguraCampo)
            .SetDisplayFormat(r.formato);
    }
}

// A box the supplier writes in, or a line to write on.
void Caixa(report::Band& band, double esquerda, double topo, double largura, double altura) {
    kColoca.Add<report::Shape>(band, "", esquerda, topo, largura, altura).SetTransparent(true);
}
void Linha(report::Band& band, double esquerda, double topo, double largura) {
    kColoca.Add<report::Line>(band, "", esquerda, topo, largura, 0);
}

// The sentences are memos, not labels, so no heading of a spreadsheet column is taken from them.
void Frase(report::Band& band, const std::string& texto, double topo) {
    kColoca.Add<report::Memo>(band, "", 0, topo, kLargura).SetText(texto);
}

}  // namespace

// Fits the detail band to the observation of the current row. The same elements serve all the
// rows, so each call has to set visibility and height both ways, or a row would inherit them from
// the one before.
void AjustaObservacao(report::Band& detalhe, report::Label& rotulo, report::Memo& memo,
                      const std::string& observacao) {
    // Text made only of blanks counts as no observation.
    const bool tem = !rtl::Trim(observacao).empty();
    rotulo.SetVisible(tem);
    memo.SetVisible(tem);
    if (!tem) {
        detalhe.SetHeight(report::Inch(kDetalheSemObservacao));
        return;
    }
    // Back to the starting height and without lines before the new text goes in, so nothing of the
    // previous row remains.
    memo.SetHeight(report::Inch(kAlturaObservacao));
    memo.Clear();
    // Splits the text at its line breaks, so each line of the observation becomes a line of the
    // memo.
    rtl::TStringList linhas;
    linhas.SetText(observacao);
    for (int i = 0; i < linhas.Count(); ++i)
        memo.AddLine(linhas[i]);
    // The band ends where the memo ends: 0.3125 plus 0.2815 inch with the bounds that Monta sets.
    detalhe.SetHeight(memo.Bounds().y + memo.Bounds().height);
}

// The order counts: Monta hands linhas_ to the bands and translates with idioma_, so both must
// exist before it runs, and the images can be looked up only afterwards. Both layouts read the
// same query.
DocumentoProposta::DocumentoProposta()
    : proposta_(shell::NewQuery(sql::PropostaDoParticipante)), idioma_(orders::IdiomaDocumento()) {
    linhas_ = std::make_unique<report::DataSetRows>(*proposta_);
    Monta(ppReport1, true);
    Monta(ppReportMail, false);
    // The names must match the ones Monta gives the images; CarregaLogotipo uses these pointers
    // without testing them.
    ppImage1_ = dynamic_cast<report::Image*>(ppReport1.FindElement("ppImage1"));
    ppImage2_ = dynamic_cast<report::Image*>(ppReportMail.FindElement("ppImage2"));
}

DocumentoProposta::~DocumentoProposta() = default;

// Has to come before an export, as both reports print whatever this query holds. It is closed
// first so that the new parameter takes effect when it opens again.
void DocumentoProposta::Abre(double idCotacaoCompraFornecedor) {
    proposta_->Close();
    proposta_->ParamByName("ID_COTACAO_COMPRA_FORNECEDOR").SetAsFloat(idCotacaoCompraFornecedor);
    proposta_->Open();
}

// Also true before the first call of Abre, while the query is still closed.
bool DocumentoProposta::Vazio() const {
    return !proposta_->Active() || proposta_->IsEmpty();
}

// The exports use the e-mail layout, whose columns have a single heading line each, and not the
// printed one.
void DocumentoProposta::ExportaPdf(const std::string& caminho) {
    report::ExportPdf(ppReportMail, caminho);
}

void DocumentoProposta::ExportaPlanilha(const std::string& caminho) {
    report::ExportSpreadsheet(ppReportMail, caminho);
}

// Runs when either report starts printing and fills the images of both, so the logo is fetched
// once for each document object.
void DocumentoProposta::CarregaLogotipo() {
    if (logoLido_)
        return;
    // Set before the attempt, so a failed load is not tried again at the next printing.
    logoLido_ = true;
    try {
        if (const auto logo = shell::LogotipoEmpresa()) {
            ppImage1_->LoadFromBlob(logo->Bytes());
            ppImage2_->LoadFromBlob(logo->Bytes());
        }
    } catch (const std::exception&) {
        // A logo the picture loader refuses leaves the document without one.
    }
}

std::string DocumentoProposta::Traduz(const std::string& portugues) const {
    return orders::TextoDocumento(portugues, idioma_);
}

// Builds one of the two layouts. They differ only in the names of the logo and observation
// elements and in the column headings, so a change made here reaches both.
void DocumentoProposta::Monta(report::Report& relatorio, bool impresso) {
    relatorio.SetTitle("Proposta Cotação");
    relatorio.Page().SetPaper(report::PaperSize::A4);
    relatorio.Page().SetMargins(report::Mm(6.35));
    // The handler keeps a pointer to this object, which therefore must stay at the same address
    // while the reports exist.
    relatorio.BeforePrint = [this](report::Report&) { CarregaLogotipo(); };

    report::DataBand& detalhe = relatorio.Detail();
    // The band gets a plain pointer; linhas_ keeps the ownership and has to live as long as the
    // reports use it.
    detalhe.SetSource(linhas_.get());
    report::Group& fornecedor = detalhe.AddGroup("CODIGO_FORNECEDOR");
    // Each supplier starts on a page of its own, with page numbers counted from the beginning
    // again.
    fornecedor.SetStartNewPage(true);
    fornecedor.SetResetPageNumbers(true);

    // Company, process, request and supplier above the items.
    report::Band& cabecalho = fornecedor.Header();
    cabecalho.SetHeight(report::Mm(74));
    auto& logo = cabecalho.Add<report::Image>(impresso ? "ppImage1" : "ppImage2");
    logo.SetBounds(0, 0, report::Mm(40), report::Mm(24));
    logo.SetFit(report::ImageFit::Proportional);
    auto& empresa = Campo(cabecalho, "RAZAO_SOCIAL_EMPRESA", 45, 0, 152);
    empresa.Font().bold = true;
    empresa.Font().size = 10;
    ColocaRotulos(cabecalho, kEmpresa, std::size(kEmpresa), idioma_);
    Frase(cabecalho,
          Traduz("Solicitamos proposta para fornecimento de materiais abaixo relacionados."), 34);
    Frase(cabecalho, Traduz("Obs: Devolver sua proposta neste mesmo impresso."), 38.5);
    Linha(cabecalho, 0, 43.5, kLargura);
    ColocaRotulos(cabecalho, kFornecedor, std::size(kFornecedor), idioma_);
    Linha(cabecalho, 0, 62.5, kLargura);
    for (const Coluna& coluna : kColunas) {
        const HAlign alinhamento = Alinhamento(coluna);
        // The printed layout uses two heading lines, at 64 and 68 mm; the e-mail one has only the
        // lower, which leaves one heading for each spreadsheet column. The rule at 73 closes both.
        if (impresso) {
            Texto(cabecalho, Traduz(coluna.titulo1), coluna.esquerda, 64, coluna.largura, true)
                .SetAlignment(alinhamento);
            Texto(cabecalho, Traduz(coluna.titulo2), coluna.esquerda, 68, coluna.largura, true)
                .SetAlignment(alinhamento);
        } else {
            Texto(cabecalho, Traduz(coluna.tituloMail), coluna.esquerda, 68, coluna.largura, true)
                .SetAlignment(alinhamento);
        }
    }
    Linha(cabecalho, 0, 73, kLargura);

    // One material: its count, name, quantity and unit, the boxes and its code; the
    // observation below.
    detalhe.SetHeight(report::Inch(kDetalheSemObservacao));
    auto& seq =
        kColoca.Add<report::Memo>(detalhe, "", kColunas[0].esquerda, 1, kColunas[0].largura);
    seq.SetAlignment(HAlign::Center);
    for (const Coluna& coluna : kColunas) {
        // An empty name draws a box, "#" is left to the seq memo above, and the rest show their
        // field.
        const std::string campo = coluna.campo;
        if (campo.empty()) {
            // Half a millimetre is left free on each side, so adjacent boxes do not touch: the
            // unit price, at 96 with width 20, gets a box at 96.5 with width 19.
            Caixa(detalhe, coluna.esquerda + 0.5, 0.5, coluna.largura - 1, 6.5);
        } else if (campo != "#") {
            auto& valor =
                kColoca.Add<report::Memo>(detalhe, "", coluna.esquerda, 1, coluna.largura);
            valor.SetField(campo);
            // Only the product name may grow over more lines; the other columns keep to one.
            valor.SetStretch(campo == "NOME_PRODUTO");
            valor.SetAlignment(Alinhamento(coluna));
            if (campo == "QUANTIDADE_COMPRA")
                valor.SetDisplayFormat("#,0.####");
        }
    }
    // The band's height is in report units while Texto places in millimetres: 0.3125 inch is about
    // 7.94 mm. Converting it keeps the heading level with the memo, which is placed in report
    // units.
    const double topoObservacao =
        report::FromPoints(report::Inch(kDetalheSemObservacao), report::Unit::Millimetres);
    auto& rotuloObservacao = Texto(detalhe, Traduz("Observação:"), 8, topoObservacao, 20, true);
    auto& observacao = detalhe.Add<report::Memo>(impresso ? "ppMemo1" : "ppMemo3");
    // Starts at 28, where the 20 mm heading placed at 8 ends, and reaches the right edge at 197.
    observacao.SetBounds(report::Mm(28), report::Inch(kDetalheSemObservacao), report::Mm(169),
                         report::Inch(kAlturaObservacao));
    observacao.SetStretch(true);
    // The running count restarts with each supplier, in every pass.
    auto contagem = std::make_shared<int>(0);
    cabecalho.BeforePrint = [contagem](report::Band&, bool&) { *contagem = 0; };
    // The captured references point to the elements held by the band, not to locals of this
    // method, so they stay valid only while those elements remain in it.
    detalhe.BeforePrint = [this, contagem, &seq, &rotuloObservacao, &observacao](
                              report::Band& banda, bool&) {
        // Incremented before use, so the first item after a header is number 1.
        seq.SetText(std::to_string(++*contagem));
        AjustaObservacao(banda, rotuloObservacao, observacao,
                         proposta_->FieldByName("OBSERVACAO").AsString());
    };

    // The total, the delivery place, the process's description and what the supplier fills in.
    report::Band& rodape = fornecedor.Footer();
    // The boxes at the bottom end at 65 mm; anything added below them needs a taller band.
    rodape.SetHeight(report::Mm(66));
    Linha(rodape, 0, 0, kLargura);
    Texto(rodape, Traduz("Valor Total:"), 110, 1.5, 21, true).SetAlignment(report::HAlign::Right);
    // The same inset as the boxes of the items: the TOTAL column at 131 with width 20 gives 131.5
    // and 19, so the sum sits right below it.
    Caixa(rodape, 131.5, 0.5, 19, 6);
    Texto(rodape, Traduz("Local de Entrega:"), 0, 9, 30, true);
    // Three lines of the delivery place at 9, 13.2 and 17.4 mm, which end before "OBS:" at 23.
    Campo(rodape, "DESCRICAO_LOCAL", 30, 9, 167);
    Campo(rodape, "ENDERECO_ENTREGA", 30, 9 + kLinha, 167);
    Campo(rodape, "INSCRICAO_ENTREGA", 30, 9 + 2 * kLinha, 167);
    Texto(rodape, Traduz("OBS:"), 0, 23, 12, true);
    kColoca.Add<report::Memo>(rodape, "", 12, 23, 185).SetField("DESCRICAO_PROCESSO");
    Texto(rodape, Traduz("Condições de Fornecimentos:"), 0, 30, 60, true);
    Texto(rodape, Traduz("Pagamento:"), 0, 35, 22);
    // The writing line lies at the foot of its text line, from the end of the heading to 95, short
    // of the right-hand column at 100.
    Linha(rodape, 22, 35 + kLinha, 73);
    Texto(rodape, Traduz(kFreteConta), 100, 35, 97);
    Texto(rodape, Traduz("Entrega Local:"), 0, 40, 22);
    Linha(rodape, 22, 40 + kLinha, 73);
    Texto(rodape, Traduz("Prazo Entrega:"), 100, 40, 25);
    Linha(rodape, 125, 40 + kLinha, 72);
    Texto(rodape, Traduz("Frete:"), 0, 45, 22);
    Linha(rodape, 22, 45 + kLinha, 73);
    // Two equal boxes, from 0 to 97 and from 100 to 197, each with its heading inside.
    for (double esquerda : {0.0, 100.0}) {
        Caixa(rodape, esquerda, 51, 97, 14);
        Texto(rodape, Traduz("Local de Entrega:"), esquerda + 1, 52, 40);
    }

    report::Band& pe = relatorio.AddBand(report::BandKind::PageFooter, "bdRodapePagina");
    pe.SetHeight(report::Mm(kLinha + 1));
    Linha(pe, 0, 0, kLargura);
    Texto(pe, Traduz("ZEVRA - Sistemas Corporativos"), 0, 1, 70);
    auto& pagina = kColoca.Add<report::SystemValue>(pe, "", 80, 1, 40);
    pagina.SetKind(report::SystemKind::PageNumberOfCount);
    pagina.SetAlignment(report::HAlign::Center);
    Texto(pe, Traduz("Emissão:"), 150, 1, 15);
    auto& emissao = kColoca.Add<report::SystemValue>(pe, "", 165, 1, 32);
    emissao.SetKind(report::SystemKind::DateTime);
    // In this format "nn" stands for the minutes, since "mm" is already the month.
    emissao.SetFormat("dd/mm/yyyy h:nn");
    emissao.SetAlignment(report::HAlign::Right);
}

}  // namespace purchasing
