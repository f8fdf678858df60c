/*
 * Gives a field that has no display label one made from a caption, with accelerator marks and
 * trailing colons and spaces removed.
 */
#include "field_caption.h"

#include <data/fields.h>

namespace ui {

void NameFieldByCaption(data::TField* field, const std::string& caption) {
    if (field == nullptr || field->HasDisplayLabel()) {
        return;
    }
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "R&&D" becomes "R&D": the second "&" is dropped, being followed by "D".
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') {
            continue;
        }
        shown += caption[i];
    }
    while (!shown.empty() && (shown.back() == ':' || shown.back() == ' ')) {
        shown.pop_back();
    }
    if (!shown.empty()) {
        field->SetDisplayLabel(shown);
    }
}

}  // namespace ui
