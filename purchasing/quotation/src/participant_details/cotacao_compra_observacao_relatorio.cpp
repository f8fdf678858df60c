// Positions are in millimetres of the portrait A4 page inside its 10 mm margins (190 mm wide).
// One detail band over the sections: the history's columns print in section 1, the text of
// an observation across the page in sections 2 and 3.
#include "purchasing/quotation/cotacao_compra_observacao_relatorio.h"

#include <vector>

#include "framework/preview.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/statements.h"
#include "report/band.h"
#include "report/columns.h"
#include "report/dataset_rows.h"
#include "report/units.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

// Height of one text line, from which the bands are sized: 7 mm for the title, 5 mm for a detail
// row and 12 mm for a section header.
constexpr double kLinha = 5;
constexpr report::Placement kColoca{report::Unit::Millimetres, kLinha};

// Indexed by QUEBRA minus 1, so the order here has to follow the section numbers.
const char* const kSecoes[] = {"Histórico Alterações Materiais", "Observações Proposta",
                               "Observações Fornecedor"};

// Every column takes as many lines as its text needs.
constexpr report::HAlign kEsquerda = report::HAlign::Left;
// clang-format off
constexpr report::Column kColunas[] = {
    {"Material",       "NOME_MATERIAL",   0, 36, "",                 kEsquerda, nullptr, true},
    {"Data",           "DATA_ALTERACAO", 36, 26, "dd/mm/yyyy hh:nn", kEsquerda, nullptr, true},
    {"Usuário",        "USUARIO",        62, 18, "",                 kEsquerda, nullptr, true},
    {"Campo",          "NOME_CAMPO",     80, 28, "",                 kEsquerda, nullptr, true},
    {"Valor Anterior", "VALOR_ANTERIOR",108, 20, "",                 kEsquerda, nullptr, true},
    {"Valor Novo",     "VALOR_ATUAL",   128, 18, "",                 kEsquerda, nullptr, true},
    {"Observações",    "OBSERVACAO",    146, 44, "",                 kEsquerda, nullptr, true},
};
// clang-format on

int Secao(const report::RowSource& linhas) {
    // One field drives both the group break and the choice of layout for each row.
    return linhas.Value("QUEBRA").ToInteger();
}

}  // namespace

// Returns the query already open and owned by the caller, who must keep it alive while a row
// source reads from it.
std::unique_ptr<data::TQuery> AbreRelatorioObservacao(double idCotacaoCompraFornecedor) {
    std::unique_ptr<data::TQuery> linhas = shell::NewQuery(sql::RelatorioDeObservacoes);
    linhas->ParamByName("ID_COTACAO_COMPRA_FORNECEDOR").SetAsFloat(idCotacaoCompraFornecedor);
    linhas->Open();
    return linhas;
}

// The value is taken by position, so the process has to stay the first column of the statement. An
// unknown participant gives an empty string, and the title then ends after "Processo".
std::string ProcessoCompra(double idCotacaoCompraFornecedor) {
    std::unique_ptr<data::TQuery> processo = shell::NewQuery(sql::ProcessoDoParticipante);
    processo->ParamByName("ID").SetAsFloat(idCotacaoCompraFornecedor);
    processo->Open();
    return processo->IsEmpty() ? std::string() : processo->Fields()[0].AsString();
}

// Only builds the layout; the rows are read later, when the report runs. The callbacks hold a
// reference to linhas, so it must outlive that run.
void MontaRelatorioObservacao(framework::TF_Relatorio_Default& relatorio, report::RowSource& linhas,
                              const std::string& processo, const std::string& fornecedor) {
    report::Report& report = relatorio.Report;
    relatorio.SetTitle("Observações e Histórico do Processo " + processo);
    relatorio.CarregaLogotipo();
    // This listing's footer names the page as the purchase documents do.
    relatorio.QRLabel6->SetText("Pag.:");

    report::Band& cabecalho = report.AddBand(report::BandKind::Title, "BandaFornecedor");
    cabecalho.SetHeight(report::Mm(kLinha + 2));
    kColoca.Caption(cabecalho, "LB_Fornecedor", 0, 0, 190, "Fornecedor: " + fornecedor);

    report::DataBand& detalhe = report.Detail();
    detalhe.SetSource(&linhas);
    detalhe.SetHeight(report::Mm(kLinha));
    const std::vector<report::DataText*> historico =
        report::PlaceFields(kColoca, detalhe, kColunas, 0, "DT_");
    // Lies over the history's columns, from 0 to 190 mm, the same width they fill (the last starts
    // at 146 and takes 44). Only one of the two layouts may be visible on a row.
    auto& texto = kColoca.Paragraph(detalhe, "DT_TEXTO", "OBSERVACAO", 0, 0, 190);
    // The vector is captured by copy because the local one is gone when the band prints; the
    // elements it points to belong to the report.
    detalhe.BeforePrint = [&linhas, historico, &texto](report::Band&, bool&) {
        // A row with QUEBRA 1 shows the columns and hides the paragraph; 2 or 3 does the reverse.
        const bool primeira = Secao(linhas) == 1;
        for (report::DataText* elemento : historico)
            elemento->SetVisible(primeira);
        texto.SetVisible(!primeira);
    };

    // A header prints when QUEBRA changes from one row to the next, so the rows must arrive
    // ordered by it, or a section would be announced more than once.
    report::Group& secao = detalhe.AddGroup("QUEBRA");
    report::Band& cabecalhoSecao = secao.Header();
    // The caption takes the first 5 mm and the headings start at 6, ending at 11 of the 12 mm.
    cabecalhoSecao.SetHeight(report::Mm(2 * kLinha + 2));
    auto& rotuloSecao = kColoca.Caption(cabecalhoSecao, "LB_Secao", 0, 0, 190, "", true);
    const std::vector<report::Label*> titulos =
        report::PlaceHeadings(kColoca, cabecalhoSecao, kColunas, kLinha + 1, {.prefix = "LB_"});
    cabecalhoSecao.BeforePrint = [&linhas, titulos, &rotuloSecao](report::Band&, bool&) {
        const int numero = Secao(linhas);
        // Section 3 takes index 2. A number outside 1 to 3 prints an empty caption instead of
        // reading past the array.
        rotuloSecao.SetText(numero >= 1 && numero <= 3 ? kSecoes[numero - 1] : "");
        for (report::Label* rotulo : titulos)
            rotulo->SetVisible(numero == 1);
    };
}

void MostraRelatorioObservacao(ui::TComponent& owner, double idCotacaoCompraFornecedor,
                               const std::string& fornecedor) {
    // Declared before the row source and the report because locals are destroyed in reverse: the
    // query has to go last, as the others read from it.
    std::unique_ptr<data::TQuery> linhas = AbreRelatorioObservacao(idCotacaoCompraFornecedor);
    report::DataSetRows rows(*linhas);
    framework::TF_Relatorio_Default relatorio;
    MontaRelatorioObservacao(relatorio, rows, ProcessoCompra(idCotacaoCompraFornecedor),
                             fornecedor);
    CriaJanelaDeUso<framework::TF_Preview>(&owner)->Execute(relatorio.Report);
}

}  // namespace purchasing
