// Lengths of the report model are points (1/72 inch) held as doubles; layouts written in other
// units convert once where they are declared. The slip layouts give 96-dpi screen units:
//   Screen(718) = 538.5 pt = 189.97 mm, the width of a slip band;  Mm(6.35) = 18 pt;  Inch(0.3125)
//   = 22.5 pt, the height of a detail band without its observation.
#pragma once

namespace report {

enum class Unit { Points, Millimetres, Inches, ScreenUnits };

constexpr double ToPoints(double value, Unit unit) {
    switch (unit) {
        case Unit::Millimetres:
            return value * 72.0 / 25.4;
        case Unit::Inches:
            return value * 72.0;
        case Unit::ScreenUnits:
            return value * 72.0 / 96.0;
        case Unit::Points:
            break;
    }
    return value;
}

constexpr double FromPoints(double points, Unit unit) {
    return points / ToPoints(1.0, unit);
}

constexpr double Pt(double value) {
    return value;
}
constexpr double Mm(double value) {
    return ToPoints(value, Unit::Millimetres);
}
constexpr double Inch(double value) {
    return ToPoints(value, Unit::Inches);
}
constexpr double Screen(double value) {
    return ToPoints(value, Unit::ScreenUnits);
}

// A rectangle in points, relative to what holds it (a band for elements, the page for pages).
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

}  // namespace report
