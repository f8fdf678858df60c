// Money in exact decimals: a value read from a double is the decimal the double stands for
// (its shortest form, as the database reads it), sums and products keep every digit, and the
// result goes back into a double only at the end, so 3 × 0.1 is 0.3 and nothing is rounded
// on the way. Rounding is asked for by name and takes halves away from zero, as the
// database's ROUND does: 1.005 to the cent is 1.01 and -8.335 is -8.34, where the doubles
// 1.005 and 8.335 lie below the half. Where a rule rounds halves to the even digit instead
// (the class library's own rounding), it says so: 0.125 is then 0.12 and 0.135 is 0.14.
#pragma once

namespace rtl {

// The compilers' 128-bit integers, outside ISO C++.
__extension__ typedef __int128 Inteiro128;
__extension__ typedef unsigned __int128 Natural128;

// How a half is rounded.
enum class Desempate {
    AfastaDoZero,
    AoPar,
};

class DecimalExato {
  public:
    DecimalExato() = default;
    explicit DecimalExato(double valor);

    double ToDouble() const;
    bool Zero() const { return mantissa_ == 0; }
    bool Positivo() const { return mantissa_ > 0; }

    friend DecimalExato operator+(const DecimalExato& a, const DecimalExato& b);
    friend DecimalExato operator-(const DecimalExato& a, const DecimalExato& b);
    friend DecimalExato operator*(const DecimalExato& a, const DecimalExato& b);
    friend bool operator==(const DecimalExato& a, const DecimalExato& b) = default;
    friend bool operator<(const DecimalExato& a, const DecimalExato& b) {
        return (a - b).mantissa_ < 0;
    }
    // A share in percent: the value times p / 100, exact.
    DecimalExato Percentual(const DecimalExato& p) const;
    // To `casas` decimals, halves away from zero unless the rule says otherwise.
    DecimalExato Arredondado(int casas, Desempate desempate = Desempate::AfastaDoZero) const;
    // The quotient to `casas` decimals, halves away from zero; a zero divisor raises.
    DecimalExato Dividido(const DecimalExato& divisor, int casas) const;

  private:
    DecimalExato(Inteiro128 mantissa, int casas);
    void Normaliza();
    static DecimalExato Alinhado(const DecimalExato& a, int casas);

    // Normalised (no trailing zero digits), so equal values compare equal member by member.
    Inteiro128 mantissa_ = 0;
    int casas_ = 0;  // the value is mantissa_ × 10^-casas_
};

}  // namespace rtl
