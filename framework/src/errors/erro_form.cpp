/*
 * Shows an exception to the user in a borderless modal window. Translate is the way in: it has the
 * database turn the raw message into a readable one, keeps the raw text for the clipboard and
 * shows the result. A message that carries the accounting marker takes another path, on which a
 * block records the inconsistencies, a second window lists them and another block clears them
 * again.
 */
#include "framework/erro_form.h"

#include "framework/processar_contabilizacao_inconsistencia.h"
#include "framework/statements.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/bevel.h"
#include "ui/clipboard.h"
#include "ui/glyphs.h"

namespace framework {

namespace {

// Searched for anywhere in the message text, with upper and lower case distinguished.
constexpr const char* kAccountingMarker = "CTB_ONLINE";

void RunBlock(const char* block) {
    shell::NewQuery(block)->ExecSQL();
}

// The raw message is bound as a parameter, so quotes in it cannot break the statement. A database
// failure is raised to Translate, which has a fallback.
std::string TranslatedMessage(const std::string& raw) {
    auto query = shell::NewQuery(statements::TraducaoDoErro);
    query->ParamByName("1").SetAsString(raw);
    query->Open();
    return query->FieldByName("mensagem").AsString();
}

}  // namespace

TF_Erro::TF_Erro(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("F_Erro");
    SetCaption("Mensagem");
    SetBorderStyle(ui::TFormBorderStyle::bsNone);
    Position = ui::TPosition::poScreenCenter;
    SetBounds(0, 0, 420, 220);

    Image1 = new ui::TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(this);
    Image1->SetAlign(ui::TAlign::alClient);
    Image1->SetStretch(true);
    // The window has no border of its own: a frame sets it off from the window behind it.
    auto* moldura = new ui::TBevel(this);
    moldura->SetName("Bevel_Moldura");
    moldura->SetParent(this);
    moldura->SetAlign(ui::TAlign::alClient);
    moldura->SetShape(ui::TBevelShape::bsBox);
    Image2 = new ui::TImage(this);
    Image2->SetName("Image2");
    Image2->SetParent(this);
    Image2->SetBounds(12, 12, 48, 48);
    Image2->SetCenter(true);
    if (const auto icone = ui::StandardGlyphPicture(ui::TStandardGlyph::sgErro); !icone.empty())
        Image2->LoadFromBytes(icone);

    PopupMenu1 = new ui::TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Copiarinformaestcnicas1 = new ui::TMenuItem(this);
    Copiarinformaestcnicas1->SetName("Copiarinformaestcnicas1");
    Copiarinformaestcnicas1->SetCaption("Copiar informações técnicas");
    Copiarinformaestcnicas1->OnClick = [this](ui::TObject* s) { Copiarinformaestcnicas1Click(s); };
    PopupMenu1->Items().Add(Copiarinformaestcnicas1);
    Fechar1 = new ui::TMenuItem(this);
    Fechar1->SetName("Fechar1");
    Fechar1->SetCaption("Fechar");
    // Enter closes the window through this item, which runs the same handler as the OK button.
    Fechar1->SetShortCut(ui::ShortCut(ui::VK_RETURN));
    Fechar1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    PopupMenu1->Items().Add(Fechar1);

    Memo1 = new ui::TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(this);
    Memo1->SetBounds(72, 12, 336, 150);
    Memo1->SetReadOnly(true);
    Memo1->SetBorderStyle(ui::TBorderStyle::bsNone);
    Memo1->SetPopupMenu(PopupMenu1);

    SpeedButton1 = new ui::TSpeedButton(this);
    SpeedButton1->SetName("SpeedButton1");
    SpeedButton1->SetParent(this);
    SpeedButton1->SetCaption("&OK");
    SpeedButton1->SetBounds(170, 176, 80, 30);
    SpeedButton1->SetGlyph(ui::TStandardGlyph::sgOK);
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
}

void TF_Erro::Translate(ui::TObject*, const std::exception& E) {
    std::string raw = E.what();
    // Tested before the Modal() check, so an accounting message is handled even while this window
    // is already showing another error.
    if (raw.find(kAccountingMarker) != std::string::npos) {
        ProcessaContabilizacao();
        return;
    }
    // An error raised while this window is open goes to the application's own display; the message
    // and technical text of the first error stay as they are.
    if (Modal()) {
        ui::Application().ShowException(E);
        return;
    }
    // Stored before the translation, so the copy command has the original text even when
    // translating fails.
    sMensagemTecnica = raw;
    std::string shown;
    try {
        shown = TranslatedMessage(raw);
    } catch (const std::exception&) {
        // Translating needs the database, which may be what failed in the first place; the user
        // then sees the raw message.
        shown = raw;
    }
    MostraMensagem(shown);
}

void TF_Erro::MostraMensagem(const std::string& mensagem) {
    Memo1->Lines().SetText(mensagem);
    ShowModal();
}

void TF_Erro::ProcessaContabilizacao() {
    RunBlock(statements::GravaInconsistencias);
    TF_ProcessarContabilizacaoInconsistencia* window = nullptr;
    try {
        window = ui::CreateForm<TF_ProcessarContabilizacaoInconsistencia>(this);
        // Closed first so that the rows are read anew even if creating the window has already
        // opened the query.
        window->Q_Inconsistencia->Close();
        window->Q_Inconsistencia->Open();
        if (!window->Q_Inconsistencia->IsEmpty())
            window->ShowModal();
    } catch (...) {
        // Still null when creating the window was what failed.
        if (window != nullptr)
            window->Free();
        // The recorded inconsistencies are cleared on the failing path too, before the error goes
        // on to the caller.
        RunBlock(statements::ZeraInconsistencias);
        throw;
    }
    window->Free();
    RunBlock(statements::ZeraInconsistencias);
}

void TF_Erro::SpeedButton1Click(ui::TObject*) {
    SetModalResult(ui::mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click(ui::TObject*) {
    // Both texts are copied under their own headings: the one shown in the memo, then the
    // untranslated one.
    ui::Clipboard().SetAsText("****** Mensagem Exibida ******\n" + Memo1->Text() +
                              "\n\n****** Mensagem Técnica ******\n" + sMensagemTecnica);
}

}  // namespace framework
