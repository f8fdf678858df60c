// Positions are in millimetres of the portrait A4 page inside its 10 mm margins (190 mm wide).
#include "purchasing/credits/identificacao_credito_pagar_relatorio.h"

#include "report/band.h"
#include "report/elements.h"
#include "report/placement.h"
#include "report/units.h"

namespace purchasing {

namespace {

constexpr const char* kFormato = "#,0.00;-#,0.00";
constexpr double kLinha = 5;
const report::Placement kColoca{report::Unit::Millimetres, kLinha};

struct Coluna {
    const char* titulo;
    const char* campo;
    double esquerda;
    double largura;
    bool valor;
};

// clang-format off
constexpr Coluna kColunas[] = {
    {"Data",          "DATA",                        0, 22, false},
    {"Documento",     "DOCUMENTO",                  22, 26, false},
    {"Identificação", "DATA_USUARIO_IDENTIFICACAO", 48, 52, false},
    {"Valor",         "VALOR",                     100, 28, true},
    {"Pendente",      "VALOR_PENDENTE",            128, 28, true},
    {"Situação",      "SITUACAO",                  160, 30, false},
};
// clang-format on

report::Label& Rotulo(report::Band& band, const std::string& name, double left, double top,
                      double width, const std::string& texto) {
    auto& label = kColoca.Add<report::Label>(band, name, left, top, width);
    label.SetText(texto);
    return label;
}

// Element names carry the band's prefix: the same field prints in several bands.
report::DataText& Campo(report::Band& band, const std::string& prefixo, const std::string& campo,
                        double left, double top, double width, bool valor) {
    auto& texto =
        kColoca.Add<report::DataText>(band, "DT_" + prefixo + "_" + campo, left, top, width);
    texto.SetField(campo);
    if (valor) {
        texto.SetDisplayFormat(kFormato);
        texto.SetAlignment(report::HAlign::Right);
    }
    return texto;
}

void Soma(report::Band& band, report::DataBand& detalhe, const std::string& campo, double left,
          double width) {
    auto& soma = kColoca.Add<report::AggregateText>(band, "SM_" + campo, left, 0, width);
    soma.SumOf(detalhe, campo);
    soma.SetDisplayFormat(kFormato);
    soma.SetAlignment(report::HAlign::Right);
}

}  // namespace

void MontaRelatorioCreditos(framework::TF_Relatorio_Default& relatorio, report::RowSource& creditos,
                            report::RowSource& totais, const CabecalhoCreditos& cabecalho) {
    report::Report& report = relatorio.Report;
    constexpr const char* kTitulo = "Identificação Crédito Fornecedor";
    report.SetTitle(kTitulo);
    relatorio.QRLabel1->SetText(kTitulo);

    report::Band& titulo = report.AddBand(report::BandKind::Title, "BandaTitulo");
    titulo.SetHeight(report::Mm(2 * kLinha + 2));
    Rotulo(titulo, "LB_Periodo", 0, 0, 190, cabecalho.periodo);
    Rotulo(titulo, "LB_Situacao", 0, kLinha, 190, cabecalho.situacao);

    report::DataBand& detalhe = report.Detail();
    detalhe.SetSource(&creditos);
    detalhe.SetHeight(report::Mm(kLinha));
    for (const Coluna& coluna : kColunas)
        Campo(detalhe, "Detalhe", coluna.campo, coluna.esquerda, 0, coluna.largura, coluna.valor);

    report::Group& fornecedor = detalhe.AddGroup("RAZAO_SOCIAL_FORNECEDOR");
    report::Band& cabecalhoFornecedor = fornecedor.Header();
    cabecalhoFornecedor.SetHeight(report::Mm(2 * kLinha + 2));
    Rotulo(cabecalhoFornecedor, "LB_Fornecedor", 0, 0, 22, "Fornecedor:");
    Campo(cabecalhoFornecedor, "Fornecedor", "CODIGO_FORNECEDOR", 22, 0, 20, false);
    Campo(cabecalhoFornecedor, "Fornecedor", "RAZAO_SOCIAL_FORNECEDOR", 44, 0, 146, false);
    for (const Coluna& coluna : kColunas) {
        auto& cabecalhoColuna = Rotulo(cabecalhoFornecedor, std::string("LB_") + coluna.campo,
                                       coluna.esquerda, kLinha + 1, coluna.largura, coluna.titulo);
        if (coluna.valor)
            cabecalhoColuna.SetAlignment(report::HAlign::Right);
    }

    report::Group& moeda = detalhe.AddGroup("CODIGO_INDICE");
    report::Band& rodapeMoeda = moeda.Footer();
    rodapeMoeda.SetHeight(report::Mm(kLinha + 1));
    Campo(rodapeMoeda, "Moeda", "CIFRA_INDICE", 80, 0, 20, false);
    Soma(rodapeMoeda, detalhe, "VALOR", 100, 28);
    Soma(rodapeMoeda, detalhe, "VALOR_PENDENTE", 128, 28);

    report::Band& resumo = report.AddBand(report::BandKind::Summary, "BandaResumo");
    resumo.SetHeight(report::Mm(kLinha + 2));
    Rotulo(resumo, "LB_Total", 0, 2, 40, "Total");
    report::DataBand& linhasTotal = resumo.AddSubDetail("BandaTotalMoeda");
    linhasTotal.SetSource(&totais);
    linhasTotal.SetHeight(report::Mm(kLinha));
    Campo(linhasTotal, "Total", "CIFRA_INDICE", 80, 0, 20, false);
    Campo(linhasTotal, "Total", "VALOR", 100, 0, 28, true);
    Campo(linhasTotal, "Total", "VALOR_PENDENTE", 128, 0, 28, true);
}

}  // namespace purchasing
