/*
 * Registers the partner catalogues once, on first use, and hands out references into that single
 * instance for the rest of the run. Because every accessor goes through it, a type has one
 * address, and tests can compare types by address.
 */
#include "partner_registries.h"

#include "services/partners/catalogues.h"
#include "services/soap/service_bindings.h"

namespace partners::testing {
namespace {

struct Registered {
    soap::CatalogueSet catalogues{soap::catalogues::Partners()};
    soap::Registries registries;

    Registered() {
        // The hosts must be set before the loop, since each registration is handed these settings.
        soap::NamespaceSettings settings;
        settings.Set("delivery_tracking_host", kDeliveryTrackingHost);
        settings.Set("meat_traceability_host", "meat.example");
        settings.Set("freight_payment_host", "freight.example");
        for (const soap::CatalogueText& text : soap::catalogues::Partners())
            soap::RegisterCatalogue(catalogues.Find(text.name), registries, settings);
    }
};

const Registered& Partners() {
    static const Registered registered;
    return registered;
}

}  // namespace

const soap::Registries& PartnerRegistries() {
    return Partners().registries;
}

const soap::Catalogue& PartnerCatalogue(std::string_view name) {
    return Partners().catalogues.Find(name);
}

const soap::RecordType& Record(std::string_view catalogue, std::string_view label) {
    // The cast is unchecked: the label must name a record type, as the one given to ListOf must
    // name a list type.
    return static_cast<const soap::RecordType&>(PartnerCatalogue(catalogue).Type(label));
}

const soap::ListType& ListOf(std::string_view catalogue, std::string_view label) {
    return static_cast<const soap::ListType&>(PartnerCatalogue(catalogue).Type(label));
}

soap::RecordPtr New(std::string_view catalogue, std::string_view label) {
    return std::make_unique<soap::TRemotable>(Record(catalogue, label));
}

}  // namespace partners::testing
