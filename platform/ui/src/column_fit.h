// How a grid's columns share the width it shows. `declared` are the widths the columns ask for,
// `needed` what their texts and titles take on the rows in sight (0: not known yet). A text is
// not cut while room is free: a column narrower than its text widens into the room the others
// leave, as far as it needs (all of them in proportion to what they lack when the room is
// short). A grid whose columns fill its width (ColumnAutoWidth) ends with widths that add up to
// the room: the rest is shared out in proportion to the widths, and when the columns ask for
// more than the room, each keeps what its texts need and gives up the rest of its width; when
// even the texts need more, the widest give way first (every column cut to one width, no
// narrower than kNarrowestColumn), so short numbers stay whole while long texts are cut.
// Worked example, filling 300 with columns asking 100, 50, 200 that need 60, 40, 180: they ask
// 350, need 280, so each keeps its need and the 20 left go by what each gives up (40, 10, 20):
// 71, 43, 186.
#pragma once

#include <vector>

namespace ui {

inline constexpr int kNarrowestColumn = 16;

std::vector<int> FitColumnWidths(const std::vector<int>& declared, const std::vector<int>& needed,
                                 int room, bool fill);

}  // namespace ui
