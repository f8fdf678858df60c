// How documents and listings lay their elements into bands: in the unit their layout is written
// in, with the height of one of their lines unless told otherwise.
//   const report::Placement kColoca{report::Unit::Millimetres, 4.5};
//   kColoca.Add<report::Label>(band, "lbTitulo", 10, 2, 80).SetText("Título");
#pragma once

#include <string>
#include <utility>

#include "report/band.h"
#include "report/units.h"

namespace report {

class Placement {
  public:
    constexpr Placement(Unit unit, double lineHeight) : unit_(unit), lineHeight_(lineHeight) {}

    template <typename T>
    T& Add(Band& band, std::string name, double left, double top, double width) const {
        return Add<T>(band, std::move(name), left, top, width, lineHeight_);
    }
    template <typename T>
    T& Add(Band& band, std::string name, double left, double top, double width,
           double height) const {
        T& element = band.Add<T>(std::move(name));
        element.SetBounds(ToPoints(left, unit_), ToPoints(top, unit_), ToPoints(width, unit_),
                          ToPoints(height, unit_));
        return element;
    }

  private:
    Unit unit_;
    double lineHeight_;
};

}  // namespace report
