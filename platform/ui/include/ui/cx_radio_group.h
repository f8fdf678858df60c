// The pack's radio group: items with a caption and the value that EditValue takes when the
// item is checked (the item whose value equals EditValue shows checked; none matches: none
// checked). The user's pick sets EditValue, fires OnChange and OnEditValueChanged, then
// OnClick. TcxDBRadioGroup binds EditValue to a field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/cx_edit.h"

namespace ui {

struct TcxRadioGroupItem {
    std::string Caption;
    data::Variant Value;
};

class TcxCustomRadioGroup : public TcxCustomEdit {
    UI_CLASS(TcxCustomRadioGroup, TcxCustomEdit)
  public:
    ~TcxCustomRadioGroup() override;
    const std::vector<TcxRadioGroupItem>& Items() const { return items_; }
    void SetItems(const std::vector<TcxRadioGroupItem>& items);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // The checked item, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    void Assign(const TComponent& source) override;

  protected:
    explicit TcxCustomRadioGroup(TComponent* owner);
    void ShowValue(const data::Variant& value) override;
    void ShowReadOnly(bool) override {}

  private:
    class Buttons;
    std::unique_ptr<Buttons> buttons_;
    std::vector<TcxRadioGroupItem> items_;
    int columns_ = 1;
};

class TcxRadioGroup : public TcxCustomRadioGroup {
    UI_CLASS(TcxRadioGroup, TcxCustomRadioGroup)
  public:
    explicit TcxRadioGroup(TComponent* owner) : TcxCustomRadioGroup(owner) {}
};

inline constexpr char kTcxDBRadioGroup[] = "TcxDBRadioGroup";
using TcxDBRadioGroup = TcxDBEdit<TcxCustomRadioGroup, kTcxDBRadioGroup>;

}  // namespace ui
