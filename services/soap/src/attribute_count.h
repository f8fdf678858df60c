// libxml2 checks each attribute of a start tag against all those before it, so one element of
// half a million attributes costs minutes before any handler of ours is called. The text is
// therefore scanned first, in one pass, for a start tag with more attributes than allowed.
//
// Each attribute and namespace declaration has one "=" outside its quoted value, so the "="s
// outside quotes from a "<" (but "</", "<!" and "<?") to its ">" bound the attributes the parser
// can take from that tag. A "<" ends a tag wherever it stands, a quoted value included: the
// parser ends a value there and reads on, so no start tag it reads escapes the count; one inside
// a comment, a CDATA section or a processing instruction is counted as well.
#pragma once

#include <cstddef>
#include <string_view>

namespace soap::xml {

bool SomeStartTagHasMoreAttributesThan(std::string_view text, std::size_t most);

}  // namespace soap::xml
