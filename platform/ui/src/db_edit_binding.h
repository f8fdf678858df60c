// What a data-aware edit and a data-aware memo share: showing the field, typing that starts
// an edit, the write on exit and Esc. Each control forwards its overrides here.
#pragma once

#include "ui/edit.h"
#include "ui/field_data_link.h"

namespace ui {

class EditFieldBinding {
  public:
    // A single-line edit shows the field's display text while it has no focus; in a memo
    // Enter is typing too.
    EditFieldBinding(TCustomEdit& edit, TFieldDataLink& link, bool multiLine);

    void ApplyReadOnly();
    void ShowField();
    // The user changed the text.
    void Changed() {
        if (!showing_) {
            link_.SetModified();
        }
    }
    // Esc puts the field back; Delete starts an edit. False when the key is refused.
    bool KeyDown(Word& key);
    // A typed character starts an edit; it is swallowed when the field cannot change.
    void KeyPress(Char& key);
    // Writes the pending text; a refused write selects the text and raises.
    void UpdateRecord();

  private:
    void ShowText(const std::string& text);

    TCustomEdit& edit_;
    TFieldDataLink& link_;
    bool multiLine_;
    bool showing_ = false;
};

}  // namespace ui
