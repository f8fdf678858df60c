// The one way XML from outside is parsed, as events or as a tree.
//
// It is parsed without entity substitution, DTD loading or network access; a DOCTYPE stops the
// parser the moment it is seen (before any of its declarations is read), so no entity is ever
// declared, let alone expanded, and no external file is opened. Depth, the length of the whole
// text, of each text and of each attribute value, and the attributes of one element are capped
// by ReadLimits; any error of libxml2 is an EInvalidMessage.
#pragma once

#include <string_view>

#include "services/soap/read_limits.h"
#include "xml_events.h"
#include "xml_tree.h"

namespace soap::xml {

// what names the text in messages ("the answer", "the XML fragment of Dataset.schema").
// The events are given as the parser reads, without a tree; an error an event raises ends the
// events, and is raised once the parser is done unless the text itself is at fault.
void ReadUntrusted(std::string_view text, const ReadLimits& limits, std::string_view what,
                   XmlEvents& events);

// As a tree, for what must be held whole: a fragment the writer copies into its message, an
// rpc/encoded answer whose references may point anywhere in its body.
Document ParseUntrusted(std::string_view text, const ReadLimits& limits, std::string_view what);

}  // namespace soap::xml
