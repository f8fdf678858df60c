// The standard form: its bands built from the geometry's tables, and its rules. The banks' logos
// are their trademarks and none is in the tree, so no form carries a logo picture: every band's
// bank-name label names the bank, as the form does for a bank without a logo (bank 748 reads
// "SICREDI" there, and its payment-place caption closes on that name).
#include "bankslips/layouts/boleto.h"

#include "bankslips/core/erro_boleto.h"
#include "geometria_boleto.h"
#include "regras_boleto.h"
#include "report/elements.h"

namespace bankslips {

namespace {

using report::Screen;

constexpr std::array<const char*, 4> kSufixos = {"Entrega", "", "2", "3"};
constexpr double kLargura = 718;
constexpr Via kVias[] = {Via::Entrega, Via::Recibo, Via::Registro, Via::Compensacao};
// Many printers print nothing in the last 4 or 5 mm of the sheet. The compensation slip's bars
// end 13 units (3.4 mm) above its foot, so the slip stands 2 mm above the edge and its bars
// 5.4 mm; with both receipts above it the slip still fits on their page.
constexpr double kMargemInferior = report::Mm(2);

// clang-format off
constexpr NomeEspecial kNomesEspeciais[] = {
    {"594", "ASA", 19, std::array<double, 4>{5, 4, 1, 5}},
    {"004", nullptr, 8, std::nullopt},
};

constexpr CodigoEspecial kCodigosEspeciais[] = {
    {"237", "229", "237-2", nullptr},
    {"237", "707", "237-4", nullptr},
    {"094", nullptr, "094-1", "094-9"},
    {"748", nullptr, "748-X", nullptr},
    {"329", nullptr, "329-8", nullptr},
    {"208", nullptr, "208-1", nullptr},
};

constexpr RegrasBoleto kRegras = {
    .regrasDosBancos = true,
    .regrasDoPadrao = true,
    .regrasSemRegistro = false,
    .linhasCessao320 = 3,
    .prefixoTitulo = " Cobrança - ",
    .separadorTitulo = "  ",
    .nomesEspeciais = kNomesEspeciais,
    .codigosEspeciais = kCodigosEspeciais,
    .nomeDoCedente = {NomeDoCedente::Daycoval, NomeDoCedente::DaycovalOuCnpj637,
                      NomeDoCedente::DaycovalOuCnpj637, NomeDoCedente::DaycovalOuCnpj637},
    .enderecoNaCompensacao = true,
    .legendasInstrucoes = {
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)",
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)",
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
    .cabecalhoDoRecibo = CabecalhoDoRecibo::PeloCedente,
};
// clang-format on

std::unique_ptr<report::Element> NovoElemento(const Caixa& caixa, const std::string& nome) {
    std::unique_ptr<report::Element> elemento;
    switch (caixa.tipo) {
        case Tipo::Rotulo: {
            auto rotulo = std::make_unique<report::Label>(nome);
            rotulo->SetText(caixa.texto);
            elemento = std::move(rotulo);
            break;
        }
        case Tipo::Memo: {
            auto memo = std::make_unique<report::Memo>(nome);
            memo->SetText(caixa.texto);
            elemento = std::move(memo);
            break;
        }
        case Tipo::Qr: {
            auto qr = std::make_unique<report::QrCode>(nome);
            qr->SetQuietZone(1);
            qr->SetVisible(false);
            elemento = std::move(qr);
            break;
        }
        case Tipo::Barras:
            elemento = std::make_unique<report::Barcode2of5>(nome);
            break;
    }
    elemento->Font().size = caixa.pontos;
    elemento->Font().bold = caixa.negrito;
    elemento->SetAlignment(caixa.alinhamento);
    elemento->SetTransparent(!caixa.opaco);
    return elemento;
}

}  // namespace

const RegrasBoleto& RegrasPadrao() {
    return kRegras;
}

std::string NomeNaVia(std::string_view nome, Via via) {
    if (nome == "txtCIP" && via == Via::Registro) {
        return "txtCip2";
    }
    if (nome == "txtChaveASBACE" && via == Via::Recibo) {
        return "txtChaveASBACE1";
    }
    return std::string(nome) + kSufixos[static_cast<int>(via)];
}

TBoleto::TBoleto() : TBoleto(GeometriaPadrao(), kRegras) {}

TBoleto::TBoleto(const GeometriaBoleto& geometria, const RegrasBoleto& regras)
    : geometria_(geometria), regras_(regras) {
    relatorio_.Page().SetPaper(report::PaperSize::A4);
    relatorio_.Page().SetOrientation(report::Orientation::Portrait);
    relatorio_.Page().SetMargins({report::Mm(10), report::Mm(5), report::Mm(10), kMargemInferior});
    // The compensation slip at the foot of its page, where the banks' readers expect it.
    relatorio_.SetSummaryAtBottom(true);
    // The receipts are the report's detail, printed once, and its sub-details, which print also
    // when the delivery receipt does not.
    report::DataBand& entrega = relatorio_.Detail();
    bandas_ = {&entrega, &entrega.AddSubDetail("QRSubDetail1"),
               &entrega.AddSubDetail("QRFichaRegistro"),
               &relatorio_.AddBand(report::BandKind::Summary, "bandDetalhe")};
    for (const Via via : kVias) {
        const int i = static_cast<int>(via);
        Banda(via).SetHeight(Screen(geometria.alturas[i]));
        if (via == Via::Entrega) {
            Traca(via, TracosDaEntrega());
        } else {
            Acrescenta(via, CaixasDaGrade());
            Traca(via, TracosDaGrade());
        }
        if (via == Via::Recibo || via == Via::Compensacao) {
            Acrescenta(via, CaixasDoAvalista());
        }
        Acrescenta(via, CaixasProprias(via));
        if (geometria.cortes[i] > 0) {
            auto& corte = Banda(via).Add<report::Line>(NomeNaVia("linhaCorte", via));
            corte.SetBounds(0, Screen(geometria.cortes[i]), Screen(kLargura), 1);
            corte.SetStyle(report::PenStyle::Dotted);
        }
    }
}

TBoleto::~TBoleto() = default;

void TBoleto::Acrescenta(Via via, std::span<const Caixa> caixas) {
    const Regua& regua = geometria_.reguas[static_cast<int>(via)];
    for (const Caixa& caixa : caixas) {
        report::Element& elemento =
            Banda(via).AddElement(NovoElemento(caixa, NomeNaVia(caixa.nome, via)));
        elemento.SetBounds(Screen(caixa.x), Screen(regua[caixa.linha] + caixa.y),
                           Screen(caixa.largura), Screen(caixa.altura));
    }
}

void TBoleto::Traca(Via via, std::span<const Traco> tracos) {
    const Regua& regua = geometria_.reguas[static_cast<int>(via)];
    for (const Traco& traco : tracos) {
        const std::string nome = traco.nome != nullptr
                                     ? traco.nome
                                     : "linha" + std::to_string(Banda(via).Elements().size());
        auto& linha = Banda(via).Add<report::Line>(NomeNaVia(nome, via));
        const double y1 = regua[traco.de] + traco.dyDe;
        if (traco.vertical) {
            linha.SetDirection(report::Line::Direction::Vertical);
            linha.SetBounds(Screen(traco.x1), Screen(y1), 1,
                            Screen(regua[traco.ate] + traco.dyAte - y1));
        } else {
            linha.SetBounds(Screen(traco.x1), Screen(y1), Screen(traco.x2 - traco.x1), 1);
        }
    }
}

void TBoleto::Retira(Via via, std::initializer_list<std::string_view> nomes) {
    for (const std::string_view nome : nomes) {
        Existente(via, nome);
        Banda(via).Remove(NomeNaVia(nome, via));
    }
}

report::Element& TBoleto::Existente(Via via, std::string_view nome) const {
    report::Element* elemento = Elemento(via, nome);
    if (elemento == nullptr) {
        throw EBoleto("O layout de boleto não tem " + NomeNaVia(nome, via));
    }
    return *elemento;
}

report::Element* TBoleto::Elemento(Via via, std::string_view nome) const {
    return Banda(via).Find(NomeNaVia(nome, via));
}

void TBoleto::MostraQrCode(const std::string& payload) {
    for (const Via via : {Via::Recibo, Via::Registro, Via::Compensacao}) {
        auto* qr = dynamic_cast<report::QrCode*>(Elemento(via, "ImgQRCode"));
        auto* instrucoes = Elemento(via, "txtInstrucoes");
        if (qr == nullptr || instrucoes == nullptr) {
            continue;
        }
        qr->SetText(payload);
        qr->SetVisible(!payload.empty());
        instrucoes->SetWidth(Screen(payload.empty() ? 502 : 368));
        instrucoes->Font().size = payload.empty() ? 7 : 6;
    }
}

namespace {

const RegistroFormulario<TBoleto> kRegistro("TBoleto", nullptr);

}  // namespace

}  // namespace bankslips
