#include "soap_test_support.h"

#include "soap/namespace_settings.h"
#include "soap/service_bindings.h"

namespace soap::testing {

const Catalogue& Orders() {
    static const CatalogueSet set(catalogues::TestCatalogues());
    return set.Find("orders");
}

OrdersRegistries::OrdersRegistries() {
    RegisterCatalogue(Orders(), registries, NamespaceSettings());
}

}  // namespace soap::testing
