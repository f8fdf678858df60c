// The sender box of the windows that send purchase orders: the orders' notification process's
// default sender first, then the connected user's own addresses. Until the user picks one,
// the first counts as chosen.
#pragma once

#include <string>

#include "data/query.h"
#include "ui/db_lookup_combo_box.h"

namespace orders {

// Reads the senders into the box's list query and shows the first one in the box.
void AbreRemetentes(data::TQuery& remetentes, ui::TDBLookupComboBox& caixa);

// The address picked in the box, else the first of the list; empty without any.
std::string RemetenteEscolhido(data::TQuery& remetentes, const ui::TDBLookupComboBox& caixa);

}  // namespace orders
