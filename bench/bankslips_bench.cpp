// The bar code and the digitable line of 100,000 slips of bank 341, each with its own nosso
// número, amount and due date. A slip object carries three parties with their addresses and
// accounts (some 4 KB), so the loop fills one working slip with each slip's values, as a batch
// reader does, rather than walking 400 MB of slips: the figure is the work of the codes, not
// the memory's. It reads each bar code through the bank registry and then its line; the figure
// is the time for all 100,000 (docs/bank_slips.md).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rtl/datetime.h"
#include "slips/titulo.h"

namespace {

constexpr int kTitulos = 100'000;

struct Valores {
    std::string nossoNumero;
    rtl::TDateTime vencimento;
    rtl::Currency valor;
};

std::vector<Valores> ValoresDosTitulos() {
    std::vector<Valores> valores;
    valores.reserve(kTitulos);
    const rtl::TDateTime primeiroVencimento = rtl::EncodeDate(2026, 1, 1);
    for (int i = 0; i < kTitulos; ++i) {
        valores.push_back({std::to_string(10'000'000 + i), primeiroVencimento + i % 365,
                           rtl::Currency::FromScaled(100 * (1000 + 37 * i))});
    }
    return valores;
}

void BM_CodigoBarraELinhaDigitavel341(benchmark::State& state) {
    const std::vector<Valores> valores = ValoresDosTitulos();
    bankslips::TbsTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("341");
    titulo.Cedente.ContaBancaria.CodigoAgencia = "1565";
    titulo.Cedente.ContaBancaria.NumeroConta = "13877";
    titulo.Carteira = "175";
    for (auto _ : state) {
        std::size_t caracteres = 0;
        for (const Valores& v : valores) {
            titulo.NossoNumero = v.nossoNumero;
            titulo.DataVencimento = v.vencimento;
            titulo.ValorDocumento = v.valor;
            const bankslips::TbsCobCodBar codigo = titulo.CodigoBarra();
            caracteres += codigo.Codigo.size() + codigo.LinhaDigitavel().size();
        }
        benchmark::DoNotOptimize(caracteres);
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel341)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
