// A copy is made parent first, so that each child finds its parent's copy; the properties are
// assigned once the copy stands on its parent, as a form's loader does.
#include "ui/template_copy.h"

#include <rtl/exceptions.h>

#include "ui/class_registry.h"
#include "ui/win_control.h"

namespace ui {

std::string NameSuffix(const std::string& name) {
    const auto underscore = name.rfind('_');
    return underscore == std::string::npos ? std::string() : name.substr(underscore);
}

TControl* CopyControlTree(const TControl& source, TComponent* owner, TWinControl* parent,
                          const std::string& suffix) {
    TComponent* made = CreateComponentOfClass(source.ClassName(), owner);
    auto* copy = dynamic_cast<TControl*>(made);
    if (copy == nullptr) {
        made->Free();
        throw rtl::Exception("Class " + source.ClassName() + " is not a control");
    }
    try {
        copy->SetName(source.Name().empty() ? std::string() : source.Name() + suffix);
        copy->SetParent(parent);
        copy->Assign(source);
        if (const auto* container = dynamic_cast<const TWinControl*>(&source)) {
            auto* copiedContainer = static_cast<TWinControl*>(copy);
            for (int i = 0; i < container->ControlCount(); ++i) {
                CopyControlTree(*container->Controls(i), owner, copiedContainer, suffix);
            }
            const auto order = container->GetTabOrderList();
            for (int i = 0; i < copiedContainer->ControlCount(); ++i) {
                if (auto* child = dynamic_cast<TWinControl*>(copiedContainer->Controls(i))) {
                    auto* original = dynamic_cast<TWinControl*>(container->Controls(i));
                    child->SetTabOrder(original->TabOrder());
                }
            }
        }
    } catch (...) {
        copy->Free();
        throw;
    }
    return copy;
}

}  // namespace ui
