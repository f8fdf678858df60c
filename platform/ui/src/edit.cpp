// Edits keep their text in the widget, where the user types it; the upper-case option turns
// typed letters into capitals as they arrive.
#include "ui/edit.h"

#include "qt/guarded.h"
#include "qt/line_edit_peer.h"

namespace ui {

LineEditPeer::LineEditPeer() : Peer(new QLineEdit) {
    // textEdited fires for typing but not for setText, so text set from code keeps its case, and
    // the setText below does not call this handler again.
    QObject::connect(Edit(), &QLineEdit::textEdited, Guarded(nullptr, [this](const QString& text) {
                         if (charCase == TEditCharCase::ecNormal) {
                             return;
                         }
                         const QString cased = charCase == TEditCharCase::ecUpperCase
                                                   ? text.toUpper()
                                                   : text.toLower();
                         if (cased != text) {
                             // setText moves the cursor to the end, so it is put back: typing b
                             // between A and C gives "ABC" with the cursor still at 2.
                             const int cursor = Edit()->cursorPosition();
                             Edit()->setText(cased);
                             Edit()->setCursorPosition(cursor);
                         }
                     }));
    QObject::connect(Edit(), &QLineEdit::textChanged, Guarded(nullptr, [this] {
                         if (changed) {
                             changed();
                         }
                     }));
}

void LineEditPeer::SetText(const std::string& text) {
    // Setting an equal text would still move the cursor and clear the selection and the undo
    // history.
    if (Edit()->text() != ToQString(text)) {
        Edit()->setText(ToQString(text));
    }
}

std::string LineEditPeer::Text() const {
    return FromQString(Edit()->text());
}

TCustomEdit::TCustomEdit(TComponent* owner, std::unique_ptr<Peer> peer)
    : TWinControl(owner, std::move(peer)) {
    SetColor(clWindow);
    // Runs for typed and for programmatic changes alike. A class that cares about the difference
    // has to track it, as EditFieldBinding does with showing_.
    GetPeer().changed = [this] { Change(); };
}

TCustomEdit::TCustomEdit(TComponent* owner)
    : TCustomEdit(owner, std::make_unique<LineEditPeer>()) {}

std::string TCustomEdit::Text() const {
    return GetPeer().Text();
}

void TCustomEdit::SetText(const std::string& text) {
    TWinControl::SetText(text);
}

void TCustomEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    GetPeer().SetReadOnly(readOnly);
}

void TCustomEdit::SetCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    // The option is always stored, but only a line edit's peer can apply it; with another peer the
    // widget is left alone.
    if (auto* peer = dynamic_cast<LineEditPeer*>(&GetPeer())) {
        peer->charCase = charCase;
    }
}

void TCustomEdit::SetMaxLength(int maxLength) {
    maxLength_ = maxLength;
    if (auto* peer = dynamic_cast<LineEditPeer*>(&GetPeer())) {
        // Zero or less means no limit of our own, and 32767 is QLineEdit's default maximum.
        peer->Edit()->setMaxLength(maxLength > 0 ? maxLength : 32767);
    }
}

void TCustomEdit::SelectAll() {
    if (auto* peer = dynamic_cast<LineEditPeer*>(&GetPeer())) {
        peer->Edit()->selectAll();
    }
}

void TCustomEdit::Change() {
    if (OnChange) {
        RunHandler(this, [&] { OnChange(this); });
    }
}

void TCustomEdit::Assign(const TComponent& source) {
    TWinControl::Assign(source);
    const auto& other = dynamic_cast<const TCustomEdit&>(source);
    // The setters are used instead of copying the members so that the widget takes on each value
    // too.
    SetReadOnly(other.readOnly_);
    SetCharCase(other.charCase_);
    SetMaxLength(other.maxLength_);
    OnChange = other.OnChange;
}

}  // namespace ui
