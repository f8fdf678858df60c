/*
 * Builds the path's text recursively from the root down, with items in brackets and members after
 * dots.
 */
#include "read_path.h"

namespace soap::wire {

std::string ReadPath::Text() const {
    std::string text = parent_ == nullptr ? std::string() : parent_->Text();
    if (item_ != kNoItem)
        return text + "[" + std::to_string(item_) + "]";
    if (parent_ != nullptr)
        text += '.';
    return text.append(name_);
}

}  // namespace soap::wire
