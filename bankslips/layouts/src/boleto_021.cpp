// Bank 021's form TBoleto021: the standard form with the slip's ASBACE key on a line of its own
// below the instructions (their memos a little shorter for it), no QR code, and a fill without
// the banks' exceptions: the agency and code always "agency/code", the captions as designed, the
// beneficiary's name alone outside the registration slip and its address never in the
// compensation slip. The form gives the bank's logo in place of the bank-name label; the logo is
// not in the tree, so the label names the bank.
#include "bankslips/core/titulo.h"
#include "bankslips/layouts/boleto.h"
#include "geometria_boleto.h"
#include "regras_boleto.h"

namespace bankslips {

namespace {

const RegrasBoleto kRegras = [] {
    RegrasBoleto r = RegrasPadrao();
    r.regrasDosBancos = false;
    r.regrasDoPadrao = false;
    r.linhasCessao320 = 0;
    r.nomesEspeciais = {};
    r.codigosEspeciais = {};
    r.nomeDoCedente = {NomeDoCedente::SoNome, NomeDoCedente::SoNome,
                       NomeDoCedente::DaycovalOuCnpj637, NomeDoCedente::SoNome};
    r.enderecoNaCompensacao = false;
    return r;
}();

// clang-format off
constexpr Caixa kChaveRecibo[] = {
    Valor("txtChaveASBACE", kTopo, 5, 240, 504, 12).Negrito(6)};
constexpr Caixa kChaveRegistro[] = {
    Valor("txtChaveASBACE", kTopo, 5, 236, 504, 12).Negrito(6)};
constexpr Caixa kChaveCompensacao[] = {
    Valor("txtChaveASBACE", kTopo, 5, 239, 504, 12).Negrito(6)};
// clang-format on

class TBoleto021 final : public TBoleto {
  public:
    TBoleto021() : TBoleto(GeometriaPadrao(), kRegras) {
        Acrescenta(Via::Recibo, kChaveRecibo);
        Acrescenta(Via::Registro, kChaveRegistro);
        Acrescenta(Via::Compensacao, kChaveCompensacao);
        const std::pair<Via, double> memos[] = {
            {Via::Recibo, 96}, {Via::Registro, 96}, {Via::Compensacao, 95}};
        for (const auto& [via, altura] : memos) {
            Retira(via, {"ImgQRCode"});
            Existente(via, "txtInstrucoes").SetHeight(report::Screen(altura));
        }
        Existente(Via::Entrega, "lblComprovanteEntrega").SetLeft(report::Screen(226));
        Existente(Via::Entrega, "lblComprovanteEntrega").SetTop(report::Screen(15));
        Existente(Via::Recibo, "lblReciboPagador").SetTop(0);
    }
};

bool DoBanco021(const TbsTitulo& titulo) {
    return titulo.Cedente.ContaBancaria.Banco.Codigo() == "021";
}

const RegistroFormulario<TBoleto021> kRegistro("TBoleto021", DoBanco021);

}  // namespace

}  // namespace bankslips
