// Translated windows: open windows switch at once, a window created later takes the active
// language, a base window's table covers what its descendants inherit, empty cells keep the
// Portuguese text; message boxes and Qt's own texts follow the language; and the grid pack's
// localizer file.
#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include <lang/language_dispatcher.h>
#include <lang/localizer.h>
#include <lang/translation_table.h>
#include <rtl/exceptions.h>
#include <ui/dialog_script.h>
#include <ui/dialogs.h>
#include <ui/form.h>
#include <ui/screen.h>
#include <ui/speed_button.h>

namespace {

using namespace lang;

// A record-editor base with its table; the descendant adds a button of its own.
class DetailBase : public ui::TForm {
  public:
    DetailBase(ui::TComponent* owner, TsiLangDispatcher& dispatcher) : ui::TForm(owner) {
        SetName("F_DetailGrid5");
        B_Grava = new ui::TSpeedButton(this);
        B_Grava->SetName("B_Grava");
        B_Grava->SetCaption("&Grava");
        table = new TsiLang(this);
        table->AddProperty("B_Grava", TranslatedProperty::Caption, {"&Grava", "&Graba", "&Save"});
        table->AddProperty("B_Grava", TranslatedProperty::Hint, {"Gravar e fechar a tela", "", ""});
        table->AddString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?",
                                   "Do you delete record?"});
        table->SetDispatcher(&dispatcher);
    }
    ui::TSpeedButton* B_Grava;
    TsiLang* table;
};

class PaymentTermsEditor : public DetailBase {
  public:
    PaymentTermsEditor(ui::TComponent* owner, TsiLangDispatcher& dispatcher)
        : DetailBase(owner, dispatcher) {
        B_Outro = new ui::TSpeedButton(this);
        B_Outro->SetName("B_Outro");
        B_Outro->SetCaption("&Outro");
    }
    ui::TSpeedButton* B_Outro;
};

TEST(TranslationTables, OpenWindowsSwitchTogetherAndNewOnesTakeTheActiveLanguage) {
    TsiLangDispatcher dispatcher;
    auto* first = ui::CreateForm<PaymentTermsEditor>(nullptr, dispatcher);
    auto* second = ui::CreateForm<DetailBase>(nullptr, dispatcher);
    EXPECT_EQ(first->B_Grava->Caption(), "&Grava");

    dispatcher.SetActiveLanguage(langEnglish);
    EXPECT_EQ(first->B_Grava->Caption(), "&Save");
    EXPECT_EQ(second->B_Grava->Caption(), "&Save");
    EXPECT_EQ(first->B_Grava->Hint(), "Gravar e fechar a tela");  // empty cell: Portuguese
    EXPECT_EQ(first->B_Outro->Caption(), "&Outro");               // not in the base's table
    EXPECT_EQ(first->table->GetString("IDS_0"), "Do you delete record?");

    auto* third = ui::CreateForm<DetailBase>(nullptr, dispatcher);
    EXPECT_EQ(third->B_Grava->Caption(), "&Save");
    dispatcher.SetActiveLanguage(langSpanish);
    EXPECT_EQ(third->table->GetString("IDS_0"), "Desea borrar el registro?");
    dispatcher.SetActiveLanguage(7);  // any number is taken; unknown ones show Portuguese
    EXPECT_EQ(third->B_Grava->Caption(), "&Grava");
    EXPECT_THROW(third->table->GetString("IDS_9"), rtl::Exception);

    first->Free();
    second->Free();
    third->Free();
    EXPECT_EQ(dispatcher.TableCount(), 0);
}

TEST(Localizer, ReadsTheLanguagesOfTheFileAndSelectsByIndex) {
    const auto path = std::filesystem::temp_directory_path() / "traducaodevexpress.ini";
    {
        std::ofstream file(path);
        file << "; pack texts\n[English]\nscxGridGroupByBoxCaption=Drag a column here\n"
                "[Portuguese]\nscxGridGroupByBoxCaption=Arraste uma coluna aqui\n";
    }
    TcxLocalizer localizer;
    localizer.LoadFromFile(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(localizer.LanguageCount(), 2);
    EXPECT_EQ(localizer.LanguageName(1), "Portuguese");
    EXPECT_EQ(localizer.Translate("scxGridGroupByBoxCaption", "default"), "default");  // inactive
    localizer.SetLanguageIndex(1);
    localizer.Active = true;
    EXPECT_EQ(localizer.Translate("scxGridGroupByBoxCaption", "default"),
              "Arraste uma coluna aqui");
    EXPECT_EQ(localizer.Translate("scxMissing", "default"), "default");
    localizer.SetLanguageIndex(5);
    EXPECT_EQ(localizer.LanguageIndex(), 1);
    EXPECT_THROW(localizer.LoadFromFile("/nonexistent/traducaodevexpress.ini"), rtl::Exception);
}

// Message boxes are captioned and their standard buttons labelled in the session's language,
// whatever window asks: a Portuguese session read "Confirm", "&Yes", "&No".
TEST(TranslationTables, TheSessionsLanguageLabelsTheMessageBoxes) {
    TsiLangDispatcher dispatcher;
    ui::TForm janela(nullptr);
    ui::DialogScript dialogs([](const std::string& failure) { ADD_FAILURE() << failure; });
    auto ask = [&] {
        ui::Screen().SetActiveForm(&janela);
        dialogs.Expect(ui::DialogKind::Confirmation, "Excluir?", ui::mrYes);
        ui::MessageDlg("Excluir?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNoCancel);
        const ui::DialogRequest& asked = dialogs.Asked().back();
        std::string shown = asked.caption;
        for (const std::string& button : asked.buttonCaptions)
            shown += " " + button;
        return shown;
    };
    EXPECT_EQ(ask(), "Confirmação &Sim &Não Cancelar");
    dispatcher.SetActiveLanguage(langSpanish);
    EXPECT_EQ(ask(), "Confirmar &Sí &No Cancelar");
    dispatcher.SetActiveLanguage(langEnglish);
    EXPECT_EQ(ask(), "Confirm &Yes &No Cancel");
    dispatcher.SetActiveLanguage(7);
    EXPECT_EQ(ask(), "Confirmação &Sim &Não Cancelar") << "a language outside 1-3";
    ui::Screen().SetActiveForm(nullptr);
}

// Qt's own texts (a button box's, the file dialog's) follow the module's language as well.
TEST(TranslationTables, TheSessionsLanguageTranslatesQtsOwnTexts) {
    const auto yes = [] {
        const QDialogButtonBox box(QDialogButtonBox::Yes);
        return box.button(QDialogButtonBox::Yes)->text().toStdString();
    };
    TsiLangDispatcher dispatcher;
    EXPECT_EQ(yes(), "&Sim");
    dispatcher.SetActiveLanguage(langSpanish);
    EXPECT_EQ(yes(), "&Sí");
    dispatcher.SetActiveLanguage(langEnglish);
    EXPECT_EQ(yes(), "&Yes");
    dispatcher.SetActiveLanguage(langPortuguese);
    EXPECT_EQ(yes(), "&Sim");
}

}  // namespace
