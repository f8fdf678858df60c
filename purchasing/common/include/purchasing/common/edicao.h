// A dataset whose current row is being edited or inserted, the amounts a buyer types, and the
// lists written row by row.
#pragma once

#include <cmath>
#include <functional>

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

// A change of a list written row by row that the database refuses (a row another user deleted
// first, say) is not kept for the list's next write: the cache is dropped, `releitura` reads
// the rows as they are stored, and the error goes on to the user.
inline void GravaOuRele(data::TDataSet& lista, const std::function<void()>& grava,
                        const std::function<void()>& releitura) {
    try {
        grava();
    } catch (...) {
        lista.CancelUpdates();
        releitura();
        throw;
    }
}

}  // namespace purchasing
