// The edit shows what the link says and the link writes what the edit holds; the edit's
// own ReadOnly and the field's writability together decide whether the widget takes typing.
#include "db_edit_binding.h"

#include "qt/peer.h"

namespace ui {

EditFieldBinding::EditFieldBinding(TCustomEdit& edit, TFieldDataLink& link, bool multiLine)
    : edit_(edit), link_(link), multiLine_(multiLine) {
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnEditingChange = [this] { ApplyReadOnly(); };
    link_.OnUpdateData = [this] { link_.Field()->SetText(edit_.Text()); };
}

void EditFieldBinding::ApplyReadOnly() {
    edit_.GetPeer().SetReadOnly(edit_.ReadOnly() || !link_.CanModify());
}

void EditFieldBinding::ShowField() {
    ApplyReadOnly();
    data::TField* field = link_.Field();
    if (field == nullptr) {
        ShowText("");
        return;
    }
    if (field->DataType() == data::TFieldType::ftString && field->Size() > 0 &&
        field->Size() != edit_.MaxLength()) {
        edit_.SetMaxLength(field->Size());
    }
    const bool display = !multiLine_ && !edit_.Focused();
    ShowText(display ? field->DisplayText() : field->Text());
}

void EditFieldBinding::ShowText(const std::string& text) {
    showing_ = true;
    edit_.SetText(text);
    showing_ = false;
}

bool EditFieldBinding::KeyDown(Word& key) {
    if (key == VK_ESCAPE && link_.Modified()) {
        link_.Reset();
        edit_.SelectAll();
        key = 0;
    } else if (key == VK_DELETE && !link_.Edit()) {
        key = 0;
    }
    return key != 0;
}

// A character the field cannot hold (a letter in a number) is not typed at all, as the class
// library's edits did.
void EditFieldBinding::KeyPress(Char& key) {
    const bool edits = key == VK_BACK || key >= 0x20 || key == 0x16 || key == 0x18 ||
                       (multiLine_ && key == VK_RETURN);
    const data::TField* field = link_.Field();
    if (key >= 0x20 && field != nullptr && !field->IsValidChar(key)) {
        key = 0;
    } else if (edits && (edit_.ReadOnly() || !link_.Edit())) {
        key = 0;
    }
}

void EditFieldBinding::UpdateRecord() {
    try {
        link_.UpdateRecord();
    } catch (...) {
        edit_.SelectAll();
        throw;
    }
}

}  // namespace ui
