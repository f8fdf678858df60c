// A label that shows its field's display text and follows the cursor.
#pragma once

#include "ui/field_data_link.h"
#include "ui/label.h"

namespace ui {

class TDBText : public TCustomLabel, public DataAware {
    UI_CLASS(TDBText, TCustomLabel)
  public:
    explicit TDBText(TComponent* owner);
    void Assign(const TComponent& source) override;
};

}  // namespace ui
