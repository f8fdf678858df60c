/*
 * Works out the widths a grid's columns are drawn at, from plain lists of numbers and with no
 * state kept between calls. When the grid is to be filled, three cases are tried in turn: the
 * wanted widths fit, only the needed ones fit, or not even those do and the widest are cut. When
 * it is not, columns are only widened, out of room that is free. Both ways use the same
 * proportional sharing, which works on running totals so that rounding loses no pixels.
 */
#include "column_fit.h"

#include <algorithm>
#include <numeric>

namespace ui {

namespace {

int Sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// `extra` shared out in proportion to the weights, rounded so that the shares add up to it.
std::vector<int> Shares(int extra, const std::vector<int>& weights) {
    std::vector<int> shares(weights.size(), 0);
    const long long total = Sum(weights);
    if (total <= 0) {
        return shares;
    }
    // The running total is rounded, not each share by itself. Sharing 20 by weights 40, 10, 20
    // gives running totals of 11, 14 and 20, so the shares are 11, 3 and 6.
    long long sofar = 0;
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sofar += weights[i];
        const int upTo = static_cast<int>(extra * sofar / total);
        shares[i] = upTo - given;
        given = upTo;
    }
    return shares;
}

std::vector<int> Plus(std::vector<int> widths, const std::vector<int>& shares) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        widths[i] += shares[i];
    }
    return widths;
}

// Every column at most one width, the widest given up first, adding up to the room.
std::vector<int> CutWidest(const std::vector<int>& widths, int room) {
    std::vector<int> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    int remaining = room;
    // Needs at least one column; FitColumnWidths returns earlier for an empty list.
    int level = sorted.back();
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const int left = static_cast<int>(sorted.size() - k);
        // From the narrowest up, a column stays whole if all those not yet placed could be as wide
        // as it. With 30, 100, 200 in 180: 30 * 3 fits and leaves 150, but 100 * 2 does not, so
        // the level is 75.
        if (sorted[k] * left > remaining) {
            level = remaining / left;
            break;
        }
        remaining -= sorted[k];
    }
    // When this floor raises the level, the columns can take more than the room; the count left
    // over is then negative and no pixels are handed out below.
    level = std::max(level, kNarrowestColumn);
    std::vector<int> cut;
    for (int width : widths) {
        cut.push_back(std::min(width, level));
    }
    // The pixels the rounding left go one each to the columns that were cut.
    int left = room - Sum(cut);
    for (std::size_t i = 0; i < cut.size() && left > 0; ++i) {
        if (widths[i] > level) {
            ++cut[i];
            --left;
        }
    }
    return cut;
}

std::vector<int> Fill(const std::vector<int>& declared, const std::vector<int>& needed, int room) {
    std::vector<int> wanted;
    std::vector<int> spare;
    for (std::size_t i = 0; i < declared.size(); ++i) {
        wanted.push_back(std::max(declared[i], needed[i]));
        // What the column can give up before its text is cut; not negative, as wanted is at least
        // needed.
        spare.push_back(wanted.back() - needed[i]);
    }
    if (Sum(wanted) <= room) {
        return Plus(wanted, Shares(room - Sum(wanted), wanted));
    }
    if (Sum(needed) <= room) {
        std::vector<int> widths = Plus(needed, Shares(room - Sum(needed), spare));
        for (std::size_t i = 0; i < widths.size(); ++i) {
            // A column whose need is still unknown (0) keeps 16 pixels, or its wanted width if
            // that is less.
            widths[i] = std::max(widths[i], std::min(wanted[i], kNarrowestColumn));
        }
        return widths;
    }
    return CutWidest(needed, room);
}

// The room beyond the declared widths goes to the columns whose texts are cut.
std::vector<int> Uncut(const std::vector<int>& declared, const std::vector<int>& needed, int room) {
    const int free = room - Sum(declared);
    std::vector<int> lacking;
    for (std::size_t i = 0; i < declared.size(); ++i) {
        lacking.push_back(std::max(needed[i] - declared[i], 0));
    }
    if (free <= 0) {
        return declared;
    }
    // With 20 free and columns lacking 30 and 10, the shares are 15 and 5.
    return Plus(declared, Sum(lacking) <= free ? lacking : Shares(free, lacking));
}

}  // namespace

std::vector<int> FitColumnWidths(const std::vector<int>& declared, const std::vector<int>& needed,
                                 int room, bool fill) {
    if (declared.empty() || room <= 0) {
        return declared;
    }
    std::vector<int> known = needed;
    // The loops index both lists by the declared columns, so a shorter list is padded with 0,
    // which stands for not known.
    known.resize(declared.size(), 0);
    return fill ? Fill(declared, known, room) : Uncut(declared, known, room);
}

}  // namespace ui
