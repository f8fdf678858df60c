#include "shipper_support.h"

#include <map>
#include <vector>

#include "fiscal/shipper_fiscal.h"
#include "loads/shipper_loads.h"
#include "rtl/exceptions.h"
#include "soap/namespace_settings.h"
#include "soap/service_bindings.h"

namespace soap::shipper {
namespace {

std::vector<CatalogueText> AllTexts() {
    std::vector<CatalogueText> texts;
    for (const auto& span : {catalogues::ShipperLoads(), catalogues::ShipperFiscal()})
        texts.insert(texts.end(), span.begin(), span.end());
    return texts;
}

}  // namespace

std::string ContractNamespace(std::string_view dotted) {
    return NamespaceSettings().Value("datacontract_namespace_root") + std::string(dotted);
}

const CatalogueSet& Catalogues() {
    static const std::vector<CatalogueText> texts = AllTexts();
    static const CatalogueSet set(texts);
    return set;
}

const Registries& ShipperRegistries() {
    struct Registered {
        Registries registries;
        Registered() {
            for (const CatalogueText& text : AllTexts())
                RegisterCatalogue(Catalogues().Find(text.name), registries, NamespaceSettings());
        }
    };
    static const Registered registered;
    return registered.registries;
}

const TypeInfo& Contract(std::string_view label) {
    static const std::map<std::string, const TypeInfo*, std::less<>> byLabel = [] {
        std::map<std::string, const TypeInfo*, std::less<>> map;
        for (const auto& entry : ShipperRegistries().types.Entries())
            map.emplace(entry.type->label(), entry.type);
        return map;
    }();
    const auto found = byLabel.find(label);
    if (found == byLabel.end())
        throw rtl::Exception("no shipper contract is labelled " + std::string(label));
    return *found->second;
}

const RecordType& Record(std::string_view label) {
    return dynamic_cast<const RecordType&>(Contract(label));
}

const EnumType& Enumeration(std::string_view label) {
    return dynamic_cast<const EnumType&>(Contract(label));
}

}  // namespace soap::shipper
