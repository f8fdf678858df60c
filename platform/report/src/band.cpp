/*
 * Owns the parts a report is built from: a band holds its elements, a data band also its groups
 * and the header and footer bands that are made on first request. Each part sits behind a
 * unique_ptr, so the references handed out stay valid when more parts are added; Remove destroys
 * the element and ends them. Names are compared in the same way when adding, finding and removing.
 */
#include "report/band.h"

#include <algorithm>

#include "report/report_error.h"
#include "rtl/strings.h"

namespace report {

Band::Band(BandKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
Band::~Band() = default;

Element& Band::AddElement(std::unique_ptr<Element> element) {
    // Elements without a name may occur in any number, but Find cannot tell them apart.
    if (!element->Name().empty() && Find(element->Name()) != nullptr) {
        throw EReportError("band '" + name_ + "' already has an element named '" + element->Name() +
                           "'");
    }
    elements_.push_back(std::move(element));
    return *elements_.back();
}

Element* Band::Find(const std::string& name) const {
    for (const auto& element : elements_) {
        if (rtl::SameText(element->Name(), name)) {
            return element.get();
        }
    }
    return nullptr;
}

void Band::Remove(const std::string& name) {
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [&](const auto& e) { return rtl::SameText(e->Name(), name); });
    if (it == elements_.end()) {
        throw EReportError("band '" + name_ + "' has no element named '" + name + "'");
    }
    elements_.erase(it);
}

DataBand& Band::AddSubDetail(std::string name) {
    subDetails_.push_back(std::make_unique<DataBand>(BandKind::SubDetail, std::move(name)));
    return *subDetails_.back();
}

Group::Group(std::string breakField)
    : breakField_(std::move(breakField)),
      header_(BandKind::GroupHeader, breakField_ + " header"),
      footer_(BandKind::GroupFooter, breakField_ + " footer") {}

DataBand::DataBand(BandKind kind, std::string name) : Band(kind, std::move(name)) {}
DataBand::~DataBand() = default;

Group& DataBand::AddGroup(std::string breakField) {
    groups_.push_back(std::make_unique<Group>(std::move(breakField)));
    return *groups_.back();
}

Band& DataBand::Header() {
    // Asking creates the band, which the layout then prints; repeated calls return the same one.
    if (!header_) {
        header_ = std::make_unique<Band>(BandKind::SubDetailHeader, Name() + " header");
    }
    return *header_;
}

Band& DataBand::Footer() {
    if (!footer_) {
        footer_ = std::make_unique<Band>(BandKind::SubDetailFooter, Name() + " footer");
    }
    return *footer_;
}

}  // namespace report
