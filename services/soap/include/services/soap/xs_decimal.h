// An xs:decimal kept digit for digit as written: "-0012.3400" stays "-0012.3400", however many
// digits it has, so nothing is lost to binary floating point or to rounding.
#pragma once

#include <string>
#include <string_view>

namespace soap {

class TXSDecimal {
  public:
    // Raises rtl::EConvertError unless the text (white space around it removed) is an optional
    // sign and digits with at most one point: "1", "-1.50", "+.5", "7.".
    explicit TXSDecimal(std::string_view text);

    const std::string& Text() const { return text_; }
    bool operator==(const TXSDecimal&) const = default;

  private:
    std::string text_;
};

}  // namespace soap
