// Validation against the XML Schema that services/soap/tools/write_schema.py writes at build
// time from the shipper platform's catalogues, with a reader of the catalogue format of its own:
// a mistake that the loader, the writer and the tests share shows as a document that does not
// validate. The schema covers the envelope (its body's children must be declared elements),
// every record's element and the operations' wrappers.
#pragma once

#include <string>
#include <string_view>

namespace soap::shipper {

// The validator's messages about the document, one a line; "" when it is valid.
std::string SchemaErrors(std::string_view xml);

}  // namespace soap::shipper
