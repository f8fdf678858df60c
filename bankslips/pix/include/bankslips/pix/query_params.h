// An ordered list of name=value pairs and its URL text:
//   {"nome" = "a&b c", "x" = "1"}  <->  "nome=a%26b%20c&x=1"
// Reading drops a leading "?", splits at "&" and at the first "=" of each pair, and only then
// percent-decodes name and value, so an encoded "&" or "=" stays inside its value.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pix {

class TACBrQueryParams {
  public:
    using Par = std::pair<std::string, std::string>;

    void Add(std::string nome, std::string valor);
    void Clear() { pares_.clear(); }
    bool Empty() const { return pares_.empty(); }
    const std::vector<Par>& Pares() const { return pares_; }

    std::string AsURL() const;
    void SetAsURL(std::string_view url);

  private:
    std::vector<Par> pares_;
};

}  // namespace pix
