// A memo is a plain-text edit; its lines are joined with "\r\n" as the class library's are.
// Lines works on the text itself, so the widget stays the one place the text lives.
#include "ui/memo.h"

#include <QPlainTextEdit>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

class MemoPeer : public Peer {
  public:
    MemoPeer() : Peer(new QPlainTextEdit) {
        // textChanged comes for the user's typing and for setPlainText alike, so both reach the
        // changed callback, which may be unset.
        QObject::connect(Edit(), &QPlainTextEdit::textChanged, Guarded(nullptr, [this] {
                             if (changed) {
                                 changed();
                             }
                         }));
    }
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(Widget()); }
    void SetText(const std::string& text) override {
        QString plain = ToQString(text);
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Setting the same text again would reset the cursor and the undo history and report a
        // change, so equal text is left alone. The comparison needs the "\n" form, which is what
        // the widget returns.
        if (Edit()->toPlainText() != plain) {
            Edit()->setPlainText(plain);
        }
    }
    // Reverses the conversion in SetText: "a\nb" in the widget is read as "a\r\nb".
    std::string Text() const override {
        QString text = Edit()->toPlainText();
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return FromQString(text);
    }
    void SetReadOnly(bool readOnly) override { Edit()->setReadOnly(readOnly); }
};

}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner, std::make_unique<MemoPeer>()) {}

void TCustomMemo::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    static_cast<QPlainTextEdit*>(GetPeer().Widget())
        ->setFrameShape(style == TBorderStyle::bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

// The list is a snapshot. Changing it does nothing to the memo until Write puts it back, which is
// why each editing method here reads, changes and writes.
rtl::TStringList TMemoLines::Read() const {
    rtl::TStringList lines;
    lines.SetText(memo_.Text());
    return lines;
}

void TMemoLines::Write(const rtl::TStringList& lines) {
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) {
        // The break goes before each line but the first, so the text does not end in one: "a" and
        // "b" give "a\r\nb". An empty list gives empty text.
        text += (i > 0 ? "\r\n" : "") + lines[i];
    }
    memo_.SetText(text);
}

void TMemoLines::SetStrings(int index, const std::string& text) {
    rtl::TStringList lines = Read();
    // Should the list refuse the index by throwing, Write is not reached and the memo keeps its
    // text. The same holds for Insert and Delete.
    lines.SetStrings(index, text);
    Write(lines);
}

int TMemoLines::Add(const std::string& text) {
    rtl::TStringList lines = Read();
    const int index = lines.Add(text);
    Write(lines);
    return index;
}

void TMemoLines::Insert(int index, const std::string& text) {
    rtl::TStringList lines = Read();
    lines.Insert(index, text);
    Write(lines);
}

void TMemoLines::Delete(int index) {
    rtl::TStringList lines = Read();
    lines.Delete(index);
    Write(lines);
}

void TMemoLines::Clear() {
    memo_.SetText("");
}

// Splitting into lines and joining again leaves "\r\n" between the lines, whichever breaks the
// list recognised in the text.
void TMemoLines::SetText(const std::string& text) {
    rtl::TStringList lines;
    lines.SetText(text);
    Write(lines);
}

}  // namespace ui
