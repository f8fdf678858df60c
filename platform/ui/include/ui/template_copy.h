// Copies a hidden template at run time, once per participant: the control tree with every
// child, the view of each grid in it with the view's columns, and the non-visual components
// the caller lists (update objects, queries, data sources). Each copy has its template's
// class, properties and event bindings, the given owner, and the template's name plus the
// suffix: Q_Fornecedor copied with "_2" is Q_Fornecedor_2. A column named after its view
// takes the view's new name first: cxGridForQUANTIDADE of cxGridFor becomes
// cxGridFor_2QUANTIDADE_2.
//
// References are re-linked by one rule: a reference whose target was copied in the same call
// points at that copy, any other stays shared. DS_Fornecedor_2 shows Q_Fornecedor_2 and
// edtMoeda_2 edits it, while every copy's grid view still shows the one DS_Material. An update
// object serves one query, so a copied query whose update object was not copied has none.
// Handlers shared by the copies tell them apart by the suffix of the sender's name.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// Copies `root` with its tree onto `parent` and the listed components, in their order, before
// it; answers the root's copy. A copy that fails frees what it made.
TControl* CopyTemplate(const TControl& root, const std::vector<const TComponent*>& nonVisual,
                       TComponent* owner, TWinControl* parent, const std::string& suffix);

// The part of a name from its last underscore on: "_3" for "Q_Fornecedor_3"; empty without one.
std::string NameSuffix(const std::string& name);

}  // namespace ui
