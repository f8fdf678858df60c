// Class tests by name walk the class tree from the object's own class up to TObject.
#include "ui/object.h"

namespace ui {

bool TObject::InheritsFrom(const std::string& className) const {
    for (const ClassInfo* info = &Class(); info != nullptr; info = info->parent) {
        if (className == info->name) {
            return true;
        }
    }
    return false;
}

}  // namespace ui
