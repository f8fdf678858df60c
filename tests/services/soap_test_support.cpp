#include "soap_test_support.h"

#include "soap/namespace_settings.h"
#include "soap/service_bindings.h"

namespace soap::testing {

const Catalogue& Orders() {
    static const CatalogueSet set(catalogues::TestCatalogues());
    return set.Find("orders");
}

const RecordType& RecordOf(std::string_view label) {
    return static_cast<const RecordType&>(Orders().Type(label));
}

const ListType& ListOf(std::string_view label) {
    return static_cast<const ListType&>(Orders().Type(label));
}

OrdersRegistries::OrdersRegistries() {
    RegisterCatalogue(Orders(), registries, NamespaceSettings());
}

}  // namespace soap::testing
