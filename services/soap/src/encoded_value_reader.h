// Reads rpc/encoded answers (SOAP 1.1 section 5) over the document reader's rules: a record's
// accessors and a list's items are found by their local names (accessors are unqualified; some
// peers qualify them anyway) and every element of an array is an item. An accessor with
// href="#id" stands for the element of the answer's body with that id, a multi-reference value;
// it is read where it is used, as a copy each time (a record has one owner). Such a value may
// stand before or after its use, so these answers are read from their parsed tree
// (tree_events.h): every start tag this reader is given is a tree's.
//
// References come from outside, so they are checked: an href that leaves the message (anything
// but "#id") is refused and never fetched, an id given twice or named by no element is an
// error, a reference that leads back into a value being read (a cycle) is an error, and a
// partially transmitted array (SOAP-ENC:offset, SOAP-ENC:position) is refused rather than read
// as a dense one. Since shared values are copied at every use, a few nested ones could
// multiply: the values read, their nesting and their text are capped (ReadLimits: maxValues,
// maxDepth, maxBytes).
//
//   <return href="#1"/> ... <multiRef id="1" xsi:type="ns1:CepStruct"><cep>01001000</cep>...
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/soap/read_limits.h"
#include "tree_events.h"
#include "value_reader.h"

namespace soap::wire {

class EncodedValueReader : public ValueReader {
  public:
    // body: the answer's SOAP body, whose elements with an id are its multi-reference values.
    EncodedValueReader(const Registries& registries, const xmlNode* body, const ReadLimits& limits);
    ~EncodedValueReader() override;

  protected:
    Referenced* Resolve(const xml::StartTag& accessor, const Step& step) override;
    bool IsMemberElement(const xml::StartTag& child,
                         const xml::InternedName& expected) const override;
    bool IsItem(const xml::StartTag& child, const xml::InternedName& item,
                const Step& step) const override;
    bool NamespacesAreSignificant() const override { return false; }

  private:
    class Reference;

    std::map<std::string, const xmlNode*, std::less<>> valuesById_;
    ReadLimits limits_;
    // What the reading has met so far: the references being read, the values read, their text.
    std::vector<std::unique_ptr<Reference>> references_;
    std::set<std::string, std::less<>> resolving_;
    std::size_t values_ = 0;
    std::size_t textBytes_ = 0;
};

}  // namespace soap::wire
