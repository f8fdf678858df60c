// The bar code and the digitable line of 100,000 slips of bank 341, each with its own nosso
// número, amount and due date. A slip object carries three parties with their addresses and
// accounts (some 4 KB), so the loop fills one working slip with each slip's values, as a batch
// reader does, rather than walking 400 MB of slips: the figure is the work of the codes, not
// the memory's. It reads each bar code through the bank registry and then its line.
// Anchor: the same 44 digits and 54-character line written straight from the values into
// character buffers with the standard layout and bank 341's free field (its modulo-10 digits,
// the general modulo-11 digit, the due-date factor), checked to give the slips' own codes
// before it is timed. The CNAB 400 files' pairs run beside (cnab400_bench.cpp).
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bankslips/core/titulo.h"
#include "cnab400_pairs.h"
#include "paired.h"
#include "rtl/datetime.h"

namespace {

constexpr int kTitulos = 100'000;
constexpr const char* kAgencia = "1565";
constexpr const char* kConta = "13877";
constexpr const char* kCarteira = "175";

struct Valores {
    std::string nossoNumero;  // eight digits
    rtl::TDateTime vencimento;
    rtl::Currency valor;
};

const std::vector<Valores>& ValoresDosTitulos() {
    static const std::vector<Valores> valores = [] {
        std::vector<Valores> made;
        made.reserve(kTitulos);
        const rtl::TDateTime primeiroVencimento = rtl::EncodeDate(2026, 1, 1);
        for (int i = 0; i < kTitulos; ++i) {
            made.push_back({std::to_string(10'000'000 + i), primeiroVencimento + i % 365,
                            rtl::Currency::FromScaled(100 * (1000 + 37 * i))});
        }
        return made;
    }();
    return valores;
}

// ---- the anchor ----

int Modulo10(const char* digits, int count) {
    int sum = 0;
    bool twice = true;  // the rightmost digit weighs 2
    for (int i = count - 1; i >= 0; --i, twice = !twice) {
        const int d = digits[i] - '0';
        sum += twice ? (d * 2 > 9 ? d * 2 - 9 : d * 2) : d;
    }
    return (10 - sum % 10) % 10;
}

// Weights 2 to 9 from the right; a remainder of 0 or 1 (and so 10 and 11) gives 1.
int GeneralDigit(const char* digits, int count) {
    int sum = 0, weight = 2;
    for (int i = count - 1; i >= 0; --i) {
        sum += (digits[i] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return r <= 1 ? 1 : 11 - r;
}

void Digits(char* at, std::int64_t value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10)
        at[i] = static_cast<char>('0' + value % 10);
}

struct PlainCodes {
    std::array<char, 44> code;
    std::array<char, 54> line;
};

// The factor counts days from 22/02/2025 on, from 1000, in cycles of 9000.
void Write(const Valores& v, PlainCodes& out) {
    static const rtl::TDateTime kRestart = rtl::EncodeDate(2025, 2, 22);
    char* c = out.code.data();
    c[0] = '3', c[1] = '4', c[2] = '1', c[3] = '9';
    Digits(c + 5, 1000 + static_cast<long>(rtl::DateOf(v.vencimento) - kRestart) % 9000, 4);
    Digits(c + 9, v.valor.scaled() / 100, 10);
    char* free = c + 19;  // portfolio, nosso número, its digit, agency, account, their digit
    std::copy_n(kCarteira, 3, free);
    std::copy_n(v.nossoNumero.data(), 8, free + 3);
    char checked[20];
    std::copy_n(kAgencia, 4, checked);
    std::copy_n(kConta, 5, checked + 4);
    std::copy_n(kCarteira, 3, checked + 9);
    std::copy_n(v.nossoNumero.data(), 8, checked + 12);
    free[11] = static_cast<char>('0' + Modulo10(checked, 20));
    std::copy_n(checked, 9, free + 12);
    free[21] = static_cast<char>('0' + Modulo10(checked, 9));
    free[22] = free[23] = free[24] = '0';
    char partial[43];
    std::copy_n(c, 4, partial);
    std::copy_n(c + 5, 39, partial + 4);
    c[4] = static_cast<char>('0' + GeneralDigit(partial, 43));
    // Three fields with their modulo-10 digits, split after the fifth; the digit; the rest.
    char* l = out.line.data();
    auto field = [&l](const char* digits, int count) {
        const int digit = Modulo10(digits, count);
        l = std::copy_n(digits, 5, l);
        *l++ = '.';
        l = std::copy_n(digits + 5, count - 5, l);
        *l++ = static_cast<char>('0' + digit);
        *l++ = ' ';
    };
    char first[9];
    std::copy_n(c, 4, first);
    std::copy_n(c + 19, 5, first + 4);
    field(first, 9);
    field(c + 24, 10);
    field(c + 34, 10);
    *l++ = c[4];
    *l++ = ' ';
    std::copy_n(c + 5, 14, l);
}

// ---- the slips' own ----

struct Slip {
    Slip() {
        titulo.Cedente.ContaBancaria.Banco.SetCodigo("341");
        titulo.Cedente.ContaBancaria.CodigoAgencia = kAgencia;
        titulo.Cedente.ContaBancaria.NumeroConta = kConta;
        titulo.Carteira = kCarteira;
    }
    bankslips::TbsCobCodBar Codes(const Valores& v) {
        titulo.NossoNumero = v.nossoNumero;
        titulo.DataVencimento = v.vencimento;
        titulo.ValorDocumento = v.valor;
        return titulo.CodigoBarra();
    }
    bankslips::TbsTitulo titulo;
};

bench::Side Anchor() {
    return {[] {
        const std::vector<Valores>& valores = ValoresDosTitulos();
        Slip slip;
        PlainCodes plain;
        for (int i = 0; i < kTitulos; i += 997) {
            Write(valores[i], plain);
            const bankslips::TbsCobCodBar codes = slip.Codes(valores[i]);
            if (std::string(plain.code.begin(), plain.code.end()) != codes.Codigo ||
                std::string(plain.line.begin(), plain.line.end()) != codes.LinhaDigitavel())
                throw std::runtime_error("the anchor's codes differ from the slip's: " +
                                         codes.Codigo);
        }
        return bench::Work{[&valores] {
            PlainCodes codes;
            std::size_t characters = 0;
            for (const Valores& v : valores) {
                Write(v, codes);
                characters += codes.code.size() + codes.line.size();
            }
            bench::Keep(characters);
        }};
    }};
}

bench::Side Slips() {
    return {[] {
        const std::vector<Valores>& valores = ValoresDosTitulos();
        auto slip = std::make_shared<Slip>();
        return bench::Work{[slip, &valores] {
            std::size_t characters = 0;
            for (const Valores& v : valores) {
                const bankslips::TbsCobCodBar codes = slip->Codes(v);
                characters += codes.Codigo.size() + codes.LinhaDigitavel().size();
            }
            bench::Keep(characters);
        }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Pair> pairs = {{"bar code and digitable line of 100,000 slips of bank 341",
                                       Anchor(), Slips(), kTitulos, 1.5}};
    for (bench::Pair& pair : Cnab400Pairs())
        pairs.push_back(std::move(pair));
    return bench::Run(argc, argv, pairs);
}
