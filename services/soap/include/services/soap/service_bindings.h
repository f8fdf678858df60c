// The registration step of a module's bindings at load: each binding's catalogue registers in
// the module's order, behind its own once-guard (a load counter, 0 at first: entering subtracts
// 1 and goes on only when it was 0; finalising adds 1 back and unregisters nothing), so that a
// repeated initialisation registers nothing. Catalogues that only pool contracts for others are
// read but are no binding of their own.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "services/soap/catalogue.h"
#include "services/soap/namespace_settings.h"
#include "services/soap/registries.h"

namespace soap {

// One catalogue's registration, in its order: each port with its SOAPAction, invoke option and
// method and parameter information, each contract with its item names.
void RegisterCatalogue(const Catalogue& catalogue, Registries& registries,
                       const NamespaceSettings& settings);

class ServiceBindings {
  public:
    // Reads every catalogue; raises when bindingOrder names one that is not there.
    ServiceBindings(std::span<const CatalogueText> catalogues,
                    std::span<const std::string_view> bindingOrder);

    void Initialise(Registries& registries, const NamespaceSettings& settings);
    void Finalise();

    const CatalogueSet& Catalogues() const { return catalogues_; }

  private:
    struct Binding {
        const Catalogue* catalogue;
        int loadCounter = 0;
    };

    CatalogueSet catalogues_;
    std::vector<Binding> bindings_;
};

}  // namespace soap
