// The class library's mask characters become Qt's input-mask characters: "0" (a digit that
// must be typed) is Qt's "9", "9" (a digit that may be left blank) is Qt's "0", "L"/"l" letters
// are "A"/"a", "A"/"a" letters or digits are "N"/"n", "C"/"c" any character are "X"/"x".
// "!" (trim leading blanks) has no Qt counterpart and is dropped; every other character is a
// literal, escaped when Qt would read it as a mask character.
#include "ui/mask_edit.h"

#include <rtl/strings.h>

#include "qt/line_edit_peer.h"

namespace ui {

namespace {

struct ConvertedMask {
    QString qtMask;
    // One character for each position of the displayed text: "L" for a literal, "." for a place
    // the user fills. Text() uses it to tell them apart.
    std::string literalPositions;
};

// Translates the mask part alone, without its ";" fields. With "_" as the blank, "00/L" gives the
// Qt mask "99/A;_" and the positions "..L.".
ConvertedMask ConvertMask(const std::string& mask, char blank) {
    // The characters that Qt does not take as plain literals in a mask. A literal found here gets
    // a backslash: "[" becomes "\[".
    static const std::string kQtMeta = "AaNnXx90Dd#HhBb><!{}[];\\";
    ConvertedMask out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        char qt = 0;
        switch (c) {
            case '0':
                qt = '9';
                break;
            case '9':
                qt = '0';
                break;
            case '#':
                qt = '#';
                break;
            case 'L':
                qt = 'A';
                break;
            case 'l':
                qt = 'a';
                break;
            case 'A':
                qt = 'N';
                break;
            case 'a':
                qt = 'n';
                break;
            case 'C':
                qt = 'X';
                break;
            case 'c':
                qt = 'x';
                break;
            case '>':
            case '<':
                // The case switches mean the same to Qt and take up no place in the text, so
                // literalPositions gets no mark for them. One mark too many would shift all the
                // later ones.
                out.qtMask += QChar(c);
                continue;
            case '!':
                continue;
            default:
                break;
        }
        if (qt != 0) {
            out.qtMask += QChar(qt);
            out.literalPositions += '.';
            continue;
        }
        // A backslash makes the next character a literal, and ++i keeps that one from being read
        // again as a mask character: "\0" is a literal zero. A backslash at the very end stands
        // for itself.
        const char literal = c == '\\' && i + 1 < mask.size() ? mask[++i] : c;
        if (kQtMeta.find(literal) != std::string::npos) {
            out.qtMask += QChar('\\');
        }
        out.qtMask += QChar(literal);
        out.literalPositions += 'L';
    }
    // Qt reads the character after the semicolon as the one to show in empty places.
    out.qtMask += QChar(';');
    out.qtMask += QChar(blank);
    return out;
}

}  // namespace

TCustomMaskEdit::TCustomMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

void TCustomMaskEdit::SetEditMask(const std::string& mask) {
    editMask_ = mask;
    auto* edit = static_cast<LineEditPeer&>(GetPeer()).Edit();
    if (mask.empty()) {
        edit->setInputMask(QString());
        literalPositions_.clear();
        return;
    }
    // The mask may have two more fields after semicolons. In "000;0;*" first is 3 and second is 5:
    // the "0" between them means that literals are left out of Text(), and "*" is the blank.
    // Without these fields literals are kept and the blank is "_".
    const std::size_t first = mask.find(';');
    const std::size_t second = first == std::string::npos ? first : mask.find(';', first + 1);
    saveLiterals_ = first == std::string::npos || mask.substr(first + 1, 1) != "0";
    blank_ = second != std::string::npos && second + 1 < mask.size() ? mask[second + 1] : '_';
    const ConvertedMask converted = ConvertMask(mask.substr(0, first), blank_);
    literalPositions_ = converted.literalPositions;
    edit->setInputMask(converted.qtMask);
}

// The text as displayed, with literals and blanks.
std::string TCustomMaskEdit::EditText() const {
    return FromQString(static_cast<LineEditPeer&>(GetPeer()).Edit()->displayText());
}

std::string TCustomMaskEdit::Text() const {
    if (editMask_.empty()) {
        return TCustomEdit::Text();
    }
    const QString shown = static_cast<LineEditPeer&>(GetPeer()).Edit()->displayText();
    QString text;
    // Goes through the displayed text place by place. With the mask "00/00;0;_" and "12/3_" on
    // show, the slash is dropped as a literal and "_" as a blank, which gives "123"; with literals
    // saved it gives "12/3".
    for (int i = 0; i < shown.size(); ++i) {
        const bool literal = static_cast<std::size_t>(i) < literalPositions_.size() &&
                             literalPositions_[static_cast<std::size_t>(i)] == 'L';
        if ((literal && !saveLiterals_) || (!literal && shown[i] == QChar(blank_))) {
            continue;
        }
        text += shown[i];
    }
    return rtl::TrimRight(FromQString(text));
}

void TCustomMaskEdit::Assign(const TComponent& source) {
    // The mask comes before the base class's part, so that whatever text that part sets meets the
    // right mask.
    SetEditMask(dynamic_cast<const TCustomMaskEdit&>(source).editMask_);
    TCustomEdit::Assign(source);
}

}  // namespace ui
