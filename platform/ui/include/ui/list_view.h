// A list view in the report style: titled columns, and items with a caption (the first
// column) and sub-items (the others). Selected is the current item (none: nullptr). A pick by
// the user fires OnClick; a double click OnDblClick.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/list_box.h"

namespace ui {

struct TListColumn {
    std::string Caption;
    int Width = 50;
    TAlignment Alignment = TAlignment::taLeftJustify;
};

struct TListItem {
    std::string Caption;
    std::vector<std::string> SubItems;
    bool Checked = false;
    long Data = 0;
};

class TCustomListView : public TCustomMultiSelectListControl {
    UI_CLASS(TCustomListView, TCustomMultiSelectListControl)
  public:
    ~TCustomListView() override;
    const std::vector<TListColumn>& Columns() const { return columns_; }
    void SetColumns(const std::vector<TListColumn>& columns);
    int Count() const { return static_cast<int>(items_.size()); }
    TListItem& Items(int index);
    TListItem& Add();
    void Delete(int index);
    void Clear();
    // Shows again what code changed in the items.
    void Refresh();
    int ItemIndex() const;
    void SetItemIndex(int index);
    TListItem* Selected();
    bool Checkboxes = false;
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomListView(TComponent* owner);

  private:
    std::vector<TListColumn> columns_;
    std::vector<std::unique_ptr<TListItem>> items_;
};

class TListView : public TCustomListView {
    UI_CLASS(TListView, TCustomListView)
  public:
    explicit TListView(TComponent* owner) : TCustomListView(owner) {}
};

}  // namespace ui
