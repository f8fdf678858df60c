/*
 * Writes a dataset to an .xlsx file and offers to open it. The chosen name is first given its
 * extension, so that the question about overwriting concerns the file really written. Grava then
 * turns every field into a column and has the sheet written under a temporary name before it takes
 * the final one. A standard exception on the way ends in a warning to the user and does not reach
 * the caller.
 */
#include "orderstatus/exporta_planilha.h"

#include <exception>
#include <filesystem>

#include "report/dataset_rows.h"
#include "report/spreadsheet_device.h"
#include "rtl/file_replacement.h"
#include "rtl/strings.h"
#include "ui/dialogs.h"
#include "ui/shell_open.h"

namespace orderstatus {

namespace {

constexpr const char* kExtensao = ".xlsx";
constexpr const char* kPlanilha = "Plan1";

bool Pergunta(const std::string& texto) {
    return ui::MessageDlg(texto, ui::TMsgDlgType::mtWarning, ui::mbYesNo) == ui::mrYes;
}

// The columns are the dataset's fields in their own order, whether or not a grid shows them.
void Grava(data::TDataSet& lista, const std::string& arquivo, const std::string& titulo) {
    report::SheetTable tabela{.sheetName = kPlanilha, .title = titulo, .columns = {}};
    for (int i = 0; i < lista.FieldCount(); ++i) {
        const std::string& nome = lista.Fields()[i].FieldName();
        // The field's name serves twice, as the column's field and as its heading.
        tabela.columns.push_back({nome, nome});
    }
    report::DataSetRows linhas(lista);
    // ExportSheet gets the temporary name, not arquivo, so an existing file is not the one being
    // written while the rows are read.
    rtl::ReplaceFileWith(arquivo, [&](const std::string& temporario) {
        report::ExportSheet(linhas, tabela, temporario);
    });
}

// The file in the program the desktop opens it with.
void AbrePlanilha(const std::string& arquivo) {
    if (!ui::OpenDocument(arquivo))
        ui::MessageBox(
            "Não foi possível iniciar o  Microsoft Excel.\r\n"
            "Verifique se algum destes softwares estão instalado!",
            ".:: Advertência ::.", ui::MB_ICONWARNING);
}

}  // namespace

// The extension is compared without regard to case: "Lista.XLSX" is kept, while "Lista.xls"
// becomes "Lista.xls.xlsx". The name must be longer than the extension's 5 characters, so ".xlsx"
// alone gets it added again.
std::string ArquivoPlanilha(const std::string& nomeEscolhido) {
    const std::size_t tamanho = std::string(kExtensao).size();
    const bool temExtensao =
        nomeEscolhido.size() > tamanho &&
        rtl::LowerCase(nomeEscolhido.substr(nomeEscolhido.size() - tamanho)) == kExtensao;
    return temExtensao ? nomeEscolhido : nomeEscolhido + kExtensao;
}

void ExportaPlanilha(data::TDataSet& lista, const std::string& nomeEscolhido,
                     const std::string& titulo) {
    const std::string arquivo = ArquivoPlanilha(nomeEscolhido);
    // The existence test is inside the try as well, because this form of std::filesystem::exists
    // throws when the file's state cannot be read.
    try {
        // The question is asked only when the file exists. Answering no leaves it as it is and
        // ends the export without a message.
        if (std::filesystem::exists(arquivo) &&
            !Pergunta(
                "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"))
            return;
        Grava(lista, arquivo, titulo);
        if (ui::MessageBox("Exportação concluída! \r\nDeseja visualizar a planilha?",
                           ".:: Processo Concluído ::.",
                           ui::MB_ICONQUESTION | ui::MB_YESNO) == ui::IDYES)
            AbrePlanilha(arquivo);
    } catch (const std::exception& erro) {
        ui::MessageDlg(
            std::string("Atenção: Ocorreu um erro ao gerar a exportação da planinha para o Excel! "
                        "\rErro: ") +
                erro.what(),
            ui::TMsgDlgType::mtWarning, ui::mbOK);
    }
}

}  // namespace orderstatus
