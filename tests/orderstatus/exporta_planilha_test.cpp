// The export of the status window's list to a spreadsheet, read back from the file's sheet
// XML: the title, every column's name, each order from the first whichever was selected, each
// value in its kind and format; the file a chosen name stands for, the question before
// replacing one, opening it with the desktop's program, and what a failure shows.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/fields.h"
#include "orderstatus/exporta_planilha.h"
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao.h"
#include "readback.h"
#include "status_fixture.h"
#include "support/quando_modal.h"
#include "ui/shell_open.h"

namespace {

using orderstatus::ArquivoPlanilha;
using Dialogo = orderstatus::TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao;

constexpr const char* kConcluida = "Exportação concluída! \r\nDeseja visualizar a planilha?";
constexpr const char* kExiste =
    "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";

// A number of the sheet's XML, whatever the process's locale.
double Numero(const std::string& texto) {
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

TEST(ArquivoPlanilha, TheExtensionOnlyWhenTheNameLacksIt) {
    const std::pair<const char*, const char*> casos[] = {
        {"/tmp/lista", "/tmp/lista.xlsx"},
        {"/tmp/lista.xlsx", "/tmp/lista.xlsx"},
        {"/tmp/LISTA.XLSX", "/tmp/LISTA.XLSX"},
        {"/tmp/lista.xls", "/tmp/lista.xls.xlsx"},
        {"/tmp/lista.xlsx.bak", "/tmp/lista.xlsx.bak.xlsx"},
    };
    for (const auto& [escolhido, arquivo] : casos)
        EXPECT_EQ(ArquivoPlanilha(escolhido), arquivo) << escolhido;
}

class ExportaPlanilhaTest : public status_test::StatusWindowTest {
  protected:
    void SetUp() override {
        StatusWindowTest::SetUp();
        InsereOrdens();
        AbreJanela();
        janela->rbTodas->SetChecked(true);
        LocalizaMarco();
        anterior_ = ui::SetDocumentOpener([this](const std::string& arquivo) {
            abertos.push_back(arquivo);
            return abre;
        });
    }
    void TearDown() override {
        ui::SetDocumentOpener(anterior_);
        StatusWindowTest::TearDown();
    }
    // "&Exportar Excel" in the printing's dialog, the save dialog answered with the name (none
    // cancels it), then the dialogs that follow.
    void Exporta(const std::string& nome,
                 const std::function<void(ui::DialogScript&)>& seguem = {}) {
        support::QuandoModal<Dialogo>(ui::Application(),
                                      [](Dialogo& dialogo) { dialogo.B_ExportarExcel->Click(); });
        dialogs.Expect(ui::DialogKind::SaveFile, "", nome.empty() ? ui::mrCancel : ui::mrOk, nome);
        if (seguem)
            seguem(dialogs);
        janela->b_Imprime->Click();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    // The spreadsheet column of a field of the list ("A" for the first).
    std::string Coluna(const char* campo) {
        int indice = janela->Q_OrdemCompra->FieldByName(campo).Index();
        std::string letras;
        for (++indice; indice > 0; indice = (indice - 1) / 26)
            letras.insert(letras.begin(), static_cast<char>('A' + (indice - 1) % 26));
        return letras;
    }

    std::vector<std::string> abertos;
    bool abre = true;

  private:
    ui::DocumentOpener anterior_;
};

// The proposed name is the window's caption; the name chosen without an extension gets it.
TEST_F(ExportaPlanilhaTest, EveryColumnOfEveryOrderFromTheFirst) {
    ASSERT_TRUE(janela->Q_OrdemCompra->Locate("NUMERO_ORDEM_COMPRA", 9103));
    const std::string arquivo = dir_.file("lista.xlsx");
    Exporta(dir_.file("lista"),
            [](auto& d) { d.Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrNo); });
    EXPECT_EQ(dialogs.Asked().front().value, "Consulta Ordem de Compra");
    EXPECT_EQ(dialogs.Asked().front().filter, "Excel Files (*.xlsx)|*.xlsx");
    EXPECT_TRUE(abertos.empty());
    EXPECT_TRUE(janela->Q_OrdemCompra->Eof()) << "the list is left on its last row";

    const report_test::SheetReader planilha(arquivo);
    EXPECT_EQ(planilha.SheetName(), "Plan1");
    const report_test::SheetCell titulo = planilha.Cell("A1");
    EXPECT_EQ(titulo.value, "Consulta Ordem de Compra");
    EXPECT_EQ(planilha.Cell("B1").kind, "") << "the title alone on its row";
    data::TQuery& lista = *janela->Q_OrdemCompra;
    for (int i = 0; i < lista.FieldCount(); ++i) {
        const std::string campo = lista.Fields()[i].FieldName();
        EXPECT_EQ(planilha.Cell(Coluna(campo.c_str()) + "2").value, campo);
    }
    EXPECT_EQ(planilha.Cell("A2").value, "CODIGO_EMPRESA");

    struct Celula {
        int linha;
        const char* campo;
        const char* tipo;
        const char* valor;
        const char* formato;
    };
    // Rows 3 to 6: 2020/9101, 9102, 9103, 9106.
    const Celula celulas[] = {
        {3, "CODIGO_EMPRESA", "n", "1", "General"},
        {3, "EMPRESA", "s", "(  1) Zevra Alimentos Ltda", "General"},
        {3, "ORDEM_COMPRA", "s", "2020/ 000009101", "General"},
        {3, "DATA_EMISSAO", "n", "43892", "dd/mm/yyyy"},
        {3, "TOTAL_OC", "n", "148.42", "General"},
        {3, "VALOR_TOTAL_ORDEM", "n", "148.42", "General"},
        {3, "TOTAL_ITEM_IMPOSTO", "n", "140.92", "General"},
        {3, "NOMES", "s", "Ana Ribeiro", "General"},
        {3, "USUARIO", "s", "ANA", "General"},
        {3, "CONDICAO_PAGAMENTO", "", "", ""},
        {3, "PREVISAO_ENTREGA", "", "", ""},
        {4, "ORDEM_COMPRA", "s", "2020/ 000009102", "General"},
        {4, "NOMES", "", "", ""},
        {4, "USUARIO_CRIACAO", "", "", ""},
        {5, "ORDEM_COMPRA", "s", "2020/ 000009103", "General"},
        {5, "VALOR_TOTAL_ORDEM", "n", "99.99", "General"},
        {6, "ORDEM_COMPRA", "s", "2020/ 000009106", "General"},
        {6, "TOTAL_GERAL_OC", "n", "718.41", "General"},
        {7, "ORDEM_COMPRA", "", "", ""},
    };
    for (const Celula& c : celulas) {
        const std::string referencia = Coluna(c.campo) + std::to_string(c.linha);
        const report_test::SheetCell celula = planilha.Cell(referencia);
        SCOPED_TRACE(std::string(c.campo) + " " + referencia);
        EXPECT_EQ(celula.kind, c.tipo);
        // A number as the double a spreadsheet program reads from its text.
        if (celula.kind == "n")
            EXPECT_EQ(Numero(celula.value), Numero(c.valor)) << celula.value;
        else
            EXPECT_EQ(celula.value, c.valor);
        EXPECT_EQ(celula.format, c.formato);
    }
}

// A name chosen with its extension is the file itself: asked about, replaced, opened.
TEST_F(ExportaPlanilhaTest, AChosenXlsxIsTheFileAskedAboutAndOpened) {
    const std::string arquivo = dir_.file("lista.xlsx");
    std::ofstream(arquivo) << "antigo";
    Exporta(arquivo, [](auto& d) { d.Expect(ui::DialogKind::Warning, kExiste, ui::mrNo); });
    std::ifstream lido(arquivo);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), "antigo") << "kept on No";

    Exporta(arquivo, [](auto& d) {
        d.Expect(ui::DialogKind::Warning, kExiste, ui::mrYes)
            .Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrYes);
    });
    EXPECT_EQ(report_test::SheetReader(arquivo).Cell("A1").value, "Consulta Ordem de Compra");
    EXPECT_EQ(abertos, std::vector<std::string>{arquivo});
    EXPECT_FALSE(std::filesystem::exists(arquivo + ".xlsx"));
}

TEST_F(ExportaPlanilhaTest, CancellingNoProgramToOpenItAndAFileThatCannotBeWritten) {
    Exporta("");
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()) ||
                !std::filesystem::exists(dir_.file("Consulta Ordem de Compra.xlsx")));

    abre = false;
    Exporta(dir_.file("lista"), [](auto& d) {
        d.Expect(ui::DialogKind::Confirmation, kConcluida, ui::mrYes)
            .Expect(ui::DialogKind::Warning,
                    "Não foi possível iniciar o  Microsoft Excel.\r\n"
                    "Verifique se algum destes softwares estão instalado!");
    });
    EXPECT_EQ(dialogs.Asked().back().caption, ".:: Advertência ::.");

    const std::string semPasta = dir_.file("nao/existe/lista");
    Exporta(semPasta, [&](auto& d) {
        d.Expect(ui::DialogKind::Warning,
                 "Atenção: Ocorreu um erro ao gerar a exportação da planinha para o Excel! "
                 "\rErro: cannot write the spreadsheet file '" +
                     semPasta +
                     ".xlsx': Error creating output xlsx file. Usually a permissions error.");
    });
}

}  // namespace
