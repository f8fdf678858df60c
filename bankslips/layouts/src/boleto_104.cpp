// Bank 104's form TBoleto104: the standard form with the bank's own captions, the columns of the
// third and fourth rows moved left and no CIP box, smaller instructions, the digitable line and
// a small "Recibo do Pagador" above the payer's receipt, the bank's customer-service note below
// it, and no QR code. Its fill has no bank's exceptions: the agency and code always
// "agency/code", the captions as designed, the digitable line in the payer's receipt always. The
// form gives the bank's logo in place of the bank-name label; the logo is not in the tree, so
// the label names the bank at 10 points, as the form does for any other bank.
#include "bankslips/core/titulo.h"
#include "bankslips/layouts/boleto.h"
#include "geometria_boleto.h"
#include "regras_boleto.h"

namespace bankslips {

namespace {

using report::Screen;

const RegrasBoleto kRegras = [] {
    RegrasBoleto r = RegrasPadrao();
    r.regrasDosBancos = false;
    r.regrasDoPadrao = false;
    r.nomesEspeciais = {};
    r.codigosEspeciais = {};
    r.legendasInstrucoes = {"Instruções (Texto de Responsabilidade do Sacador/Avalista)",
                            "Instruções (Texto de Responsabilidade do Sacador/Avalista.)",
                            "Instruções (Texto de Responsabilidade do Beneficiário)"};
    r.cabecalhoDoRecibo = CabecalhoDoRecibo::ComLinha;
    return r;
}();

const GeometriaBoleto kGeometria = [] {
    GeometriaBoleto g = GeometriaPadrao();
    g.alturas[static_cast<int>(Via::Recibo)] = 390;
    g.alturas[static_cast<int>(Via::Compensacao)] = 380;
    g.cortes[static_cast<int>(Via::Recibo)] = 380;
    return g;
}();

// clang-format off
constexpr Caixa kCabecalhoRecibo[] = {
    Legenda("lblRecibo", kTopo, 581, 1, "Recibo do Pagador", 125).Pontos(9).Direita(),
    Valor("txtLinhaDigitavel4", kTopo, 224, 16, 481, 19).Pontos(12).Centro(),
    Memo("txtAtendimento", kTopo, 43, 343, 633, 36, 7,
         "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
         "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
         "Ouvidoria: 0800 725 7474 - www.caixa.gov.br").Centro(),
};

// The captions that read otherwise, and the boxes of the third and fourth rows as they move.
constexpr std::pair<const char*, const char*> kLegendas[] = {
    {"lblLocalPagamento", "Local de Pagamento"},
    {"lblEspecieMoeda", "Espécie Moeda"},
    {"lblQuantidadeMoeda", "Quantidade Moeda "},
    {"lblValorMoeda", "xValor"},
    {"lblDescontoAbatimento", "(-) Desconto"},
    {"lblOutrasDeducoes", "(-) Outras Deduções/Abatimentos"},
    {"lblMoraMulta", "(+) Mora/Multa/Juros"},
};

struct Coluna {
    const char* nome;
    double x;
    double largura = 0;  // 0: as it was
};
constexpr Coluna kColunas[] = {
    {"txtDataDocumento", 8, 100},    {"linhaDataDocumento", 106},  {"lblNumeroDocumento", 113, 95},
    {"txtNumeroDocumento", 109, 120}, {"lblUsoBanco", 2, 104},     {"txtUsoBanco", 2, 104},
    {"lblCarteira", 113, 58},        {"txtCarteira", 109, 63},     {"linhaEspecieMoeda", 172},
    {"lblEspecieMoeda", 173, 56},    {"txtEspecieMoeda", 172, 55},
};
// clang-format on

class TBoleto104 final : public TBoleto {
  public:
    TBoleto104() : TBoleto(kGeometria, kRegras) {
        for (const Via via : kViasDaGrade) {
            Retira(via, {"lblCIP", "txtCIP", "linhaCIP", "ImgQRCode"});
            for (const auto& [nome, texto] : kLegendas) {
                static_cast<report::Label&>(Existente(via, nome)).SetText(texto);
            }
            for (const Coluna& coluna : kColunas) {
                report::Element& elemento = Existente(via, coluna.nome);
                elemento.SetLeft(Screen(coluna.x));
                if (coluna.largura > 0) {
                    elemento.SetWidth(Screen(coluna.largura));
                }
            }
            report::Element& instrucoes = Existente(via, "txtInstrucoes");
            instrucoes.SetWidth(Screen(500));
            instrucoes.Font().size = 6;
        }
        Retira(Via::Recibo, {"lblReciboPagador", "lblReciboSacado", "txtLinhaDigitavel"});
        Acrescenta(Via::Recibo, kCabecalhoRecibo);
        Existente(Via::Compensacao, "txtNomeBanco")
            .SetBounds(0, Screen(10), Screen(136), Screen(19));
        Existente(Via::Compensacao, "imgCodigoBarras")
            .SetBounds(Screen(21), Screen(316), Screen(413), Screen(50));
    }
};

bool DoBanco104(const TbsTitulo& titulo) {
    return titulo.Cedente.ContaBancaria.Banco.Codigo() == "104";
}

const RegistroFormulario<TBoleto104> kRegistro("TBoleto104", DoBanco104);

}  // namespace

}  // namespace bankslips
