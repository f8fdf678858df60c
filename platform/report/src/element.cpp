/*
 * Defines the element's construction from its name and its destructor.
 */
#include "report/element.h"

namespace report {

Element::Element(std::string name) : name_(std::move(name)) {}
Element::~Element() = default;

}  // namespace report
