#include "quintoral_2/service_bindings.h"

#include <array>
#include <string_view>
#include <vector>

#include "fiscal/shipper_fiscal.h"
#include "loads/shipper_loads.h"
#include "rtl/settings_file.h"
#include "soap/registries.h"
#include "soap/service_bindings.h"

namespace quintoral_2 {
namespace {

// Every catalogue the module carries (bindings and the pools of contracts they share), each
// binding library's in turn.
std::vector<soap::CatalogueText> Catalogues() {
    std::vector<soap::CatalogueText> texts;
    for (const auto& span : {soap::catalogues::ShipperLoads(), soap::catalogues::ShipperFiscal()})
        texts.insert(texts.end(), span.begin(), span.end());
    return texts;
}

// The bindings among them, in the order they register.
constexpr std::array<std::string_view, 4> kRegistrationOrder{"shipper_loads", "shipper_nfe",
                                                             "shipper_cte", "shipper_mdfe"};

soap::ServiceBindings& Bindings() {
    static soap::ServiceBindings bindings(Catalogues(), kRegistrationOrder);
    return bindings;
}

}  // namespace

void RegisterServiceBindings() {
    Bindings().Initialise(soap::ModuleRegistries(),
                          soap::NamespaceSettings::Load(rtl::SettingsFilePath(kSoapSettingsName)));
}

void FinaliseServiceBindings() {
    Bindings().Finalise();
}

}  // namespace quintoral_2
