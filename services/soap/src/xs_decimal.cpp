/*
 * Keeps a decimal as its collapsed text, checked but not converted to a number, so "+1.50" retains
 * its sign and trailing zero.
 */
#include "services/soap/xs_decimal.h"

#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "services/soap/lexical.h"

namespace soap {

TXSDecimal::TXSDecimal(std::string_view original) : text_(lexical::Collapse(original)) {
    std::size_t i = 0;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text_.size(); ++i) {
        if (rtl::ascii::IsDigit(text_[i]))
            ++digits;
        else if (text_[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // Stopping early means a second point or a foreign character; the digit count refuses "", "+"
    // and ".", while "5." and ".5" pass.
    if (digits == 0 || i != text_.size())
        throw rtl::EConvertError("\"" + text_ + "\" is not an xs:decimal");
}

}  // namespace soap
