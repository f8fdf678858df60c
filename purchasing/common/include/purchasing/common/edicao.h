// A dataset whose current row is being edited or inserted, and the amounts a buyer types.
#pragma once

#include <cmath>

#include "data/dataset.h"
#include "data/fields.h"

namespace purchasing {

inline bool Editando(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsEdit ||
           dataSet.State() == data::TDataSetState::dsInsert;
}

// An amount stored in a NUMBER(precisao, escala) column takes from 0 up to the largest value
// the column holds: a value beyond, or below zero, is refused at the field as it is typed.
inline void LimitaValor(data::TField& campo, int precisao, int escala) {
    auto& valor = dynamic_cast<data::TFloatField&>(campo);
    valor.SetMinValue(0);
    valor.SetMaxValue(std::pow(10.0, precisao - escala) - std::pow(10.0, -escala));
}

}  // namespace purchasing
