// Where a value stands in a message, for the messages of errors: "PlaceResult.Order.Lines[1]
// .Quantity" is made into text only when an error names it, so that writing or reading the
// values that are fine builds no text for them. A path refers to its parent and to the names
// it is given, which outlive it (member names, the caller's root text).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace soap::wire {

class WirePath {
  public:
    explicit WirePath(std::string_view root) : root_(root) {}

    WirePath Member(std::string_view name) const { return WirePath(this, name, kNoItem); }
    WirePath Item(std::size_t index) const { return WirePath(this, {}, index); }

    std::string Text() const;

  private:
    static constexpr std::size_t kNoItem = static_cast<std::size_t>(-1);

    WirePath(const WirePath* parent, std::string_view name, std::size_t item)
        : parent_(parent), root_(name), item_(item) {}

    const WirePath* parent_ = nullptr;
    std::string_view root_;  // the root's text, or a member's name
    std::size_t item_ = kNoItem;
};

}  // namespace soap::wire
