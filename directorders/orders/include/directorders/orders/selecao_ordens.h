// The marks of the rows the list's grid shows, after the grid's own filter, in grid order:
// marking every row, clearing every row and inverting the marks, each row posted as the
// user's tick is. A row that may not be marked (marcacao_ordem_compra.h) is skipped without a
// message when it would be marked; clearing a mark is always allowed, as for the user's box. The
// list's display is held back meanwhile, and the cursor comes back to the row it was on, also when
// a post fails (which stops the walk at that row).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "directorders/common/ordens_marcadas.h"
#include "ui/cx_grid.h"

namespace directorders {

inline constexpr const char* kMarcada = "1";
inline constexpr const char* kDesmarcada = "0";

// Every shown row takes the mark `alvo` ("1" or "0").
void SelecionaTodos(const ui::TcxGridTableView& grade, data::TDataSet& ordens,
                    const std::string& alvo);
void InverteSelecao(const ui::TcxGridTableView& grade, data::TDataSet& ordens);

// The shown rows that are marked, as the sending takes them.
std::vector<ChaveOrdem> OrdensMarcadasNaGrade(const ui::TcxGridTableView& grade,
                                              const data::TDataSet& ordens);
// The first marked row that the sending refuses (no forecast, no items), made the current row,
// with the message; none when every marked row may go.
std::optional<std::string> RecusaEnvio(const ui::TcxGridTableView& grade, data::TDataSet& ordens);

}  // namespace directorders
