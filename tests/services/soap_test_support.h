// What the SOAP tests share: the test catalogues (catalogues/*.catalogue, embedded as a binding
// library embeds its own) read and registered into registries of the test's own, the names of
// table rows, and the message of an expected error.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "rtl/exceptions.h"
#include "services/soap/catalogue.h"
#include "services/soap/registries.h"
#include "services/soap/remotable.h"

namespace soap::catalogues {
std::span<const soap::CatalogueText> TestCatalogues();
}

namespace soap::testing {

// The catalogue "orders", read once for the whole run, and its contracts by label.
const Catalogue& Orders();
const RecordType& RecordOf(std::string_view label);
const ListType& ListOf(std::string_view label);

RecordPtr New(std::string_view label);
// An Order2 with members of every kind set: a base member, a list of texts (one empty), text
// to escape, lines with nested parts, a nil item and a nil member, an enumeration value, a
// decimal of thirty digits.
RecordPtr FilledOrder();

// Registries with the catalogue "orders" registered under the default namespace settings.
class OrdersRegistries {
  public:
    OrdersRegistries();
    Registries registries;
};

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// The message that body raises, or "" when it raises nothing.
template <class F>
std::string ErrorOf(F&& body) {
    try {
        body();
    } catch (const rtl::Exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace soap::testing
