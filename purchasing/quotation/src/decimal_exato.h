// Money in exact decimals: a value read from a double is the decimal the double stands for
// (its shortest form, as the database reads it), sums and products keep every digit, and the
// result goes back into a double only at the end, so 3 × 0.1 is 0.3 and nothing is rounded
// on the way.
#pragma once

#include <string>

namespace purchasing {

// The compilers' 128-bit integers, outside ISO C++.
__extension__ typedef __int128 Inteiro128;
__extension__ typedef unsigned __int128 Natural128;

class DecimalExato {
  public:
    DecimalExato() = default;
    explicit DecimalExato(double valor);

    double ToDouble() const;
    bool Zero() const { return mantissa_ == 0; }

    friend DecimalExato operator+(const DecimalExato& a, const DecimalExato& b);
    friend DecimalExato operator-(const DecimalExato& a, const DecimalExato& b);
    friend DecimalExato operator*(const DecimalExato& a, const DecimalExato& b);
    // A share in percent: the value times p / 100, exact.
    DecimalExato Percentual(const DecimalExato& p) const;

  private:
    DecimalExato(Inteiro128 mantissa, int casas);
    void Normaliza();
    static DecimalExato Alinhado(const DecimalExato& a, int casas);

    Inteiro128 mantissa_ = 0;
    int casas_ = 0;  // the value is mantissa_ × 10^-casas_
};

}  // namespace purchasing
