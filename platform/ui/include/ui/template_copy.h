// Copies a hidden template control with every child at run time: each copy has the class,
// properties and event bindings of its template, the template's name plus a suffix, the
// given owner, and the copy of its template's parent as parent. Handlers shared by the copies
// tell them apart by the suffix of the sender's name ("_3" for pnlFornecedor_3).
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

// Copies `source` and its child tree; the root copy goes on `parent`. Answers the root copy.
TControl* CopyControlTree(const TControl& source, TComponent* owner, TWinControl* parent,
                          const std::string& suffix);

// The part of a name from its last underscore on: "_3" for "Q_Fornecedor_3"; empty without one.
std::string NameSuffix(const std::string& name);

}  // namespace ui
