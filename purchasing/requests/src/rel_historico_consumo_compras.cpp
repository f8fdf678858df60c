/*
 * Builds a printed report that gives each purchase request a page of its own and shows its
 * material's recent history beneath it. The constructor creates the queries and lays out the
 * bands, and Abre then binds the key and opens the main query. While the report runs, the detail
 * band's BeforePrint handler fills the labels that no single field can supply and reopens the two
 * history queries for the current material. The sub-detail bands read those same queries through
 * the row readers held here, so the handler has to run before they print.
 */
#include "purchasing/requests/rel_historico_consumo_compras.h"

#include <span>
#include <vector>

#include "purchasing/requests/historico_consumo.h"
#include "purchasing/requests/statements.h"
#include "report/band.h"
#include "report/columns.h"
#include "report/units.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

// Also the base of the request row's height in MontaUltimasSolicitacoes: 4.5 + 1 = 5.5 mm.
constexpr double kLinha = 4.5;  // mm
constexpr report::Placement kPlace{report::Unit::Millimetres, kLinha};
constexpr const char* kFormatoData = "dd/mm/yyyy";
constexpr const char* kFormatoNumero = "###,###,##0.00";

// The control's name is "QRDB_" plus the field name. MontaDetalhe looks the quantity up again by
// that name, so a change of prefix must be made there too.
report::DataText& Campo(report::Band& band, const std::string& field, double left, double top,
                        double width, const std::string& format = "") {
    return kPlace.Field(band, "QRDB_" + field, field, left, top, width, format);
}

// A caption with the field it names beside it.
struct RotuloCampo {
    // Both nome and campo name things: nome is the caption control's own name, campo the dataset
    // field printed beside it.
    const char* nome;
    const char* rotulo;
    double esquerda, topo, largura;  // mm
    const char* campo;
    double esquerdaCampo, larguraCampo;  // mm
    // Becomes a std::string in the call to Campo, so it must never be null; a field without a
    // format passes "".
    const char* formato;
};

// The caption and its field share topo, so each pair stays on one line and only the horizontal
// positions differ.
void RotulosComCampos(report::Band& band, const std::vector<RotuloCampo>& linhas) {
    for (const RotuloCampo& l : linhas) {
        kPlace.Caption(band, l.nome, l.esquerda, l.topo, l.largura, l.rotulo, true);
        Campo(band, l.campo, l.esquerdaCampo, l.topo, l.larguraCampo, l.formato);
    }
}

// The sub-details' columns: heads on the band above them, fields in their rows.
// clang-format off
constexpr report::Column kCompras[] = {
    {"Data",            "DATA_ENTRADA",       0, 22, kFormatoData},
    {"CNPJ / CPF",      "CGC",               22, 36},
    {"Fornecedor",      "FORNECEDOR",        58, 70},
    {"Prev. Ent.",      "PREVISAO_ENTREGA", 128, 22, kFormatoData},
    {"Qtd. Req.",       "QUANTIDADE",       150, 20, kFormatoNumero},
    {"Valor",           "VALOR_UNITARIO",   170, 20, kFormatoNumero},
};
// The numeric column ends at 22 + 30 = 52 mm and the next starts at 56, which leaves a 4 mm gap
// before the text. The last one ends at 56 + 134 = 190 mm, the same right edge as in kCompras.
constexpr report::Column kSolicitacoes[] = {
    {"Data",            "DATA",               0, 22, kFormatoData},
    {"Qtde Solicitada", "QUANTIDADE",        22, 30, kFormatoNumero},
    {"Situação",        "SITUACAO",          56, 134},
};
// clang-format on

void Colunas(report::Band& cabecalho, double topo, report::Band& linha,
             std::span<const report::Column> colunas) {
    // One column table drives both bands, so a heading and its field cannot drift apart. topo
    // moves the headings only; the fields start at the top of their own row.
    report::PlaceHeadings(kPlace, cabecalho, colunas, topo, {.prefix = "QRL_", .bold = true});
    report::PlaceFields(kPlace, linha, colunas, 0, "QRDB_");
}

// Turns a null into 0.0, so a month without a figure or a material without a stock value still
// gives a number to format.
double Numero(const data::Variant& valor) {
    return data::VarIsNull(valor) ? 0.0 : valor.ToDouble();
}

}  // namespace

// Members are initialised in the order the class declares them, so the queries must be declared
// before the row readers, which dereference them here.
TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras()
    : Q_Relatorio(shell::NewQuery(requests::statements::HistoricoDasSolicitacoes)),
      Q_Mes(shell::NewQuery(requests::statements::SaidasPorMes)),
      Q_Dados(shell::NewQuery(requests::statements::EstoqueDoMaterial)),
      Q_Ultima_Compra(shell::NewQuery(requests::statements::UltimasComprasDoMaterial)),
      Q_Ultimo_Pedido(shell::NewQuery(requests::statements::UltimosPedidosDoMaterial)),
      relatorio_(*Q_Relatorio),
      ultimaCompra_(*Q_Ultima_Compra),
      ultimoPedido_(*Q_Ultimo_Pedido) {
    SetTitle("Solicitação de Compras");
    // Must come first, since it sets DetailBand1 and the next two calls add their sub-details to
    // it. The order of those two calls is the order in which the purchases and requests are added.
    MontaDetalhe();
    MontaUltimasCompras();
    MontaUltimasSolicitacoes();
}

// Closes before binding, so it can be called again with another key. Only the main query is opened
// here; the others depend on the row being printed.
void TF_Rel_Historico_Consumo_Compras::Abre(int chaveClausulaIn) {
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName("CHAVE").SetAsInteger(chaveClausulaIn);
    Q_Relatorio->Open();
}

void TF_Rel_Historico_Consumo_Compras::MontaDetalhe() {
    DetailBand1 = &Report.Detail();
    DetailBand1->SetSource(&relatorio_);
    // Each request on a page of its own.
    DetailBand1->AddGroup("SEQUENCIAL_SOLICITACAO").SetStartNewPage(true);
    // The handler keeps a pointer to this object, which must therefore stay alive and in place for
    // as long as the report can print.
    DetailBand1->BeforePrint = [this](report::Band& band, bool& print) {
        DetailBand1BeforePrint(band, print);
    };
    report::Band& b = *DetailBand1;

    kPlace.Caption(b, "QRLabel_Solicitacao", 0, 2, 24, "Solicitação:", true);
    // A plain label rather than a field, because its text joins the year and the number and is set
    // for each request in DetailBand1BeforePrint.
    QRL_Solicitacao = &kPlace.Add<report::Label>(b, "QRL_Solicitacao", 24, 2, 40);
    // clang-format off
    RotulosComCampos(b, {
        // name                   caption                  x    y   width  field                   x    width  format
        {"QRLabel_Empresa",       "Empresa:",              70,  2,  18,    "EMPRESA",               88,  102,   ""},
        {"QRLabel_Solicitante",   "Solicitante:",          0,   8,  24,    "SOLICITANTE",           24,  166,   ""},
        {"QRLabel_Material",      "Material:",             0,   14, 24,    "CODIGO_MATERIAL",       24,  20,    ""},
        {"QRLabel_Grupo",         "Grupo:",                0,   20, 24,    "GRUPO",                 24,  70,    ""},
        {"QRLabel_Familia",       "Família:",              100, 20, 18,    "FAMILIA",               118, 72,    ""},
        {"QRLabel_Data",          "Data:",                 0,   26, 24,    "DATA",                  24,  24,    kFormatoData},
        {"QRLabel_Necessidade",   "Data de Necessidade:",  52,  26, 38,    "PREVISAO_ENTREGA",      90,  24,    kFormatoData},
        {"QRLabel_Quantidade",    "Quantidade:",           120, 26, 22,    "QUANTIDADE",            142, 34,    kFormatoNumero},
        {"QRLabel_ICMS_Entrada",  "ICMS Entrada:",         0,   32, 26,    "ICMS_ENTRADA",          26,  18,    kFormatoNumero},
        {"QRLabel_IPI_Entrada",   "IPI Entrada:",          48,  32, 24,    "IPI_ENTRADA",           72,  18,    kFormatoNumero},
        {"QRLabel_ICMS_Saida",    "ICMS Saída:",           96,  32, 24,    "ICMS_SAIDA",            120, 18,    kFormatoNumero},
        {"QRLabel_IPI_Saida",     "IPI Saída:",            144, 32, 22,    "IPI_SAIDA",             166, 18,    kFormatoNumero},
    });
    // clang-format on
    Campo(b, "NOME_MATERIAL", 44, 14, 146);
    // The field was placed by the table above and must exist by now. Aligned right, the figure
    // ends at 142 + 34 = 176 mm, just short of the unit that starts at 178.
    b.Find("QRDB_QUANTIDADE")->SetAlignment(report::HAlign::Right);
    Campo(b, "CODIGO_UNIDADE_MEDIDA", 178, 26, 12);
    kPlace.Caption(b, "QRLabel_Observacao", 0, 38, 24, "Observação:", true);
    kPlace.Paragraph(b, "QRM_Observacao", "OBSERVACAO", 24, 38, 166);

    kPlace.Caption(b, "QRLabel_Consumo", 0, 46, 100, "Consumo nos últimos 6 meses", true);
    QRM_Consumo = &kPlace.Add<report::Memo>(b, "QRM_Consumo", 0, 52, 190);
    // The number of month lines is known only when the band prints, so the memo is allowed to grow
    // with its text.
    QRM_Consumo->SetStretch(true);
    kPlace.Caption(b, "QRLabel_Media", 0, 58, 34, "Média de Consumo:", true);
    QRL_Media = &kPlace.Add<report::Label>(b, "QRL_Media", 34, 58, 30);
    kPlace.Caption(b, "QRLabel_Estoque_Minimo", 66, 58, 22, "Est. Mínimo:", true);
    QRL_Estoque_Minimo = &kPlace.Add<report::Label>(b, "QRL_Estoque_Minimo", 88, 58, 26);
    kPlace.Caption(b, "QRLabel_Estoque_Atual", 116, 58, 22, "Qtd Estoque:", true);
    QRL_Estoque_Atual = &kPlace.Add<report::Label>(b, "QRL_Estoque_Atual", 138, 58, 26);
    kPlace.Caption(b, "QRLabel_Lead_Time", 164, 58, 19, "Lead Time:", true);
    QRL_Lead_Time = &kPlace.Add<report::Label>(b, "QRL_Lead_Time", 183, 58, 7);
    // The last row of labels ends at 58 + 4.5 = 62.5 mm, so 7.5 mm stay free before the
    // sub-details.
    b.SetHeight(report::Mm(70));
}

// Adds two bands: one for the title and column heads, which gets no source, and one for the rows,
// which reads ultimaCompra_. The caption speaks of three purchases, but no rows are counted here:
// the query decides how many print.
void TF_Rel_Historico_Consumo_Compras::MontaUltimasCompras() {
    report::DataBand& cabecalho = DetailBand1->AddSubDetail("ChildBand_Compras");
    cabecalho.SetHeight(report::Mm(13));
    auto& titulo =
        kPlace.Caption(cabecalho, "QRLabel_Ultimas_Compras", 0, 1, 100, "3 Últimas Compras", true);
    titulo.Font().size = 11;

    report::DataBand& compra = DetailBand1->AddSubDetail("SubDetail_Compras");
    compra.SetSource(&ultimaCompra_);
    // Room for two lines per purchase: the columns at 0 mm and the contact line at 5 mm, which
    // ends at 9.5.
    compra.SetHeight(report::Mm(12));
    Colunas(cabecalho, 7, compra, kCompras);
    // clang-format off
    RotulosComCampos(compra, {
        {"QRLabel_Contato",       "Contato:",              0,   5,  16,    "CONTATO",               16,  60,    ""},
        {"QRLabel_Telefone",      "Telefone:",             78,  5,  18,    "FONE",                  96,  32,    ""},
        {"QRLabel_Ordem_Compra",  "Ordem Compra:",         130, 5,  28,    "ORDEM_COMPRA",          158, 32,    ""},
    });
    // clang-format on
}

// Follows the same pattern as the purchases, with a single line per row. The heads sit at 9 mm and
// end at 13.5, inside the 15 mm band.
void TF_Rel_Historico_Consumo_Compras::MontaUltimasSolicitacoes() {
    report::DataBand& cabecalho = DetailBand1->AddSubDetail("ChildBand_Solicitacoes");
    cabecalho.SetHeight(report::Mm(15));
    auto& titulo = kPlace.Caption(cabecalho, "QRLabel_Ultimas_Solicitacoes", 0, 3, 100,
                                  "4 Últimas Solicitações", true);
    titulo.Font().size = 11;

    report::DataBand& pedido = DetailBand1->AddSubDetail("SubDetail_Solicitacoes");
    pedido.SetSource(&ultimoPedido_);
    pedido.SetHeight(report::Mm(kLinha + 1));
    Colunas(cabecalho, 9, pedido, kSolicitacoes);
}

// Runs once for each request before its band is printed, so the label texts set here belong to
// that row. The print flag is left alone, so no request is held back here.
void TF_Rel_Historico_Consumo_Compras::DetailBand1BeforePrint(report::Band& band, bool&) {
    const report::RowReader& row = *band.Row();
    const double empresa = Numero(row.Value("CODIGO_EMPRESA"));
    const double material = Numero(row.Value("CODIGO_MATERIAL"));
    // A year shown as 2023 and a number shown as 15 give 2023/15.
    QRL_Solicitacao->SetText(row.DisplayText("ANO_SOLICITACAO") + "/" +
                             row.DisplayText("NUMERO_SOLICITACAO"));
    MostraConsumo(empresa, material);
    MostraDados(empresa, material);
    // The sub-detail bands that follow show this request's material.
    AbreListasDoMaterial(material);
}

// Reads all the months into a vector and closes the query before anything is formatted.
// MontaBlocoConsumo makes both the memo text and the average from that vector, which is empty when
// the query returns no rows.
void TF_Rel_Historico_Consumo_Compras::MostraConsumo(double empresa, double material) {
    Q_Mes->Close();
    Q_Mes->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_Mes->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
    Q_Mes->Open();
    std::vector<ConsumoMes> meses;
    for (; !Q_Mes->Eof(); Q_Mes->Next())
        meses.push_back(
            {Q_Mes->FieldByName("MES").AsString(), Numero(Q_Mes->FieldByName("SAIDA").Value())});
    Q_Mes->Close();
    const BlocoConsumo bloco = MontaBlocoConsumo(meses);
    QRM_Consumo->SetText(bloco.texto);
    QRL_Media->SetText(FormataQuantidade(bloco.media));
}

// Reads just the first row of the stock query. The two quantities pass through Numero, so a null
// prints as zero, while the lead time is printed as the field's own text.
void TF_Rel_Historico_Consumo_Compras::MostraDados(double empresa, double material) {
    Q_Dados->Close();
    Q_Dados->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_Dados->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
    Q_Dados->Open();
    QRL_Estoque_Minimo->SetText(
        FormataQuantidade(Numero(Q_Dados->FieldByName("ESTOQUE_MINIMO").Value())));
    QRL_Estoque_Atual->SetText(
        FormataQuantidade(Numero(Q_Dados->FieldByName("ESTOQUE_ATUAL").Value())));
    QRL_Lead_Time->SetText(Q_Dados->FieldByName("LEAD_TIME").AsString());
    Q_Dados->Close();
}

// Unlike Q_Mes and Q_Dados, these queries are left open, because the sub-detail bands read them
// after this method returns. They are bound by material alone, without the company.
void TF_Rel_Historico_Consumo_Compras::AbreListasDoMaterial(double material) {
    for (data::TQuery* lista : {Q_Ultima_Compra.get(), Q_Ultimo_Pedido.get()}) {
        lista->Close();
        lista->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
        lista->Open();
    }
}

}  // namespace purchasing
