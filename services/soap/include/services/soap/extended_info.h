// The extended information of an operation, a parameter or a member: named entries such as
// ReturnName, Namespace and ArrayItemName, in the order they were given. Text() writes them in
// the registries' notation, [ReturnName="InsereSMPResult"] or
// [Namespace="urn:x", ArrayItemName="Coordenada"].
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace soap {

inline constexpr std::string_view kReturnName = "ReturnName";
inline constexpr std::string_view kNamespace = "Namespace";
inline constexpr std::string_view kArrayItemName = "ArrayItemName";

class ExtendedInfo {
  public:
    ExtendedInfo() = default;
    ExtendedInfo(std::initializer_list<std::pair<std::string, std::string>> entries)
        : entries_(entries) {}

    void Add(std::string name, std::string value) {
        entries_.emplace_back(std::move(name), std::move(value));
    }
    // The first entry of that name.
    std::optional<std::string> Find(std::string_view name) const;
    bool IsEmpty() const { return entries_.empty(); }
    std::string Text() const;
    bool operator==(const ExtendedInfo&) const = default;

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace soap
