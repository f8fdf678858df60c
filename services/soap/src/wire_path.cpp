/*
 * Builds the text recursively from the root down: root "Order", Member("Lines"), Item(1) give
 * "Order.Lines[1]".
 */
#include "wire_path.h"

namespace soap::wire {

std::string WirePath::Text() const {
    if (parent_ == nullptr)
        return std::string(root_);
    std::string text = parent_->Text();
    if (item_ != kNoItem)
        return text + "[" + std::to_string(item_) + "]";
    return text + "." + std::string(root_);
}

}  // namespace soap::wire
