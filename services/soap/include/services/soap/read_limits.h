// How much of an answer from outside the reader takes before it refuses it. Contracts nest into
// themselves (a document inside a document, a vehicle inside its trailers), so the depth is
// capped, and with it the stack a hostile answer could use; references between the values of
// rpc/encoded answers could multiply a small message, so what they expand to is capped too.
#pragma once

#include <cstddef>

namespace soap {

struct ReadLimits {
    std::size_t maxBytes = 64 * 1024 * 1024;     // the whole message
    int maxDepth = 128;                          // elements inside elements, the envelope's too
    std::size_t maxTextBytes = 8 * 1024 * 1024;  // one text or attribute value
    // Attributes of one element, its namespace declarations included: the parser's cost grows
    // with their square. An envelope that declares every namespace of the shipper platform
    // has some fifty.
    std::size_t maxAttributes = 256;
    // rpc/encoded answers, where a multi-reference value is read again at every use: the values
    // read; their nesting and their text are held to maxDepth and maxBytes as well.
    std::size_t maxValues = 1000000;
};

}  // namespace soap
