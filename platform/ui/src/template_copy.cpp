// The copy runs in two passes. The first makes every copy, parent first so that each child
// finds its parent's copy, and assigns its properties once it stands on that parent, as a
// form's builder does; every pair (template, copy) is kept. The second sets each copy's
// references from its template's through those pairs, so the order in which the caller lists
// the non-visual components does not matter.
#include "ui/template_copy.h"

#include <rtl/exceptions.h>
#include <rtl/strings.h>

#include "ui/class_registry.h"
#include "ui/cx_grid.h"
#include "ui/data_components.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/menus.h"
#include "ui/win_control.h"

namespace ui {

namespace {

class Copies {
  public:
    Copies(TComponent* owner, std::string suffix) : owner_(owner), suffix_(std::move(suffix)) {}

    // A component of the template's class, named by the suffix rule, kept for the relinking.
    template <class T>
    T& Make(const T& source, const std::string& name) {
        TComponent* made = CreateComponentOfClass(source.ClassName(), owner_);
        Keep(source, *made);  // from here on a failure frees it with the rest
        auto* copy = dynamic_cast<T*>(made);
        if (copy == nullptr) {
            throw rtl::Exception("Class " + source.ClassName() + " cannot be copied here");
        }
        copy->SetName(name);
        return *copy;
    }
    void Keep(const TComponent& source, TComponent& copy) { pairs_.push_back({&source, &copy}); }
    std::string Named(const std::string& name) const {
        return name.empty() ? name : name + suffix_;
    }

    // The copy made of `target` in this call, or none.
    template <class T>
    T* CopyOf(const T* target) const {
        for (const auto& [source, copy] : pairs_) {
            if (target != nullptr && dynamic_cast<const T*>(source) == target) {
                return dynamic_cast<T*>(copy);
            }
        }
        return nullptr;
    }
    // The copy of `target`, or `target` itself: references to what was not copied stay shared.
    template <class T>
    T* Of(T* target) const {
        T* copy = CopyOf<T>(target);
        return copy != nullptr ? copy : target;
    }

    void Relink() const;
    // Frees every copy made, the last first.
    void Undo() {
        for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it) {
            if (dynamic_cast<const TcxGridColumn*>(it->second) == nullptr) {
                it->second->Free();
            }
        }
    }

  private:
    TComponent* owner_;
    std::string suffix_;
    std::vector<std::pair<const TComponent*, TComponent*>> pairs_;
};

template <class Kind, class Value>
void Follow(const TComponent& source, TComponent& copy, Value* (Kind::*get)() const,
            void (Kind::*set)(Value*), const Copies& copies) {
    auto* target = dynamic_cast<Kind*>(&copy);
    if (target != nullptr) {
        (target->*set)(copies.Of((dynamic_cast<const Kind&>(source).*get)()));
    }
}

// Every reference a copy can hold, one row each.
void Copies::Relink() const {
    for (const auto& [source, copy] : pairs_) {
        Follow(*source, *copy, &TControl::PopupMenu, &TControl::SetPopupMenu, *this);
        Follow(*source, *copy, &DataAware::DataSource, &DataAware::SetDataSource, *this);
        Follow(*source, *copy, &TDBLookupControl::ListSource, &TDBLookupControl::SetListSource,
               *this);
        Follow(*source, *copy, &TDBGrid::DataSource, &TDBGrid::SetDataSource, *this);
        Follow(*source, *copy, &TcxGridTableView::DataSource, &TcxGridTableView::SetDataSource,
               *this);
        Follow(*source, *copy, &data::TDataSource::DataSet, &data::TDataSource::SetDataSet, *this);
        Follow(*source, *copy, &data::TQuery::DataSource, &data::TQuery::SetDataSource, *this);
        Follow(*source, *copy, &TcxGridLevel::Grid, &TcxGridLevel::SetGrid, *this);
        Follow(*source, *copy, &TcxGridLevel::GridView, &TcxGridLevel::SetGridView, *this);
        if (auto* query = dynamic_cast<TQuery*>(copy)) {
            query->SetUpdateObject(
                CopyOf<data::TUpdateSQL>(dynamic_cast<const TQuery&>(*source).UpdateObject()));
        }
    }
}

// cxGridForQUANTIDADE of cxGridFor, copied as cxGridFor_2: cxGridFor_2QUANTIDADE_2.
std::string ColumnName(const std::string& column, const TComponent& view, const TComponent& copy,
                       const Copies& copies) {
    if (!view.Name().empty() && rtl::StartsText(view.Name(), column)) {
        return copies.Named(copy.Name() + column.substr(view.Name().size()));
    }
    return copies.Named(column);
}

void CopyView(const TcxGridTableView& view, TcxGrid& grid, Copies& copies) {
    auto& copy = copies.Make(view, copies.Named(view.Name()));
    copy.Assign(view);
    for (int i = 0; i < view.ColumnCount(); ++i) {
        const TcxGridColumn& column = view.Columns(i);
        TcxGridColumn& made = copy.CreateColumn(ColumnName(column.Name(), view, copy, copies));
        copies.Keep(column, made);
        made.Assign(column);
    }
    copy.Changed();
    grid.SetActiveView(&copy);
}

void CopyControl(const TControl& source, TWinControl* parent, Copies& copies) {
    auto& copy = copies.Make(source, copies.Named(source.Name()));
    copy.SetParent(parent);
    copy.Assign(source);
    if (const auto* grid = dynamic_cast<const TcxGrid*>(&source); grid && grid->ActiveView()) {
        CopyView(*grid->ActiveView(), static_cast<TcxGrid&>(copy), copies);
    }
    const auto* container = dynamic_cast<const TWinControl*>(&source);
    if (container == nullptr) {
        return;
    }
    auto& copiedContainer = static_cast<TWinControl&>(copy);
    for (int i = 0; i < container->ControlCount(); ++i) {
        CopyControl(*container->Controls(i), &copiedContainer, copies);
    }
    for (int i = 0; i < copiedContainer.ControlCount(); ++i) {
        if (auto* child = dynamic_cast<TWinControl*>(copiedContainer.Controls(i))) {
            child->SetTabOrder(static_cast<TWinControl*>(container->Controls(i))->TabOrder());
        }
    }
}

}  // namespace

std::string NameSuffix(const std::string& name) {
    const auto underscore = name.rfind('_');
    return underscore == std::string::npos ? std::string() : name.substr(underscore);
}

TControl* CopyTemplate(const TControl& root, const std::vector<const TComponent*>& nonVisual,
                       TComponent* owner, TWinControl* parent, const std::string& suffix) {
    Copies copies(owner, suffix);
    try {
        for (const TComponent* component : nonVisual) {
            copies.Make(*component, copies.Named(component->Name())).Assign(*component);
        }
        CopyControl(root, parent, copies);
        copies.Relink();
    } catch (...) {
        copies.Undo();
        throw;
    }
    return copies.CopyOf(&root);
}

}  // namespace ui
