// The real dialogs, drawn by Qt. Used when no script is installed; each runs its own nested
// event loop, in which handlers start again at the event-loop level.
#pragma once

#include <QString>

#include <string>

#include "ui/dialogs.h"

namespace ui {

// A file dialog's filter as the class library writes it, a description and its patterns
// between bars ("Excel Files (*.xlsx)|*.xlsx|Todos|*.*"), as Qt reads it ("Excel Files
// (*.xlsx);;Todos (*.*)"); a filter without bars is Qt's already ("*.pdf").
QString QtFileFilter(const std::string& filter);

class QtDialogProvider : public DialogProvider {
  public:
    DialogAnswer Ask(const DialogRequest& request) override;
};

}  // namespace ui
