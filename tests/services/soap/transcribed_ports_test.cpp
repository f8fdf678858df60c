// The catalogues that the transcription script must make of its test description of ports
// (tests/services/transcription/ports/, written by hand) read and register as a module's
// bindings do: each contract by the first port whose operations reach it.
#include <gtest/gtest.h>

#include <array>

#include "services/soap/service_bindings.h"
#include "soap_test_support.h"

namespace soap::catalogues {
// Declared here by hand and defined in another source file. Name and namespace have to match that
// definition, or the test does not link.
std::span<const soap::CatalogueText> TranscribedPortCatalogues();
}

namespace soap::testing {
namespace {

TEST(TranscribedPorts, EachContractRegistersWithTheFirstPortThatReachesIt) {
    // The order decides who owns a shared contract. With fretes first, RetornoOfboolean is
    // registered under fretes; consultas is left with the contracts that fretes did not reach.
    const std::array<std::string_view, 2> order = {"fretes", "consultas"};
    ServiceBindings bindings(catalogues::TranscribedPortCatalogues(), order);
    Registries registries;
    bindings.Initialise(registries, NamespaceSettings());

    std::string origins;
    // Joins the entries in the order the registry holds them, so the test fixes the sequence of
    // registration as well as the origin of each type.
    for (const auto& entry : registries.types.Entries())
        origins += entry.type->label() + "@" + entry.origin + " ";
    EXPECT_EQ(origins,
              "Frete@fretes Frete@element@fretes Modal@fretes RetornoOfboolean@fretes "
              "RetornoOfboolean@element@fretes ArrayOfint@fretes "
              "RetornoOfPaginacaoOfFreteX@fretes RetornoOfPaginacaoOfFreteX@element@fretes "
              "PaginacaoOfFreteX@fretes PaginacaoOfFreteX@element@fretes ArrayOfFrete@fretes "
              "RetornoOfModalX@consultas RetornoOfModalX@element@consultas "
              "RetornoOfPaginacaoOfCotacaoX@consultas "
              "RetornoOfPaginacaoOfCotacaoX@element@consultas PaginacaoOfCotacaoX@consultas "
              "PaginacaoOfCotacaoX@element@consultas ArrayOfCotacao@consultas Cotacao@consultas "
              "Cotacao@element@consultas ");

    const auto ports = registries.interfaces.Interfaces();
    ASSERT_EQ(ports.size(), 2u);
    // at throws if the port has no methods, where an index would be undefined.
    const auto& cotar = ports[0].methods.at(0);
    EXPECT_EQ(cotar.returnInfo.Text(), "[ReturnName=\"CotarResult\"]");
    std::string params;
    for (const auto& param : cotar.params)
        params += param.name + param.info.Text() + "/" + param.flags.Words() + " ";
    const std::string root = "http://schemas.datacontract.org/2004/07/";
    // Information stands before the slash and flags after it: modal has no flags, and aviso has
    // empty information. The return value appears among the parameters too, as CotarResult.
    EXPECT_EQ(params, "frete[Namespace=\"" + root + "Dominio.Frete\"]/nillable modal[Namespace=\"" +
                          root + "Dominio.Frete\"]/ aviso[]/nillable CotarResult[Namespace=\"" +
                          root + "ZUV.WebService\"]/nillable ");
    // The cast is unchecked and relies on this type being a record. It is looked up in the
    // catalogue envelopes, although its registration carries the origin fretes.
    const auto& page = static_cast<const RecordType&>(
        bindings.Catalogues().Find("envelopes").Type("PaginacaoOfFreteX"));
    EXPECT_EQ(registries.types.MemberInfo(page, "Itens")->Text(), "[ArrayItemName=\"Frete\"]");
}

}  // namespace
}  // namespace soap::testing
