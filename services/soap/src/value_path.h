// Where a value stands in the message being written, as an error names it:
// "RetornoOfArrayOfCargaIntegracao.Objeto[3].Mensagem". Each step is a link to the step above it,
// made into text only for an error: a message of 10,000 loads holds millions of values and
// mostly no error.
#pragma once

#include <cstddef>
#include <string>

namespace soap::wire {

class ValuePath {
  public:
    // The root: the record's contract, or "the parameter x of Operation".
    explicit ValuePath(const std::string& root) : name_(&root) {}
    // The steps below this one, valid while this one and the name live.
    ValuePath Member(const std::string& name) const { return ValuePath(this, &name, 0); }
    ValuePath Item(std::size_t index) const { return ValuePath(this, nullptr, index); }

    std::string Text() const {
        if (parent_ == nullptr)
            return *name_;
        std::string text = parent_->Text();
        if (name_ != nullptr)
            return text + "." + *name_;
        return text + "[" + std::to_string(index_) + "]";
    }

  private:
    ValuePath(const ValuePath* parent, const std::string* name, std::size_t index)
        : parent_(parent), name_(name), index_(index) {}

    const ValuePath* parent_ = nullptr;
    const std::string* name_ = nullptr;  // the root's text or a member's name; none for an item
    std::size_t index_ = 0;              // an item's
};

}  // namespace soap::wire
