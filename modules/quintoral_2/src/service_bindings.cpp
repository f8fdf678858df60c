#include "modules/quintoral_2/service_bindings.h"

#include <string_view>
#include <vector>

#include "rtl/settings_file.h"
#include "services/fiscal/shipper_fiscal.h"
#include "services/loads/shipper_loads.h"
#include "services/partners/catalogues.h"
#include "services/partners/padded_lock.h"
#include "services/soap/registries.h"
#include "services/soap/service_bindings.h"

namespace quintoral_2 {
namespace {

// The bindings among the catalogues, in the order they register, with their ports.
constexpr std::string_view kRegistrationOrder[] = {
    "trip_monitoring",    // ISMP
    "delivery_tracking",  // SiviraFullWebServiceSoap, ...HttpGet, ...HttpPost
    "postcode",           // ISDMCep
    "stored_xml",         // ISDM
    "meat_traceability",  // LeitorCarnesWS
    "freight_payment",    // WSTransacional
    "invoice_retrieval",  // InvoiceCareServicesSoap
    "routing",            // VisiLog_Rotas_PRO_WSSoap
    "cargo_insurance",    // ATMWebSvrPortType
    "shipper_loads",      // ICargas
    "shipper_nfe",        // INFe
    "shipper_cte",        // ICTe
    "shipper_mdfe",       // IMDFe
};

soap::ServiceBindings& Bindings() {
    static soap::ServiceBindings bindings(ServiceCatalogues(), kRegistrationOrder);
    return bindings;
}

}  // namespace

// Every catalogue the module carries (bindings and the pools of contracts they share), each
// binding library's in turn.
std::vector<soap::CatalogueText> ServiceCatalogues() {
    std::vector<soap::CatalogueText> all;
    for (std::span<const soap::CatalogueText> library :
         {soap::catalogues::Partners(), soap::catalogues::ShipperLoads(),
          soap::catalogues::ShipperFiscal()})
        all.insert(all.end(), library.begin(), library.end());
    return all;
}

std::span<const std::string_view> RegistrationOrder() {
    return kRegistrationOrder;
}

void RegisterServiceBindings() {
    Bindings().Initialise(soap::ModuleRegistries(),
                          soap::NamespaceSettings::Load(rtl::SettingsFilePath(kSoapSettingsName)));
    // The small partner services' load makes the module's padded lock, kept from then on.
    partners::ModuleLock();
}

void FinaliseServiceBindings() {
    Bindings().Finalise();
}

}  // namespace quintoral_2
