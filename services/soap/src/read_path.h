// Where the reader stands in a message, for its errors ("PlaceResult.Order.Lines[1].Quantity"):
// a chain of links on the stack, made into text only when an error names it, since a message
// holds values by the million and most never fail.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace soap::wire {

class ReadPath {
  public:
    explicit ReadPath(std::string_view root) : name_(root) {}

    // A member's or an item's path below this one, which must outlive it.
    ReadPath Member(std::string_view name) const { return ReadPath(this, name, kNoItem); }
    ReadPath Item(std::size_t index) const { return ReadPath(this, {}, index); }

    std::string Text() const;

  private:
    static constexpr std::size_t kNoItem = static_cast<std::size_t>(-1);

    ReadPath(const ReadPath* parent, std::string_view name, std::size_t item)
        : parent_(parent), name_(name), item_(item) {}

    const ReadPath* parent_ = nullptr;
    std::string_view name_;
    std::size_t item_ = kNoItem;
};

}  // namespace soap::wire
