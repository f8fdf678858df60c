// "Análise Ordens de Compra - Analítico": each order's block with its money, its items with
// their shares and a total line, and under each item its requisitions; the company group only
// when every company was searched, the situation totals only for every situation.
#include <string>

#include "relatorio_elementos.h"
#include "relatorios_internos.h"
#include "report/columns.h"
#include "report/units.h"

namespace orderstatus {

namespace {

using namespace relatorio;

// The block's four columns: a caption and its value each.
constexpr double kColunas[] = {0, 64, 130, 210};
// Each value begins this far to the right of its column, in millimetres. A width in kDadosOrdem
// must end before the next column: the first is 0 + 30 + 32 = 62, and the next starts at 64.
constexpr double kRotulo = 30;

// linha and coluna are places in the block's grid, counted from 0, with coluna an index into
// kColunas. largura is the width of the value alone. The supplier's 98 reaches to 128, across the
// second column, so that place in its row has to stay free.
struct Dado {
    const char* rotulo;
    const char* campo;
    int linha;
    int coluna;
    double largura;
};

// clang-format off
constexpr Dado kDadosOrdem[] = {
    {"Ordem Compra Nº:",    "ORDEM_COMPRA",                   0, 0, 32},
    {"Processo Compra Nº:", "PROCESSO",                       0, 1, 34},
    {"Emissão:",            "DATA_EMISSAO",                   0, 2, 48},
    {"Previsão Entrega:",   "PREVISAO_ENTREGA",               0, 3, 37},
    {"Fornecedor:",         "RAZAO_SOCIAL",                   1, 0, 98},
    {"Cidade:",             "CIDADE",                         1, 2, 48},
    {"Fone:",               "FONE",                           1, 3, 37},
    {"Comprador:",          "USUARIO_CRIACAO",                2, 0, 32},
    {"Situação:",           "SITUACAO",                       2, 1, 34},
    {"Enviada:",            "ENVIADA",                        2, 2, 48},
    {"Prazo Pagamento:",    "DESC_CONDICAO_PAGAMENTO_COMPRA", 2, 3, 37},
};

// The money line needs no positions here: MontaOrdem sets the pairs side by side in the order of
// the table.
struct Dinheiro {
    const char* rotulo;
    const char* campo;
};

// Each pair takes 18 for the caption and 24 for the value and starts 46 after the one before, so
// the sixth starts at 230 and ends at 272. A seventh would need narrower steps.
constexpr Dinheiro kValoresOrdem[] = {
    {"SubTotal", "SUBTOTAL"},        {"Frete", "VALOR_FRETE"},         {"Imposto", "VALOR_IPI"},
    {"Descontos", "VALOR_DESCONTO"}, {"Acréscimos", "VALOR_ACRESCIMO"}, {"Total", "VALOR_TOTAL_ORDEM"},
};

// Used for the quantity's total. The quantity itself has no format in the table, as
// Q_ItemCompraAfterOpen sets one on the field.
constexpr const char* kFormatoQuantidade = "###,###,##0.00";
constexpr report::HAlign kDireita = report::HAlign::Right;

// Left edge and width in millimetres, each column starting where the one before ends: 4 + 14 = 18,
// 18 + 70 = 88. Changing one width means moving all the columns after it. Freight, discounts and
// surcharges use the _ITEM fields, which include the rounding remainder, so their totals agree
// with the order's amounts.
constexpr report::Column kColunasItem[] = {
    {"Código",         "CODIGO_MATERIAL",        4, 14},
    {"Material",       "NOME",                  18, 70},
    {"Unidade",        "CODIGO_UNIDADE_MEDIDA", 88, 14},
    {"Valor Unitário", "VALOR_UNITARIO",       102, 24, kFormatoValor, kDireita},
    {"Quantidade",     "QUANTIDADE",           126, 22, "",            kDireita, kFormatoQuantidade},
    {"SubTotal",       "VALOR_TOTAL",          148, 22, kFormatoValor, kDireita, kFormatoValor},
    {"Fretes",         "FRETE_ITEM",           170, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Impostos",       "VALOR_IPI",            188, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Descontos",      "DESCONTO_ITEM",        206, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Acréscimos",     "ACRESCIMO_ITEM",       224, 18, kFormatoValor, kDireita, kFormatoValor},
    {"Total",          "VALOR_TOTAL_ITEM",     242, 22, kFormatoValor, kDireita, kFormatoValor},
};
// Under its item, one line each, then the observation.
struct DadoSolicitacao {
    // The caption starts at esquerda, and the value right after it, at esquerda + rotuloLargura.
    const char* rotulo;
    const char* campo;
    double esquerda;
    double rotuloLargura;
    double largura;
};

// Each pair must end before the next begins: the first takes 18 + 18 + 22 = 58, and the second
// starts at 60. The last ends at 178 + 24 + 75 = 277.
constexpr DadoSolicitacao kDadosSolicitacao[] = {
    {"Solicitação:",    "SOLICITACAO",     18, 18, 22},
    {"Quantidade:",     "QUANTIDADE",      60, 18, 18},
    {"Obj. Custo:",     "OBJETO",          98, 18, 60},
    {"Conta Contábil:", "CONTA_CONTABIL", 178, 24, 75},
};
// clang-format on

class RelatorioAnalitico : public RelatorioConsulta {
  public:
    // Builds the layout once; the values come from the sources at each printing. The bands are
    // nested, requisitions under items and items under orders, so each step needs the band made by
    // the one before. The bands keep pointers to the sources, which must therefore outlive the
    // report.
    explicit RelatorioAnalitico(const FontesRelatorio& fontes) {
        MontaMoldura(*this, "Análise Ordens de Compra - Analítico");
        report::DataBand& ordens = Report.Detail();
        ordens.SetSource(&fontes.ordens);
        empresa_ = &GrupoEmpresa(ordens, kLinha + 2);
        MontaOrdem(ordens);
        report::DataBand& itens = MontaItens(ordens, fontes.itens);
        MontaSolicitacoes(itens, fontes.solicitacoes);
        resumo_ = &Report.AddBand(report::BandKind::Summary, "ppSummaryBand1");
        resumo_->SetHeight(report::Mm(kLinha + 3));
        TotaisSituacao(*resumo_, 2);
    }

    // The report is reused, so visibility is set both ways each time: a group hidden for one
    // company has to come back when all are searched.
    void Prepara(const Impressao& impressao) override {
        PreparaMoldura(*this, impressao);
        empresa_->Header().SetVisible(impressao.todasEmpresas);
        empresa_->Footer().SetVisible(impressao.todasEmpresas);
        resumo_->SetVisible(impressao.todasSituacoes);
    }

  private:
    void MontaOrdem(report::DataBand& ordens) {
        // Room for five lines: three of the grid, one for the payment condition and one for the
        // money. That last line starts at 2 + 4 * kLinha and so ends 1 mm above the band's lower
        // edge.
        ordens.SetHeight(report::Mm(5 * kLinha + 3));
        // AntesDaOrdem is still empty here, as the window assigns it only after the report is
        // built. The band has to call the member as it stands at printing, when it opens the
        // order's items.
        AntesDeImprimir(ordens, AntesDaOrdem);
        auto& separador = ordens.Add<report::Line>("LN_Ordem");
        separador.SetBounds(0, 0, report::Mm(kLargura), 1);
        for (const Dado& dado : kDadosOrdem) {
            const double esquerda = kColunas[dado.coluna];
            // The extra millimetre keeps the first row clear of the separator line at the top.
            const double topo = 1 + dado.linha * kLinha;
            kColoca.Caption(ordens, std::string("LB_") + dado.campo, esquerda, topo, kRotulo,
                            dado.rotulo, true);
            kColoca.Field(ordens, std::string("DT_") + dado.campo, dado.campo, esquerda + kRotulo,
                          topo, dado.largura);
        }
        kColoca.Caption(ordens, "LB_CONDICAO_PAGAMENTO", 0, 1 + 3 * kLinha, kRotulo,
                        "Condição Pagamento:", true);
        // A paragraph over the whole remaining width, as this text has a line to itself, unlike
        // the short description in the grid above.
        kColoca.Paragraph(ordens, "DT_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", kRotulo,
                          1 + 3 * kLinha, kLargura - kRotulo);
        double esquerda = 0;
        for (const Dinheiro& valor : kValoresOrdem) {
            kColoca.Caption(ordens, std::string("LB_") + valor.campo, esquerda, 2 + 4 * kLinha, 18,
                            valor.rotulo, true);
            kColoca.Field(ordens, std::string("DT_") + valor.campo, valor.campo, esquerda + 18,
                          2 + 4 * kLinha, 24, kFormatoValor, kDireita);
            esquerda += 46;
        }
    }

    // Makes the band printed once per item, with the headings in its header and the totals in its
    // footer. The band is returned because the requisitions hang from it.
    report::DataBand& MontaItens(report::DataBand& ordens, report::RowSource& fonte) {
        report::DataBand& itens = ordens.AddSubDetail("ppSubReportItens");
        itens.SetSource(&fonte);
        itens.SetHeight(report::Mm(kLinha));
        // Opens the requisitions of the item about to be printed, so that the band under it reads
        // the right ones.
        AntesDeImprimir(itens, AntesDoItem);
        report::Band& titulos = itens.Header();
        titulos.SetHeight(report::Mm(kLinha + 1));
        report::Band& total = itens.Footer();
        total.SetHeight(report::Mm(kLinha + 2));
        // Takes the place of the unit price, which has no total: from 102 to 126, where the
        // quantity's total begins.
        kColoca.Caption(total, "LB_TotalItens", 102, 0.5, 24, "Total", true).SetAlignment(kDireita);
        // Headings, fields and totals are placed from the same table, which keeps them in line
        // with one another when a column moves.
        report::PlaceHeadings(kColoca, titulos, kColunasItem, 0.5,
                              {.prefix = "LB_Item_", .bold = true});
        report::PlaceFields(kColoca, itens, kColunasItem, 0, "DT_Item_");
        report::PlaceTotals(kColoca, total, itens, kColunasItem, 0.5, "SM_Item_");
        return itens;
    }

    // Two lines per requisition: the captioned fields on the first, the observation on the second.
    // The observation's text starts at 36, after its caption at 18 with a width of 18.
    void MontaSolicitacoes(report::DataBand& itens, report::RowSource& fonte) {
        report::DataBand& solicitacoes = itens.AddSubDetail("ppSubReportSolicitacoes");
        solicitacoes.SetSource(&fonte);
        solicitacoes.SetHeight(report::Mm(2 * kLinha));
        for (const DadoSolicitacao& dado : kDadosSolicitacao) {
            kColoca.Caption(solicitacoes, std::string("LB_Sol_") + dado.campo, dado.esquerda, 0,
                            dado.rotuloLargura, dado.rotulo, true);
            kColoca.Field(solicitacoes, std::string("DT_Sol_") + dado.campo, dado.campo,
                          dado.esquerda + dado.rotuloLargura, 0, dado.largura);
        }
        kColoca.Caption(solicitacoes, "LB_Sol_OBSERVACAO", 18, kLinha, 18, "Observação:", true);
        kColoca.Paragraph(solicitacoes, "DT_Sol_OBSERVACAO", "OBSERVACAO", 36, kLinha,
                          kLargura - 36);
    }

    // These point to parts of Report that Prepara shows or hides. The constructor sets both, so
    // they are not null by the time Prepara can be called.
    report::Group* empresa_ = nullptr;
    report::Band* resumo_ = nullptr;
};

}  // namespace

std::unique_ptr<RelatorioConsulta> CriaRelatorioAnalitico(const FontesRelatorio& fontes) {
    return std::make_unique<RelatorioAnalitico>(fontes);
}

}  // namespace orderstatus
