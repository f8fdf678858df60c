/*
 * Turns a scope into its name in the API by using the enumeration's value as an index into a
 * table.
 */
#include "pix/pix_tipos.h"

namespace pix {

std::string NomeScope(TPixScope scope) {
    // The order must follow TPixScope: value 2 gives "cobv.write". There are twelve names and no
    // range check, so a new scope needs its entry at the matching position.
    static const char* const kNomes[] = {"cob.write",
                                         "cob.read",
                                         "cobv.write",
                                         "cobv.read",
                                         "lotecobv.write",
                                         "lotecobv.read",
                                         "pix.write",
                                         "pix.read",
                                         "webhook.write",
                                         "webhook.read",
                                         "payloadlocation.write",
                                         "payloadlocation.read"};
    return kNomes[static_cast<int>(scope)];
}

}  // namespace pix
