// One table registers the toolkit's component classes, one row each.
#include "ui/class_registry.h"
#include "ui/bevel.h"
#include "ui/bit_btn.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/cx_date_edit.h"
#include "ui/cx_grid.h"
#include "ui/cx_radio_group.h"
#include "ui/cx_spin_edit.h"
#include "ui/cx_styles.h"
#include "ui/db_check_box.h"
#include "ui/db_combo_box.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_radio_group.h"
#include "ui/db_text.h"
#include "ui/edit.h"
#include "ui/group_box.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/list_view.h"
#include "ui/mask_edit.h"
#include "ui/memo.h"
#include "ui/menus.h"
#include "ui/numeric_edit.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/radio_button.h"
#include "ui/radio_group.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"
#include "ui/splitter.h"
#include "ui/status_bar.h"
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
        Row<TBevel>(),
        Row<TBitBtn>(),
        Row<TButton>(),
        Row<TCheckBox>(),
        Row<TComboBox>(),
        Row<TEdit>(),
        Row<TGroupBox>(),
        Row<TImage>(),
        Row<TLabel>(),
        Row<TMemo>(),
        Row<TMenuItem>(),
        Row<TPopupMenu>(),
        Row<TMainMenu>(),
        Row<TPageControl>(),
        Row<TTabSheet>(),
        Row<TPanel>(),
        Row<TRadioButton>(),
        Row<TRadioGroup>(),
        Row<TScrollBox>(),
        Row<TSpeedButton>(),
        Row<TTimer>(),
        Row<TToolBar>(),
        Row<TMaskEdit>(),
        Row<TNumericEdit>(),
        Row<TListBox>(),
        Row<TListView>(),
        Row<TSplitter>(),
        Row<TStatusBar>(),
        Row<TDBEdit>(),
        Row<TDBMemo>(),
        Row<TDBText>(),
        Row<TDBCheckBox>(),
        Row<TDBRadioGroup>(),
        Row<TDBComboBox>(),
        Row<TDBLookupComboBox>(),
        Row<TDBGrid>(),
        Row<TcxDateEdit>(),
        Row<TcxDBDateEdit>(),
        Row<TcxSpinEdit>(),
        Row<TcxDBSpinEdit>(),
        Row<TcxCurrencyEdit>(),
        Row<TcxDBCurrencyEdit>(),
        Row<TcxGrid>(),
        Row<TcxGridDBTableView>(),
        Row<TcxGridDBBandedTableView>(),
        Row<TcxStyle>(),
        Row<TcxStyleRepository>(),
        Row<TcxRadioGroup>(),
        Row<TcxDBRadioGroup>(),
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
