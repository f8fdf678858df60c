// One table registers the toolkit's component classes, one row each.
#include "ui/class_registry.h"

#include <map>

#include <rtl/exceptions.h>

#include "ui/bevel.h"
#include "ui/bit_btn.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/group_box.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/menus.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/radio_button.h"
#include "ui/radio_group.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"
#include "ui/timer.h"
#include "ui/tool_bar.h"

namespace ui {

namespace {

template <class T>
std::pair<std::string, ComponentFactory> Row() {
    return {T::StaticClass().name, [](TComponent* owner) { return new T(owner); }};
}

std::map<std::string, ComponentFactory>& Registry() {
    static std::map<std::string, ComponentFactory> registry{
        Row<TBevel>(),       Row<TBitBtn>(),      Row<TButton>(),    Row<TCheckBox>(),
        Row<TComboBox>(),    Row<TEdit>(),        Row<TGroupBox>(),  Row<TImage>(),
        Row<TLabel>(),       Row<TMemo>(),        Row<TMenuItem>(),  Row<TPopupMenu>(),
        Row<TMainMenu>(),    Row<TPageControl>(), Row<TTabSheet>(),  Row<TPanel>(),
        Row<TRadioButton>(), Row<TRadioGroup>(),  Row<TScrollBox>(), Row<TSpeedButton>(),
        Row<TTimer>(),       Row<TToolBar>(),
    };
    return registry;
}

}  // namespace

void RegisterComponentClass(const std::string& className, ComponentFactory factory) {
    Registry()[className] = std::move(factory);
}

bool IsClassRegistered(const std::string& className) {
    return Registry().contains(className);
}

TComponent* CreateComponentOfClass(const std::string& className, TComponent* owner) {
    const auto it = Registry().find(className);
    if (it == Registry().end()) {
        throw rtl::Exception("Class " + className + " not found");
    }
    return it->second(owner);
}

}  // namespace ui
