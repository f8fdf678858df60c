// The shipper platform's contract objects: the types that hold themselves, built deep, written,
// read back and released whole (the sanitized build checks that nothing is left), and the
// peer's misspelt wire names, which are found as they are spelt and only so.
#include <gtest/gtest.h>

#include <functional>

#include "services/soap/message_reader.h"
#include "services/soap/message_writer.h"
#include "services/soap/remotable.h"
#include "shipper_support.h"

namespace soap::shipper {
namespace {

// Twelve links stay well under the 128 levels at which the reader refuses an answer. A Pessoa
// passes through a second record to reach the next, so its chain nests 1 + 11 * 2 = 23 elements.
constexpr int kDepth = 12;

// A chain of kDepth links: each link holds the next in `hold`, set by its own setter.
struct Recursion {
    const char* name;
    const char* label;
    std::function<void(TRemotable& link, RecordPtr next)> hold;
    // Gives a borrowed pointer into the link, or null at the end of the chain, which is what stops
    // the depth count.
    std::function<const TRemotable*(const TRemotable& link)> next;
};

void PrintTo(const Recursion& r, std::ostream* os) {
    *os << r.name;
}

// A value of another alternative and an empty pointer both come back as null, so the walk ends
// quietly at a member that holds no record.
const TRemotable* RecordIn(const Value& value) {
    const auto* record = std::get_if<RecordPtr>(&value);
    return record == nullptr ? nullptr : record->get();
}

// A vehicle carries its trailers as vehicles of its own type.
void HoldAsTrailer(TRemotable& veiculo, RecordPtr next) {
    // The list type comes from the member's own declaration, so one function serves both vehicle
    // types. The cast holds only while Reboques is a member and a list.
    List reboques(static_cast<const ListType&>(*veiculo.Type().FindMember("Reboques")->type));
    reboques.Add(std::move(next));
    veiculo.Set("Reboques", std::move(reboques));
}

const TRemotable* FirstTrailer(const TRemotable& veiculo) {
    // std::get throws unless the member holds a List, so the innermost vehicle must give one too,
    // without items, for the walk to end in null.
    const List& reboques = std::get<List>(veiculo.Get("Reboques"));
    return reboques.Count() == 0 ? nullptr : RecordIn(reboques[0]);
}

const Recursion kRecursions[] = {
    {"PessoaThroughItsBankData", "Pessoa",
     [](TRemotable& pessoa, RecordPtr next) {
         // The bank data record takes the next link before it is handed over itself: after the
         // move into pessoa, dados is empty and could take nothing.
         auto dados = std::make_unique<TRemotable>(Record("DadosBancarios"));
         dados->Set("PortadorConta", std::move(next));
         pessoa.Set("DadosBancarios", RecordPtr(std::move(dados)));
     },
     [](const TRemotable& pessoa) -> const TRemotable* {
         const TRemotable* dados = RecordIn(pessoa.Get("DadosBancarios"));
         return dados == nullptr ? nullptr : RecordIn(dados->Get("PortadorConta"));
     }},
    {"VeiculoThroughItsTrailers", "Veiculo(Embarcador.Frota)", HoldAsTrailer, FirstTrailer},
    {"VeiculoOfTheRestServiceThroughItsTrailers", "Veiculo(WebService.Rest)", HoldAsTrailer,
     FirstTrailer},
    {"FronteiraThroughTheOtherSide", "Fronteira",
     [](TRemotable& fronteira, RecordPtr next) {
         fronteira.Set("FronteiraOutroLado", std::move(next));
     },
     [](const TRemotable& fronteira) { return RecordIn(fronteira.Get("FronteiraOutroLado")); }},
};

class RecursiveContract : public ::testing::TestWithParam<Recursion> {};

TEST_P(RecursiveContract, IsBuiltDeepWrittenReadBackAndReleasedWhole) {
    const Recursion& r = GetParam();
    const RecordType& type = Record(r.label);
    RecordPtr chain;
    // The chain grows from the inside out: the first record made is the innermost, and each later
    // one takes over what was built so far. Twelve rounds therefore make eleven calls of hold.
    for (int link = 0; link < kDepth; ++link) {
        auto made = std::make_unique<TRemotable>(type);
        if (chain)
            r.hold(*made, std::move(chain));
        chain = std::move(made);
    }
    const std::string xml =
        WriteElement(ShipperRegistries(), *chain, *ShipperRegistries().types.XmlNameOf(type));
    const RecordPtr read = ReadElement(ShipperRegistries(), type, xml);
    int depth = 0;
    for (const TRemotable* link = read.get(); link != nullptr; link = r.next(*link))
        ++depth;
    EXPECT_EQ(depth, kDepth);
    // The depth alone would miss a change in what a link holds, so the copy is written again and
    // compared with the first text.
    EXPECT_EQ(WriteElement(ShipperRegistries(), *read, *ShipperRegistries().types.XmlNameOf(type)),
              xml);
}

INSTANTIATE_TEST_SUITE_P(Shipper, RecursiveContract, ::testing::ValuesIn(kRecursions),
                         [](const auto& info) { return std::string(info.param.name); });

// The peer's own spellings are the wire names; the spelling one would expect is no member.
TEST(ShipperContracts, MisspeltWireNamesAreFoundAsTheyAreSpelt) {
    const struct {
        const char* contract;
        const char* member;
        const char* expected;
    } cases[] = {
        {"DadosAverbacao", "NummeroBooking", "NumeroBooking"},
        {"RetornoIntegracaoPagamento", "ProtolocoIntegracao", "ProtocoloIntegracao"},
        {"BookingPortageRoutingInformation", "PortOfoadingLocation", "PortOfLoadingLocation"},
        {"BookingPortageRoutingInformation", "PortOfDischargLocation", "PortOfDischargeLocation"},
        {"DadosDoMercante", "ChaveCte", "ChaveCTe"},
        {"DadosAverbacao", "tentativasIntegracao", "TentativasIntegracao"},
        {"ProtocoloMDFeManual", "protocoloMDFeManual", "ProtocoloMDFeManual"},
    };
    // The last three rows differ from the wire name only in the case of a letter, so they fail if
    // the lookup ever ignores case.
    for (const auto& c : cases) {
        const RecordType& record = Record(c.contract);
        EXPECT_NE(record.FindMember(c.member), nullptr) << c.contract << "." << c.member;
        EXPECT_EQ(record.FindMember(c.expected), nullptr) << c.contract << "." << c.expected;
    }
    const auto& types = ShipperRegistries().types;
    const std::string carga = ContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
    // The addresses are compared: the lookup by namespace and wire name must lead to the very type
    // object that Record gives.
    EXPECT_EQ(types.TypeFor(carga, "BookingStatusMaritme"), &Record("BookingStatusMaritme"));
    EXPECT_EQ(types.TypeFor(carga, "BookingStatusMaritime"), nullptr);
}

}  // namespace
}  // namespace soap::shipper
