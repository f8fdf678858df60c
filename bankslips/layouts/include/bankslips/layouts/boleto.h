// The standard printed slip TBoleto: one A4 page with four bands, in print order the delivery
// receipt, the payer's receipt, the registration slip and the compensation slip, each box a label,
// memo or code at its place in 1/96-inch units. The three other forms (bank 021's, bank 399's
// unregistered slips, bank 104's) are this form built from other data, with small changes of
// their own; the fill is one for all four (docs/bank_slips.md).
//
// Elements keep the names of the form: the same box once per band, suffixed "Entrega" in the
// delivery receipt, nothing in the payer's receipt, "2" in the registration slip and "3" in the
// compensation slip (txtNossoNumeroEntrega, txtNossoNumero, txtNossoNumero2, txtNossoNumero3),
// so a report's FindElement finds any of them.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bankslips/core/formularios.h"
#include "report/report.h"

namespace bankslips {

enum class Via { Entrega, Recibo, Registro, Compensacao };

struct Caixa;
struct GeometriaBoleto;
struct RegrasBoleto;
struct Traco;

class TBoleto : public FormularioBoleto {
  public:
    TBoleto();
    ~TBoleto() override;

    // Fills every band that prints; the delivery receipt prints when ImprimeComprovanteEntrega
    // is aSim, the registration slip when ImprimeFichaRegistro is tSim. Raises "Nosso Número em
    // branco ou Inválido (…)!" for an empty or zero nosso número before anything is written, and
    // lets the bank's, the bar code's and the number reading's errors through.
    void Preencher(TbsTitulo& titulo) override;
    report::Report& Relatorio() override { return relatorio_; }
    std::vector<std::string> Instrucoes() const override { return instrucoes_; }

    // The PIX QR code of the payer's receipt, the registration slip and the compensation slip,
    // on the forms that have one: a payload shows it, drawn from that text, and narrows the
    // instruction memos beside it to 368 units at 6 points; an empty one hides it and gives the
    // memos their 502 units at 7 points. The fill shows the slip's QRCodePix.QrCode when its
    // EmissaoQrCode.Gerar is 1, and none otherwise.
    void MostraQrCode(const std::string& payload);

    report::Band& Banda(Via via) const { return *bandas_[static_cast<int>(via)]; }
    // The band's element under its name without the band's suffix ("txtNossoNumero"), or null.
    report::Element* Elemento(Via via, std::string_view nome) const;

  protected:
    // A form built on this one: its own geometry and rules (static data), then the boxes it adds
    // to a band, hung from that band's rules, and those it does not have.
    TBoleto(const GeometriaBoleto& geometria, const RegrasBoleto& regras);
    void Acrescenta(Via via, std::span<const Caixa> caixas);
    void Traca(Via via, std::span<const Traco> tracos);
    void Retira(Via via, std::initializer_list<std::string_view> nomes);
    // The band's element of that name; a name the band does not have raises EBoleto.
    report::Element& Existente(Via via, std::string_view nome) const;

  private:
    const GeometriaBoleto& geometria_;
    const RegrasBoleto& regras_;
    report::Report relatorio_;
    std::array<report::Band*, 4> bandas_{};
    std::vector<std::string> instrucoes_;
};

// The band's name for an element: "txtNossoNumero" is "txtNossoNumero2" in the registration
// slip; the form's few own names ("txtCip2", "txtChaveASBACE1") included.
std::string NomeNaVia(std::string_view nome, Via via);

}  // namespace bankslips
