// The forms' geometry as data. A grid band (payer's receipt, registration slip, compensation
// slip) hangs its boxes from its horizontal rules, so one table of boxes serves the three bands
// and every form: the compensation slip's rules lie at y 36, 59, 84, 108, 132, 252 and 309, the
// payer's receipt's one unit higher in its first rows, and a box 12 units below the third rule
// sits at y 96 in the one and at y 95 in the other. Units are 1/96 inch from the band's top-left
// corner; the delivery receipt's boxes hang from its top.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bankslips/layouts/boleto.h"
#include "report/elements.h"

namespace bankslips {

// The band's top, the seven rules across a grid band (rows 1 to 6 and the foot of row 6) and the
// four rules of the right column in row 5.
enum Linha : std::uint8_t { kTopo, kL1, kL2, kL3, kL4, kL5, kL6, kL7, kD1, kD2, kD3, kD4, kLinhas };
using Regua = std::array<double, kLinhas>;

// Where the beneficiary's caption, name and address go in a grid band, below its second rule:
// with an address the name moves right of the caption and the address goes below it.
struct PosicaoCedente {
    double nomeComEndereco, endereco, legendaComEndereco;
    double nomeSemEndereco, legendaSemEndereco;
};

struct GeometriaBoleto {
    std::array<double, 4> alturas;  // by Via
    std::array<Regua, 4> reguas;    // the delivery receipt uses only kTopo
    std::array<double, 4> cortes;   // the dotted cut line below the band; 0 for none
    std::array<PosicaoCedente, 4> cedente;
};

enum class Tipo { Rotulo, Memo, Qr, Barras };

struct Caixa {
    const char* nome;  // without the band's suffix
    Linha linha;
    double x, y, largura, altura;
    double pontos = 8;
    bool negrito = false;
    report::HAlign alinhamento = report::HAlign::Left;
    const char* texto = "";
    Tipo tipo = Tipo::Rotulo;
    bool opaco = false;

    // A label of a larger font gets at least the height of its line.
    constexpr Caixa Pontos(double p) const {
        Caixa c = *this;
        c.pontos = p;
        if (c.tipo == Tipo::Rotulo && c.altura < p * 1.6) {
            c.altura = p * 1.6;
        }
        return c;
    }
    constexpr Caixa Negrito(double p) const {
        Caixa c = Pontos(p);
        c.negrito = true;
        return c;
    }
    constexpr Caixa Centro() const {
        Caixa c = *this;
        c.alinhamento = report::HAlign::Center;
        return c;
    }
    constexpr Caixa Direita() const {
        Caixa c = *this;
        c.alinhamento = report::HAlign::Right;
        return c;
    }
    constexpr Caixa Opaco() const {
        Caixa c = *this;
        c.opaco = true;
        return c;
    }
};

// A caption: 6 points, one line.
constexpr Caixa Legenda(const char* nome, Linha linha, double x, double y, const char* texto,
                        double largura = 190) {
    return {nome, linha, x, y, largura, 10, 6, false, report::HAlign::Left, texto};
}
// A value the fill writes: 8 points unless said.
constexpr Caixa Valor(const char* nome, Linha linha, double x, double y, double largura,
                      double altura = 15) {
    return {nome, linha, x, y, largura, altura};
}
constexpr Caixa Memo(const char* nome, Linha linha, double x, double y, double largura,
                     double altura, double pontos, const char* texto = "") {
    return {nome,  linha,     x, y, largura, altura, pontos, false, report::HAlign::Left,
            texto, Tipo::Memo};
}
constexpr Caixa Codigo(const char* nome, Tipo tipo, Linha linha, double x, double y, double largura,
                       double altura) {
    return {nome, linha, x, y, largura, altura, 8, false, report::HAlign::Left, "", tipo};
}

// A rule: horizontal at `de` + dyDe from x1 to x2, or vertical at x1 from `de` + dyDe to
// `ate` + dyAte. A rule that another form moves or leaves out has a name.
struct Traco {
    bool vertical;
    double x1, x2;
    Linha de;
    double dyDe;
    Linha ate;
    double dyAte;
    const char* nome = nullptr;

    constexpr Traco Nome(const char* n) const {
        Traco t = *this;
        t.nome = n;
        return t;
    }
};

constexpr Traco Horizontal(Linha linha, double dy = 0, double x1 = 0, double x2 = 717) {
    return {false, x1, x2, linha, dy, linha, dy};
}
constexpr Traco Vertical(double x, Linha de, Linha ate, double dyDe = 1, double dyAte = 1) {
    return {true, x, x, de, dyDe, ate, dyAte};
}

// The three grid bands, where most of a form's changes apply.
constexpr Via kViasDaGrade[] = {Via::Recibo, Via::Registro, Via::Compensacao};

// The standard form's tables (grade_boleto.cpp).
const GeometriaBoleto& GeometriaPadrao();
std::span<const Caixa> CaixasDaGrade();  // in each of the three grid bands
std::span<const Traco> TracosDaGrade();
std::span<const Caixa> CaixasDoAvalista();  // the payer's receipt's and the compensation slip's
std::span<const Caixa> CaixasProprias(Via via);  // headers, memos, notes and codes of each band
std::span<const Traco> TracosDaEntrega();

}  // namespace bankslips
