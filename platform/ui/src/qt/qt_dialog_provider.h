// The real dialogs, drawn by Qt. Used when no script is installed; each runs its own nested
// event loop, in which handlers start again at the event-loop level.
#pragma once

#include "ui/dialogs.h"

namespace ui {

class QtDialogProvider : public DialogProvider {
  public:
    DialogAnswer Ask(const DialogRequest& request) override;
};

}  // namespace ui
