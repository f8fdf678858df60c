// How documents and listings lay their elements into bands: in the unit their layout is written
// in, with the height of one of their lines unless told otherwise, and the few kinds of element
// every listing places (a caption, a field, a field on as many lines as it needs, a sum).
//   const report::Placement kColoca{report::Unit::Millimetres, 4.5};
//   kColoca.Caption(band, "lbTitulo", 10, 2, 80, "Título", true);
#pragma once

#include <string>
#include <utility>

#include "report/band.h"
#include "report/elements.h"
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

    // A fixed text, bold where it names the value beside it or heads a column.
    Label& Caption(Band& band, std::string name, double left, double top, double width,
                   std::string text, bool bold = false) const;
    // A field of the band's row in its source's own text, or in the format given.
    DataText& Field(Band& band, std::string name, std::string field, double left, double top,
                    double width, std::string format = {}, HAlign align = HAlign::Left) const;
    // A field whose lines make its band taller.
    Memo& Paragraph(Band& band, std::string name, std::string field, double left, double top,
                    double width) const;
    // The sum of a field over the rows a data band prints, on the right.
    AggregateText& Sum(Band& band, std::string name, DataBand& over, std::string field, double left,
                       double top, double width, std::string format) const;

  private:
    Unit unit_;
    double lineHeight_;
};

}  // namespace report
