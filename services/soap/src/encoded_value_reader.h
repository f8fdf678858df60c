// Reads rpc/encoded answers (SOAP 1.1 section 5) over the document reader's rules: a record's
// accessors and a list's items are found by their local names (accessors are unqualified; some
// peers qualify them anyway) and every element of an array is an item. An accessor with
// href="#id" stands for the element of the answer's body with that id, a multi-reference value;
// it is read where it is used, as a copy each time (a record has one owner).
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
#include <set>
#include <string>

#include "soap/read_limits.h"
#include "value_reader.h"

namespace soap::wire {

class EncodedValueReader : public ValueReader {
  public:
    // body: the answer's SOAP body, whose elements with an id are its multi-reference values.
    EncodedValueReader(const Registries& registries, xmlNode* body, const ReadLimits& limits);

  protected:
    Target Resolve(xmlNode* accessor, const ReadPath& path) const override;
    bool IsMemberElement(const xmlNode* child, const QName& expected) const override;
    bool IsItem(const xmlNode* child, const QName& item, const ReadPath& path) const override;

  private:
    std::map<std::string, xmlNode*, std::less<>> valuesById_;
    ReadLimits limits_;
    // What the reading has met so far: the references being read, the values read, how deep
    // they nest, their text.
    mutable std::set<std::string, std::less<>> resolving_;
    mutable std::size_t values_ = 0;
    mutable int depth_ = 0;
    mutable std::size_t textBytes_ = 0;
};

}  // namespace soap::wire
