// The flags a peer's schema fixes on a member, a parameter or an operation's result, as the
// catalogues write them ("optional,nillable") and the registries keep them (a bit set).
// A member without Optional is always written and has no specified flag of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace soap {

enum class MemberFlag : std::uint8_t {
    Optional = 1,     // minOccurs 0: written only once set
    Unbounded = 2,    // maxOccurs unbounded: a list's items stand directly under the owner
    Nillable = 4,     // nillable: no value is written as xsi:nil
    Unqualified = 8,  // local element form unqualified: the element has no namespace
    Reference = 16,   // a reference to a global element: the member holds an XML fragment
};

class MemberFlags {
  public:
    constexpr MemberFlags() = default;
    constexpr MemberFlags(MemberFlag flag) : bits_(static_cast<std::uint8_t>(flag)) {}

    constexpr bool Has(MemberFlag flag) const {
        return (bits_ & static_cast<std::uint8_t>(flag)) != 0;
    }
    constexpr MemberFlags operator|(MemberFlags other) const {
        MemberFlags both;
        both.bits_ = static_cast<std::uint8_t>(bits_ | other.bits_);
        return both;
    }
    constexpr bool operator==(const MemberFlags&) const = default;
    constexpr std::uint8_t Bits() const { return bits_; }

    // "optional,nillable" -> Optional | Nillable; "" -> none. An unknown word raises.
    static MemberFlags Parse(std::string_view words);
    // The words in the order of the enumeration, comma-separated; "" for none.
    std::string Words() const;

  private:
    std::uint8_t bits_ = 0;
};

constexpr MemberFlags operator|(MemberFlag a, MemberFlag b) {
    return MemberFlags(a) | MemberFlags(b);
}

}  // namespace soap
