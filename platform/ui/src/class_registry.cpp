// One table registers the toolkit's component classes, one row each.
#include "ui/class_registry.h"

#include "ui/components.h"

namespace ui {

namespace {

// Maps class names to functions that create the components, so a component can be made from its
// name alone. Each Row pairs the name a class reports through StaticClass with a lambda that
// constructs it, so T needs a public constructor taking an owner. Registration, lookup and
// creation all go through the one map that Registry returns.
template <class T>
std::pair<std::string, ComponentFactory> Row() {
    return {T::StaticClass().name, [](TComponent* owner) { return new T(owner); }};
}

std::map<std::string, ComponentFactory>& Registry() {
    // A function-local static is built on the first call, so registering from another file's
    // static initializer still finds the built-in rows in place.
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
        Row<TTabControl>(),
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
        Row<TStaticText>(),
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
        Row<TcxGridLevel>(),
        Row<TcxHintStyleController>(),
        Row<TcxStyle>(),
        Row<TcxStyleRepository>(),
        Row<TcxRadioGroup>(),
        Row<TcxDBRadioGroup>(),
        Row<TQuery>(),
        Row<TUpdateSQL>(),
        Row<TDataSource>(),
        Row<TClientDataSet>(),
    };
    return registry;
}

}  // namespace

void RegisterComponentClass(const std::string& className, ComponentFactory factory) {
    // Assigning through the index replaces an existing entry: registering "TEdit" again makes
    // later creations use the new factory, while components already made stay as they are.
    Registry()[className] = std::move(factory);
}

bool IsClassRegistered(const std::string& className) {
    return Registry().contains(className);
}

TComponent* CreateComponentOfClass(const std::string& className, TComponent* owner) {
    // The lookup uses find because indexing would add an empty factory for an unknown name, and
    // IsClassRegistered would then answer true for it.
    const auto it = Registry().find(className);
    if (it == Registry().end()) {
        throw rtl::Exception("Class " + className + " not found");
    }
    // The built-in factories return a plain new object constructed with the given owner.
    return it->second(owner);
}

}  // namespace ui
