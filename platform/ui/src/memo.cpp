// A memo is a plain-text edit; its lines are joined with "\r\n" as the class library's are.
#include "ui/memo.h"

#include <QPlainTextEdit>

#include "qt/peer.h"

namespace ui {

namespace {

class MemoPeer : public Peer {
  public:
    MemoPeer() : Peer(new QPlainTextEdit) {
        QObject::connect(Edit(), &QPlainTextEdit::textChanged, [this] {
            if (changed) {
                changed();
            }
        });
    }
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(Widget()); }
    void SetText(const std::string& text) override {
        QString plain = ToQString(text);
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (Edit()->toPlainText() != plain) {
            Edit()->setPlainText(plain);
        }
    }
    std::string Text() const override {
        QString text = Edit()->toPlainText();
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return FromQString(text);
    }
    void SetReadOnly(bool readOnly) override { Edit()->setReadOnly(readOnly); }
};

}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner, std::make_unique<MemoPeer>()) {}

}  // namespace ui
