// The value of an element-reference member: one XML element with everything inside it, held as
// its text ("<xs:schema xmlns:xs=...>...</xs:schema>"). It is written as that element, under its
// own name and namespace, and a reader keeps the element it finds with the namespace
// declarations it needs.
#pragma once

#include <string>

namespace soap {

class XmlFragment {
  public:
    explicit XmlFragment(std::string elementText) : text_(std::move(elementText)) {}
    const std::string& Text() const { return text_; }
    bool operator==(const XmlFragment&) const = default;

  private:
    std::string text_;
};

}  // namespace soap
