// The dataset layer's objects as components of a form. Each class here is the data object
// itself (it derives from the data layer's class) and a component too: the form owns and
// frees it, FindComponent finds it by the name the window gives it, a form file and a
// template copy make it by class name, and code that takes a data::TQuery& takes it as it is.
// One name serves both sides: naming the component Q_Fornecedor_2 names the dataset, so its
// errors read "Q_Fornecedor_2: Field 'X' not found".
#pragma once

#include <string>

#include <data/client_dataset.h>
#include <data/data_source.h>
#include <data/query.h>
#include <data/update_sql.h>

#include "ui/component.h"

namespace ui {

// The component over one data class; each class below adds its name and what its copy takes.
template <class Data>
class DataComponent : public TComponent, public Data {
  public:
    explicit DataComponent(TComponent* owner) : TComponent(owner) {}
    using TComponent::Name;
    void SetName(const std::string& name) override {
        TComponent::SetName(name);
        Data::SetName(name);
    }
};

class TUpdateSQL : public DataComponent<data::TUpdateSQL> {
    UI_CLASS(TUpdateSQL, TComponent)
  public:
    using DataComponent::DataComponent;
    // The modify, insert and delete statements.
    void Assign(const TComponent& source) override;
};

// Its update object is its own: an update object writes the rows of one query, so Assign
// leaves it out (a template copy gives the copy the update object's copy).
class TQuery : public DataComponent<data::TQuery> {
    UI_CLASS(TQuery, TComponent)
  public:
    using DataComponent::DataComponent;
    // The database name, the statement, cached updates, the update table, the master source
    // and the events.
    void Assign(const TComponent& source) override;
};

class TClientDataSet : public DataComponent<data::TClientDataSet> {
    UI_CLASS(TClientDataSet, TComponent)
  public:
    using DataComponent::DataComponent;
    // The field definitions, the index and the events.
    void Assign(const TComponent& source) override;
};

class TDataSource : public DataComponent<data::TDataSource> {
    UI_CLASS(TDataSource, TComponent)
  public:
    using DataComponent::DataComponent;
    // The dataset, whether it is enabled and edits automatically, and the events.
    void Assign(const TComponent& source) override;
};

}  // namespace ui
