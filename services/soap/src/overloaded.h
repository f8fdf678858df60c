// The visitor of several lambdas, one per alternative of a std::variant:
// std::visit(Overloaded{[](int) {...}, [](const std::string&) {...}}, value).
#pragma once

namespace soap {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace soap
