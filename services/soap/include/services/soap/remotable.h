// A contract object: one record of a record type, created empty and filled by its setters or by
// the reader. Every member starts at its initial value (value.h) with its specified flag clear;
// setting a member stores the value and sets the flag, whatever the value (0, "" and false
// mark it too), and nothing clears it again. A member without the optional flag has no flag of
// its own: IsSpecified answers true for it. Members are reached by their names (the wire
// names, case kept); an unknown name or a value of the wrong kind raises, naming both.
#pragma once

#include <string_view>
#include <vector>

#include "services/soap/contract_types.h"
#include "services/soap/value.h"

namespace soap {

class TRemotable {
  public:
    explicit TRemotable(const RecordType& type);
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;

    const RecordType& Type() const { return *type_; }

    const Value& Get(std::string_view member) const;
    void Set(std::string_view member, Value value);
    bool IsSpecified(std::string_view member) const;

    // By the member's description, for the writer and the reader.
    const Value& Get(const MemberInfo& member) const;
    void Set(const MemberInfo& member, Value value);
    bool IsSpecified(const MemberInfo& member) const;
    // Calls visit(member, value) for every member that IsSpecified, in member order, with the
    // value Get answers: the writer's walk over a record, without a look-up per member.
    template <class Visit>
    void ForEachSpecified(Visit&& visit) const {
        auto slot = set_.begin();
        for (const MemberInfo& member : type_->members()) {
            if (slot != set_.end() && slot->member == member.index)
                visit(member, (slot++)->value);
            else if (!member.IsOptional())
                visit(member, SharedInitialValue(*member.type));
        }
    }
    // Room for that many members set, for a reader that knows how many elements it holds.
    void Reserve(std::size_t members) { set_.reserve(members); }
    // Whether the member was set, optional or not.
    bool IsSet(const MemberInfo& member) const { return Find(member.index) != nullptr; }

    // The description of a member by name; raises when the type has none.
    const MemberInfo& Member(std::string_view name) const;

  private:
    // A member that was set: its value, its specified flag at once.
    struct Slot {
        std::size_t member;  // its index
        Value value;
    };

    const Slot* Find(std::size_t member) const;

    const RecordType* type_;
    // Only the members set, in member order, the others answered by their type's shared initial
    // value: a message holds records by the hundred thousand, most of them with few of their
    // members set, and a slot for every member made reading memory-bound.
    std::vector<Slot> set_;
};

}  // namespace soap
