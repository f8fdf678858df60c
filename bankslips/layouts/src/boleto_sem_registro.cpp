// The form of bank 399's unregistered slips, TBoletoSemRegistro: the standard form in the older
// wording ("Cedente", "Sacado"), with an instalment box beside the due date, the beneficiary's
// street and complement in a row of their own in the payer's receipt (the rows below it 30 units
// lower), a fixed header "CNR - COBRANÇA NÃO REGISTRADA" and no digitable line there, and neither
// CIP, beneficiary address line nor QR code. Its fill keeps the banks' exceptions of the values,
// not the standard form's own, and leaves the unregistered slip's document kind, acceptance and
// processing date empty and its nosso número without its digit.
#include "bankslips/core/titulo.h"
#include "bankslips/layouts/boleto.h"
#include "geometria_boleto.h"
#include "regras_boleto.h"

namespace bankslips {

namespace {

using report::Screen;

constexpr double kLinhaDoEndereco = 30;  // the height of the payer's receipt's address row

// clang-format off
// 399 and 356, whose logos print under the label, keep its size: 9 points in the delivery
// receipt, 10 in the other bands.
constexpr NomeEspecial kNomesEspeciais[] = {
    {"399", nullptr, 0, std::nullopt},
    {"356", nullptr, 0, std::nullopt},
    {"033", nullptr, 15, std::nullopt},
    {"004", nullptr, 8, std::nullopt},
};

constexpr double kPontosNomeBancoEntrega = 9;

constexpr CodigoEspecial kCodigosEspeciais[] = {
    {"237", "229", "237-2", nullptr},
    {"094", nullptr, "094-1", nullptr},
    {"237", "707", "237-4", nullptr},
    {"748", nullptr, "748-X", nullptr},
    {"329", nullptr, "329-8", nullptr},
};
// clang-format on

const RegrasBoleto kRegras = [] {
    RegrasBoleto r = RegrasPadrao();
    r.regrasDoPadrao = false;
    r.regrasSemRegistro = true;
    r.linhasCessao320 = 2;
    r.prefixoTitulo = "Cobrança - ";
    r.separadorTitulo = " - ";
    r.nomesEspeciais = kNomesEspeciais;
    r.codigosEspeciais = kCodigosEspeciais;
    r.nomeDoCedente = {NomeDoCedente::Daycoval, NomeDoCedente::DaycovalOuCnpj,
                       NomeDoCedente::DaycovalOuCnpj, NomeDoCedente::DaycovalOuCnpj};
    r.cabecalhoDoRecibo = CabecalhoDoRecibo::Fixo;
    return r;
}();

// The payer's receipt's rules from the third one down lie below the address row.
const GeometriaBoleto kGeometria = [] {
    GeometriaBoleto g = GeometriaPadrao();
    const int recibo = static_cast<int>(Via::Recibo);
    for (int linha = kL3; linha < kLinhas; ++linha) {
        g.reguas[recibo][linha] += kLinhaDoEndereco;
    }
    g.alturas[recibo] = 388;
    g.cortes[recibo] = 383;
    return g;
}();

// clang-format off
constexpr Caixa kParcela[] = {
    Legenda("lblParcela", kL1, 516, 1, "Parcela", 53),
    Valor("txtParcela", kL1, 519, 10, 78, 16).Negrito(9).Centro(),
};
constexpr Traco kTracoParcela[] = {Vertical(605, kL1, kL2)};

constexpr Caixa kCabecalhoRecibo[] = {
    Legenda("lblCnr", kTopo, 225, 14, "CNR - COBRANÇA NÃO REGISTRADA", 285).Pontos(12).Direita(),
};
constexpr Caixa kEnderecoCedente[] = {
    Valor("txtCedenteRuaNumeroComplementoBairro", kL2, 8, 28, 475),
    Valor("txtCedenteCEPEstado", kL2, 8, 42, 475),
    Legenda("lblParaUsoDoBanco", kL2, 516, 28, "Para Uso do Banco"),
};
constexpr Traco kTracoEndereco[] = {Horizontal(kL2, 25)};
// clang-format on

class TBoletoSemRegistro final : public TBoleto {
  public:
    TBoletoSemRegistro() : TBoleto(kGeometria, kRegras) {
        for (const Via via : {Via::Entrega, Via::Recibo, Via::Registro, Via::Compensacao}) {
            Legenda(via, "lblNomeCedente", "Cedente");
            Legenda(via, "lblAgenciaCodigoCedente", "Agência/Código Cedente");
            Legenda(via, "lblSacado", "Sacado");
        }
        for (const Via via : kViasDaGrade) {
            Legenda(via, "lblSacadoCPFCGC", "CPF/CNPJ do Sacado");
            Legenda(via, "lblDataDocumento", "Data de Emissão");
            Retira(via, {"lblCIP", "txtCIP", "linhaCIP", "txtEnderecoCedente", "ImgQRCode"});
            Existente(via, "lblUsoBanco").SetWidth(Screen(129));
            Existente(via, "txtUsoBanco").SetLeft(Screen(8));
            Existente(via, "txtUsoBanco").SetWidth(Screen(117));
            report::Element& nome = Existente(via, "txtNomeCedente");
            nome.SetLeft(Screen(via == Via::Compensacao ? 6 : 8));
            nome.SetWidth(Screen(502));
            Acrescenta(via, kParcela);
            Traca(via, kTracoParcela);
            Existente(via, "lblVencimento").SetLeft(Screen(608));
            report::Element& vencimento = Existente(via, "txtDataVencimento");
            vencimento.SetLeft(Screen(615));
            vencimento.SetWidth(Screen(98));
            vencimento.SetAlignment(report::HAlign::Center);
        }
        Existente(Via::Entrega, "txtNomeBanco").Font().size = kPontosNomeBancoEntrega;
        Retira(Via::Recibo, {"txtLinhaDigitavel", "lblReciboPagador"});
        report::Element& recibo = Existente(Via::Recibo, "lblReciboSacado");
        static_cast<report::Label&>(recibo).SetText("Recibo do Sacado");
        recibo.SetBounds(Screen(406), Screen(14), Screen(296), Screen(19.2));
        recibo.Font().size = 12;
        Acrescenta(Via::Recibo, kCabecalhoRecibo);
        Acrescenta(Via::Recibo, kEnderecoCedente);
        Traca(Via::Recibo, kTracoEndereco);
        Legenda(Via::Recibo, "lblCheque3", "banco sacado.");
    }

  private:
    void Legenda(Via via, std::string_view nome, const char* texto) {
        static_cast<report::Label&>(Existente(via, nome)).SetText(texto);
    }
};

bool SemRegistroDo399(const TbsTitulo& titulo) {
    return titulo.Cedente.ContaBancaria.Banco.Codigo() == "399" && titulo.CobrancaRegistrada == 0;
}

const RegistroFormulario<TBoletoSemRegistro> kRegistro("TBoletoSemRegistro", SemRegistroDo399);

}  // namespace

}  // namespace bankslips
