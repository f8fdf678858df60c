// Whether a field now holds another value than the one it was read with: what the pivot's
// prices and a participant's terms write back.
#pragma once

#include "data/fields.h"

namespace purchasing {

inline bool Mudou(const data::TField& campo) {
    return !(campo.Value() == campo.OldValue());
}

}  // namespace purchasing
