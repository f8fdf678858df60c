/*
 * Sets a common title, border, position and size for windows, and adds Enter-key handling and
 * helpers that set provider flags on dataset fields.
 */
#include "framework/global_form.h"

#include <algorithm>

#include "data/fields.h"

namespace framework {

namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 420;

}  // namespace

GlobalWindow::GlobalWindow(ui::TComponent* owner, ToolBarLook look) : FramedWindow(owner, look) {
    SetCaption("<Inserir um Título>");
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    Position = ui::TPosition::poScreenCenter;
    SetBounds(0, 0, kDesignWidth, kDesignHeight);
}

void GlobalWindow::B_SairClick(ui::TObject*) {
    Close();
}

TCF_Global_FormXE::TCF_Global_FormXE(ui::TComponent* owner)
    : GlobalWindow(owner, ToolBarLook::White) {
    KeyPreview = true;
    OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
}

void TCF_Global_FormXE::FormKeyPress(ui::TObject*, ui::Char& Key) {
    HandleEnterKey(*this, Key, {});
}

// Overwrites the flags of the named fields, so a call after SetFlagKey drops a key field's key
// flags unless Flags contains them.
void TCF_Global_FormXE::SetFlagField(data::TDataSet& DataSet,
                                     const std::vector<std::string>& Fields,
                                     data::TProviderFlags Flags) {
    for (const std::string& name : Fields) {
        data::TField& field = DataSet.FieldByName(name);
        field.SetProviderFlags(Flags);
        field.SetRequired(false);
    }
}

// Key fields get exactly these three flags, whatever they had. The others lose just pfInWhere, so
// pfInUpdate | pfInWhere becomes pfInUpdate, and updates then locate a row by its keys. A key name
// that matches no field is ignored.
void TCF_Global_FormXE::SetFlagKey(data::TDataSet& DataSet, const std::vector<std::string>& Keys) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        data::TField& field = DataSet.Fields()[i];
        if (std::find(Keys.begin(), Keys.end(), field.FieldName()) != Keys.end())
            field.SetProviderFlags(data::pfInUpdate | data::pfInWhere | data::pfInKey);
        else
            field.SetProviderFlags(field.ProviderFlags() & ~data::pfInWhere);
    }
}

}  // namespace framework
