// The quotation request document on the demo's maintenance stop, read back as the supplier
// gets it: the printed and e-mailed PDFs through pdftotext, the workbook's cells through its
// sheet XML. Participant 1 delivers at the process's place, participant 3 at its own; the
// bearings' request carries an observation, the other item none.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

#include <regex>
#include <string>
#include <vector>

#include "db/value.h"
#include "purchasing/quotation/cotacao_compra_proposta_relatorio.h"
#include "readback.h"
#include "report/band.h"
#include "report/pdf_device.h"
#include "report/prepared_report.h"
#include "report/units.h"
#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "support/gallery.h"
#include "support/module_test.h"

namespace {

using purchasing::DocumentoProposta;
using report_test::LineWith;
using report_test::PdfText;

// Participante compares this with P.DESCRICAO for equality, so it has to match the demo's process
// to the last accent. Otherwise the lookup finds no row and every test that opens a document loses
// its participant.
constexpr const char* kParada = "Peças para a parada de manutenção de janeiro";

// Tests open a DocumentoProposta on an id from Participante and send one of its two reports
// through Texto, which exports with Pdf and reads the file back. The checks therefore see what a
// reader of the PDF sees, not the band objects. Changes to the country or the logo have to be
// written before the document is opened.
class PropostaRelatorioTest : public support::ModuleTest {
  protected:
    // Finds the participant by its position in the quotation instead of by a fixed id. Year and
    // number together join the process, since a number alone may repeat in another year.
    double Participante(int ordem) {
        return Session()
            .queryValue(
                "SELECT CF.ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                "CF\n"
                "  JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA\n"
                "  JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = C.ANO_PROCESSO\n"
                "   AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO\n"
                " WHERE P.DESCRICAO = :1 AND CF.ORDEM = :2",
                {kParada, ordem})
            .asReal();
    }
    // The file name comes from nome alone, so a second export under the same name in one test goes
    // to the same path. Callers that still need an earlier file must pick another name.
    std::string Pdf(report::Report& relatorio, const std::string& nome) {
        const std::string caminho = dir_.file(nome + ".pdf");
        report::ExportPdf(relatorio, caminho);
        return caminho;
    }
    // The printed text with each run of blanks as one (pdftotext lays blanks out by position).
    std::string Texto(report::Report& relatorio, const std::string& nome) {
        // Only spaces are merged and line breaks stay, so an expected text with single spaces
        // matches within one printed line but not across two.
        return std::regex_replace(PdfText(Pdf(relatorio, nome)), std::regex(" +"), " ");
    }
    // The first page's picture into the gallery.
    static void Galeria(report::Report& relatorio, const std::string& nome) {
        // Without a gallery file for the name nothing is rendered, so the gallery test then only
        // opens the documents.
        if (const auto arquivo = support::GalleryFile(nome))
            report::PreparedReport(relatorio).PageImage(0).SavePng(arquivo->string());
    }
    // Counts the traced statements that mention the logo's column, writes included. A test has to
    // empty the trace after its own UPDATE of LOGOTIPO, or that statement is counted as a reading.
    int LeiturasDoLogo() {
        int leituras = 0;
        // The comparison yields a bool, which adds 1 for a statement that names the column and 0
        // for the others.
        for (const std::string& sql : TakeTrace())
            leituras += sql.find("LOGOTIPO") != std::string::npos;
        return leituras;
    }
};

TEST_F(PropostaRelatorioTest, PrintsTheRequestOfOneParticipantWithTheProcesssDeliveryPlace) {
    DocumentoProposta documento;
    documento.Abre(Participante(1));
    // An empty document would make each text below fail in turn, so the test stops here instead.
    ASSERT_FALSE(documento.Vazio());
    const std::string texto = Texto(documento.ppReport1, "impresso");

    // Each text is sought from the start of the page, so this loop proves presence only. The order
    // is the subject of the next test.
    for (const char* esperado :
         {"Zevra Alimentos Ltda",
          "Avenida das Araucárias 1500 - Centro",
          "80010-000 Curitiba - PR",
          "(41) 3300-1500 / (41) 3300-1501",
          "11.222.333/0001-81 / 901.23456-70",
          "contato@zevra.example",
          "Solicitamos proposta para fornecimento de materiais abaixo relacionados.",
          "Obs: Devolver sua proposta neste mesmo impresso.",
          "1005 Rolamentos Sul Peças",
          "Rua João Bettega 3100",
          "53.816.274/0001-10",
          "Cláudio Weber",
          "Fábrica Curitiba - recebimento",
          "Endereço de Entrega: Avenida das Araucárias, 1500 - Bairro: Centro - ",
          "CNPJ: 11.222.333/0001-81 IE: 901.23456-70",
          "Peças para a parada de manutenção",
          "Condições de Fornecimentos:",
          "( ) Emitente ( ) Destinatário ( ) A Retirar",
          "ZEVRA - Sistemas Corporativos",
          "Emissão:",
          "Página 1 de 1",
          "UNITÁRIO",
          "INTERNO"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // The two items by name, counted, with their quantities and codes; only the bearings have
    // an observation.
    for (const char* item :
         {"1 Correia B50 clássica 8 PC 302", "2 Rolamento 6205 2RS C3 12 PC 301"})
        EXPECT_NE(texto.find(item), std::string::npos) << item << "\n" << texto;
    // First and last position agree when the label is printed once. They would also agree if it
    // were missing, both being npos, which the next check rules out.
    EXPECT_EQ(texto.find("Observação:"), texto.rfind("Observação:")) << texto;
    // Looks only at the label's own line, so the observation has to start beside its label and not
    // merely somewhere on the page.
    EXPECT_NE(LineWith(texto, "Observação:").find("embalagem individual lacrada"),
              std::string::npos)
        << texto;
}

// Every fixed text of both layouts, read back in the order the page prints them; the two
// layouts differ only in their column headings.
TEST_F(PropostaRelatorioTest, BothLayoutsPrintEveryLabelInPageOrder) {
    DocumentoProposta documento;
    documento.Abre(Participante(1));
    // The order matters and so do the repeats: the first "Endereço:" belongs to the company's
    // heading, the second to the supplier's block after "Fornecedor:".
    const std::vector<std::string> cabecalho = {
        "Endereço:",        "Município:",       "Fone/Fax:", "CNPJ / I.E:",
        "e-mail:",          "Processo Compra:", "2026 / 2",  "Solicitamos proposta",
        "Obs: Devolver",    "Fornecedor:",      "CNPJ:",     "Endereço:",
        "Inscr. Estadual:", "Cidade:",          "Fone:",     "Fax:",
        "Vendedor(a):",     "Data Entrega:"};
    // "Local de Entrega:" stands here three times because the page prints it three times. The
    // search below needs a new occurrence for each.
    const std::vector<std::string> rodape = {"Valor Total:",
                                             "Local de Entrega:",
                                             "OBS:",
                                             "Condições de Fornecimentos:",
                                             "Pagamento:",
                                             "Frete por Conta:",
                                             "Entrega Local:",
                                             "Prazo Entrega:",
                                             "Frete:",
                                             "Local de Entrega:",
                                             "Local de Entrega:",
                                             "ZEVRA - Sistemas Corporativos",
                                             "Página 1 de 1",
                                             "Emissão:"};
    // The report is held by reference into documento, so both cases work on the one opened
    // document. The headings are whole printed lines, which fixes the order of the columns as
    // well.
    struct Caso {
        report::Report& relatorio;
        const char* nome;
        std::vector<std::string> colunas;
    } casos[] = {
        {documento.ppReport1,
         "impresso",
         {"VALOR VALOR PRAZO CÓDIGO",
          "SEQ PRODUTO QTDE UND UNITÁRIO IMPOSTO TOTAL MARCA ENTREGA INTERNO"}},
        {documento.ppReportMail,
         "mail",
         {"UND PRODUTO QTDE UND UNITÁRIO IMPOSTO TOTAL MARCA ENTREGA INTERNO"}},
    };
    for (Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string texto = Texto(caso.relatorio, caso.nome);
        std::vector<std::string> ordem = cabecalho;
        ordem.insert(ordem.end(), caso.colunas.begin(), caso.colunas.end());
        ordem.insert(ordem.end(), rodape.begin(), rodape.end());
        // Each search starts behind the previous hit, which turns a list of labels into a check of
        // their order. "Fax:" found at 300 moves the start to 304, so a label printed too early is
        // not found any more.
        std::size_t anterior = 0;
        for (const std::string& esperado : ordem) {
            const std::size_t onde = texto.find(esperado, anterior);
            // Must stop the test: with npos as the position, the next start computed from it would
            // be meaningless.
            ASSERT_NE(onde, std::string::npos) << esperado << "\n" << texto;
            anterior = onde + esperado.size();
        }
        // The issue date is the day of the run, so it is built here instead of being written into
        // the label list.
        EXPECT_NE(texto.find("Emissão: " + rtl::FormatDateTime("dd/mm/yyyy", rtl::Date())),
                  std::string::npos)
            << texto;
    }
    // The mail layout has a second "UND" where the printed one has "SEQ". The ordered search would
    // not notice an extra "SEQ" elsewhere, so its absence is checked on its own.
    EXPECT_EQ(Texto(documento.ppReportMail, "mail").find("SEQ"), std::string::npos);
}

TEST_F(PropostaRelatorioTest, DeliveryPlaceAndCompanyLinesFollowTheParticipantAndTheCountry) {
    // The texts in ausentes carry the point of each case. Participant 3 must not show the
    // process's place as well, and under 5860 the postal code and the IE number must be gone from
    // both the company's heading and the delivery lines.
    struct Caso {
        const char* nome;
        int pais;
        int ordem;
        std::vector<std::string> presentes;
        std::vector<std::string> ausentes;
    } casos[] = {
        {"own_place",
         1058,
         3,
         {"Centro de distribuição Araucária",
          "Endereço de Entrega: Rodovia do Xisto, km 18 - Bairro: Distrito Industrial",
          "CEP: 83707-000"},
         {"Fábrica Curitiba - recebimento"}},
        {"paraguay",
         5860,
         1,
         {"Dirección de Entrega: Avenida das Araucárias, 1500 - Barrio: Centro - ",
          "RUC: 11.222.333/0001-81", "Curitiba - PR"},
         {"CEP:", "IE: 901", "80010-000", "/ 901.23456-70", "Endereço de Entrega"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case sets its own country because the update of the previous one is still in force.
        // The document is built afterwards, so it opens under the new value.
        Session().execute("UPDATE ZEVRA.CONFIG_ZEVRA SET CODIGO_PAIS_EMPRESA = :1", {caso.pais});
        DocumentoProposta documento;
        documento.Abre(Participante(caso.ordem));
        const std::string texto = Texto(documento.ppReport1, caso.nome);
        for (const std::string& esperado : caso.presentes)
            EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
        for (const std::string& ausente : caso.ausentes)
            EXPECT_EQ(texto.find(ausente), std::string::npos) << ausente << "\n" << texto;
    }
}

// A Spanish session prints the labels in Spanish; the data lines stay as the database gives them.
TEST_F(PropostaRelatorioTest, ASpanishSessionPrintsTheLabelsInSpanish) {
    // Country and language are separate settings: the Paraguay case above already gets RUC and
    // "Dirección" without a change of language. Both are set before the document is built.
    Session().execute("UPDATE ZEVRA.CONFIG_ZEVRA SET CODIGO_PAIS_EMPRESA = 5860");
    SetLanguage(2);
    DocumentoProposta documento;
    documento.Abre(Participante(1));
    const std::string texto = Texto(documento.ppReport1, "espanhol");
    for (const char* esperado :
         {"Solicitamos una cotizacion para los articulos que figuran a continuación.", "Proveedor:",
          "Proceso Compra:", "Condiciones de Suministro:", "Lugar de Entrega:", "PRODUCTO",
          "UNITARIO", "Emisión:", "Valtrino - Sistemas Corporativos",
          "Dirección de Entrega: ", "RUC: 11.222.333/0001-81"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // Spanish labels could be printed beside the Portuguese ones, so the latter must also be
    // missing.
    for (const char* ausente : {"Solicitamos proposta", "Fornecedor:", "ZEVRA - Sistemas"})
        EXPECT_EQ(texto.find(ausente), std::string::npos) << ausente << "\n" << texto;
}

TEST_F(PropostaRelatorioTest, AnItemWithoutObservationHidesItAndTheNextShowsItsOwn) {
    // The band is built by hand, with only the two controls that AjustaObservacao receives, so no
    // quotation is needed to check the heights.
    report::Report relatorio;
    report::Band& detalhe = relatorio.Detail();
    auto& rotulo = detalhe.Add<report::Label>("rotulo");
    auto& memo = detalhe.Add<report::Memo>("ppMemo1");
    // The memo's top, 0.3125 inch, is the height the band must shrink to when the memo is hidden.
    memo.SetBounds(0, report::Inch(0.3125), 100, 10);

    // Blanks and line breaks alone count as no observation.
    purchasing::AjustaObservacao(detalhe, rotulo, memo, " \r\n ");
    EXPECT_FALSE(memo.Visible());
    EXPECT_FALSE(rotulo.Visible());
    EXPECT_DOUBLE_EQ(detalhe.Height(), report::Inch(0.3125));

    // The same controls are used again, as on the next item of a page, so this call has to undo
    // the hiding done by the one before.
    purchasing::AjustaObservacao(detalhe, rotulo, memo, "Primeira linha\r\nSegunda linha");
    EXPECT_TRUE(memo.Visible());
    EXPECT_TRUE(rotulo.Visible());
    EXPECT_DOUBLE_EQ(memo.Bounds().height, report::Inch(0.2815));
    EXPECT_EQ(memo.Text(), "Primeira linha\nSegunda linha");
    // The band ends where the memo ends: 0.3125 for its top plus 0.2815 for two lines is 0.594
    // inch.
    EXPECT_DOUBLE_EQ(detalhe.Height(), report::Inch(0.3125 + 0.2815));
}

TEST_F(PropostaRelatorioTest, TheLogoIsReadOnceForBothLayoutsAndItsAbsenceStopsNothing) {
    SetCompany(1);
    TakeTrace();
    {
        // Runs before any logo is stored by this test; the company's name has to be printed all
        // the same. The block ends this document before the logo is written.
        DocumentoProposta semLogo;
        semLogo.Abre(Participante(1));
        EXPECT_NE(Texto(semLogo.ppReport1, "sem_logo").find("Zevra Alimentos Ltda"),
                  std::string::npos);
    }

    // The odd size of 8 by 4 makes the picture recognisable in the list of images further down.
    QImage imagem(8, 4, QImage::Format_RGB32);
    imagem.fill(Qt::black);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&buffer, "BMP"));
    Session().execute("UPDATE ZEVRA_FIS.EMPRESA SET LOGOTIPO = :1 WHERE CODIGO_EMPRESA = 1",
                      {db::Value::blob(db::Bytes(bmp.begin(), bmp.end()))});
    // Discards the UPDATE just run and the readings of the document without a logo, since both
    // mention LOGOTIPO and would be counted.
    TakeTrace();
    DocumentoProposta documento;
    documento.Abre(Participante(1));
    const std::string impresso = Pdf(documento.ppReport1, "impresso");
    const std::string mail = dir_.file("mail.pdf");
    documento.ExportaPdf(mail);
    // Counted after both exports, so a second reading by the mail layout would make it 2.
    EXPECT_EQ(LeiturasDoLogo(), 1);
    // pdfimages lists width and height in padded columns; the blanks in the text keep 8 and 4 from
    // matching inside longer numbers.
    for (const std::string& pdf : {impresso, mail})
        EXPECT_NE(report_test::Run("pdfimages -list '" + pdf + "'").find("     8     4 "),
                  std::string::npos)
            << pdf;
}

TEST_F(PropostaRelatorioTest, TheMailLayoutWritesTheItemsAndQuantitiesIntoAWorkbook) {
    DocumentoProposta documento;
    documento.Abre(Participante(2));
    const std::string planilha = dir_.file("COTACAO.XLS");
    documento.ExportaPlanilha(planilha);
    // A workbook keeps its texts in a shared table and its numbers in the sheet's cells, so the
    // two are read and searched separately. The surrounding > and < make each text match a whole
    // entry.
    const std::string textos = report_test::SharedStringsXml(planilha);
    const std::string celulas = report_test::SheetXml(planilha);
    // The importer's own name of the bearings; the belt, which it has none for, by its name.
    for (const char* texto : {"PRODUTO", "QTDE", "  UND", "INTERNO",
                              "Deep groove ball bearing 6205-2RS", "Correia em V perfil B-50"})
        EXPECT_NE(textos.find(std::string(">") + texto + "<"), std::string::npos) << texto << "\n"
                                                                                  << textos;
    for (const char* numero : {"<v>12</v>", "<v>8</v>", "<v>301</v>", "<v>302</v>"})
        EXPECT_NE(celulas.find(numero), std::string::npos) << numero << "\n" << celulas;

    const std::string pdf = dir_.file("COTACAO.PDF");
    // Exported after the workbook from the same document, so the delivery column must still be in
    // the mail layout once the workbook is written.
    documento.ExportaPdf(pdf);
    EXPECT_NE(LineWith(PdfText(pdf), "PRODUTO").find("ENTREGA"), std::string::npos);
}

TEST_F(PropostaRelatorioTest, RequestDocumentGallery) {
    DocumentoProposta documento;
    documento.Abre(Participante(1));
    Galeria(documento.ppReport1, "cotacao_compra_proposta-impresso");
    documento.Abre(Participante(2));
    Galeria(documento.ppReportMail, "cotacao_compra_proposta-mail");
    Session().execute("UPDATE ZEVRA.CONFIG_ZEVRA SET CODIGO_PAIS_EMPRESA = 5860");
    // A new document, because the country was changed after the first one had been opened.
    DocumentoProposta paraguai;
    paraguai.Abre(Participante(3));
    Galeria(paraguai.ppReport1, "cotacao_compra_proposta-5860");
}

}  // namespace
