/*
 * Builds the SOAP test data on top of one catalogue set that is read on first use and kept for the
 * whole run. Orders supplies the catalogue, RecordOf and ListOf look up its contracts, and New and
 * FilledOrder create records from them. Because the lookups go through Orders, no test has to set
 * anything up before calling these helpers.
 */
#include "soap_test_support.h"

#include "services/soap/namespace_settings.h"
#include "services/soap/service_bindings.h"

namespace soap::testing {

const Catalogue& Orders() {
    static const CatalogueSet set(catalogues::TestCatalogues());
    return set.Find("orders");
}

const RecordType& RecordOf(std::string_view label) {
    // The cast is unchecked, so the label must name a record type; a list or enumeration label
    // would give a reference of the wrong type.
    return static_cast<const RecordType&>(Orders().Type(label));
}

const ListType& ListOf(std::string_view label) {
    return static_cast<const ListType&>(Orders().Type(label));
}

RecordPtr New(std::string_view label) {
    return std::make_unique<TRemotable>(RecordOf(label));
}

RecordPtr FilledOrder() {
    RecordPtr order = New("Order2");
    order->Set("Id", std::int64_t{42});
    List notes(ListOf("ArrayOfstring"));
    notes.Add(std::string("first"));
    notes.Add(std::string());
    order->Set("Notes", std::move(notes));
    order->Set("Customer", std::string("Ana & Cia <Ltda>"));
    RecordPtr line = New("Line2");
    line->Set("Quantity", std::int16_t{0});
    line->Set("Product", std::string("Café"));
    line->Set("Weight", 2.5);
    line->Set("Gift", false);
    line->Set("Code", std::uint8_t{255});
    RecordPtr part = New("Line2");
    // -32768 is the lowest value an int16 holds, as 255 above is the highest of a uint8.
    part->Set("Quantity", std::int16_t{-32768});
    List parts(ListOf("ArrayOfLine"));
    parts.Add(std::move(part));
    line->Set("Parts", std::move(parts));
    List lines(ListOf("ArrayOfLine"));
    lines.Add(std::move(line));
    lines.Add(RecordPtr());
    order->Set("Lines", std::move(lines));
    order->Set("Placed", Value());
    order->Set("Priority",
               EnumValue(static_cast<const EnumType&>(Orders().Type("Priority")), "Urgência"));
    order->Set("Total", TXSDecimal("123456789012345678901234567890.1000"));
    return order;
}

OrdersRegistries::OrdersRegistries() {
    RegisterCatalogue(Orders(), registries, NamespaceSettings());
}

}  // namespace soap::testing
