// The standard form, box by box. The compensation slip's positions are those of its design;
// the other grid bands take the same boxes from their own rules.
#include "geometria_boleto.h"

namespace bankslips {

namespace {

using report::HAlign;

// clang-format off
constexpr GeometriaBoleto kGeometria = {
    .alturas = {187, 367, 339, 378},
    .reguas = {{
        // kTopo  L1  L2  L3   L4   L5   L6   L7   D1   D2   D3   D4
        {},
        {0,      35, 58, 83, 108, 132, 252, 309, 156, 180, 204, 228},
        {0,      30, 55, 80, 104, 128, 248, 304, 153, 176, 200, 224},
        {0,      36, 59, 84, 108, 132, 252, 309, 156, 180, 204, 228},
    }},
    .cortes = {173, 343, 333, 0},
    .cedente = {{
        {},
        {3, 16, 5, 13, 3},
        {4, 17, 6, 13, 4},
        {4, 17, 6, 13, 2},
    }},
};

// Each y is an offset from the box's own rule, so the three bands place one entry differently:
// txtDataVencimento, 10 below kL1, lies at y 45 in the payer's receipt, 40 in the registration
// slip and 46 in the compensation slip. The bank's name and code hang 30 above kL1, which is
// exactly the top of the registration slip (30 - 30 = 0), so a larger offset would leave that
// band. The names are the keys by which the forms move or remove boxes and the fill writes them; a
// renamed box must be renamed there too.
constexpr Caixa kGrade[] = {
    // the bank's name and code above the first rule
    Valor("txtNomeBanco", kL1, 0, -30, 136, 31).Negrito(10).Centro().Opaco(),
    Valor("txtCodigoBanco", kL1, 136, -30, 84, 30).Negrito(18).Centro(),
    // row 1
    Legenda("lblLocalPagamento", kL1, 2, 1,
            "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)", 510),
    Valor("txtLocalPagamento", kL1, 8, 11, 502),
    Legenda("lblVencimento", kL1, 516, 1, "Vencimento"),
    Valor("txtDataVencimento", kL1, 510, 10, 179, 16).Negrito(9).Direita(),
    // row 2: the beneficiary's boxes go where the fill puts them
    Legenda("lblNomeCedente", kL2, 2, 2, "Beneficiário", 46),
    Valor("txtNomeCedente", kL2, 8, 13, 457),
    Valor("txtEnderecoCedente", kL2, 2, 17, 503, 8).Pontos(5),
    Legenda("lblAgenciaCodigoCedente", kL2, 516, 2, "Agência/Código Beneficiário"),
    Valor("txtAgenciaCodigoCedente", kL2, 510, 13, 179).Direita(),
    // row 3
    Legenda("lblDataDocumento", kL3, 2, 1, "Data do Documento", 120),
    Valor("txtDataDocumento", kL3, 8, 12, 117).Centro(),
    Legenda("lblNumeroDocumento", kL3, 132, 1, "Número do Documento", 95),
    Valor("txtNumeroDocumento", kL3, 128, 12, 103).Centro(),
    Legenda("lblEspecieDocumento", kL3, 234, 1, "Espécie Doc.", 72),
    Valor("txtEspecieDocumento", kL3, 230, 12, 79).Centro(),
    Legenda("lblAceite", kL3, 314, 1, "Aceite", 64),
    Valor("txtAceite", kL3, 310, 12, 71).Centro(),
    Legenda("lblDataProcessamento", kL3, 386, 1, "Data do Processamento", 124),
    Valor("txtDataProcessamento", kL3, 381, 12, 128).Centro(),
    Legenda("lblNossoNumero", kL3, 516, 1, "Nosso Número"),
    Valor("txtNossoNumero", kL3, 510, 12, 179).Direita(),
    // row 4
    Legenda("lblUsoBanco", kL4, 2, 1, "Uso do Banco", 92),
    Valor("txtUsoBanco", kL4, 2, 12, 91).Centro(),
    Legenda("lblCIP", kL4, 99, 1, "CIP", 25),
    Valor("txtCIP", kL4, 99, 12, 25).Centro(),
    Legenda("lblCarteira", kL4, 132, 1, "Carteira", 46),
    Valor("txtCarteira", kL4, 128, 12, 53).Centro(),
    Legenda("lblEspecieMoeda", kL4, 184, 1, "Espécie", 44),
    Valor("txtEspecieMoeda", kL4, 179, 12, 52).Centro(),
    Legenda("lblQuantidadeMoeda", kL4, 234, 1, "Quantidade", 145),
    Valor("txtQuantidadeMoeda", kL4, 230, 12, 153).Centro(),
    Legenda("lblValorMoeda", kL4, 386, 1, "Valor", 124),
    Valor("txtValorMoeda", kL4, 381, 12, 128).Centro(),
    Legenda("lblValorDocumento", kL4, 516, 1, "(=) Valor do Documento"),
    Valor("txtValorDocumento", kL4, 510, 11, 179, 16).Negrito(9).Direita(),
    // row 5: the instructions (their memo is the band's own) and the right column
    Legenda("lblInstrucoes", kL5, 2, 2, "", 510),
    Codigo("ImgQRCode", Tipo::Qr, kL5, 381, 8, 123, 97),
    Legenda("lblDescontoAbatimento", kL5, 516, 1, "(-) Desconto/Abatimento"),
    Valor("txtValorDescontoAbatimento", kL5, 510, 12, 179).Direita(),
    Legenda("lblOutrasDeducoes", kD1, 516, 3, "(-) Outras Deduções"),
    Valor("txtValorDescontoAbatimentoB", kD1, 510, 12, 179).Direita(),
    Legenda("lblMoraMulta", kD2, 516, 1, "(+) Mora/Multa"),
    Valor("txtValorMoraMulta", kD2, 510, 11, 179).Direita(),
    Legenda("lblOutrosAcrescimos", kD3, 516, 2, "(+) Outros Acréscimos"),
    Valor("txtValorMoraMultaB", kD3, 510, 12, 179).Direita(),
    Legenda("lblValorCobrado", kD4, 516, 1, "(=) Valor Cobrado"),
    Valor("txtValorCobrado", kD4, 510, 12, 179).Direita(),
    // row 6: the payer
    Legenda("lblSacado", kL6, 1, 6, "Pagador", 30),
    Valor("txtSacadoNome", kL6, 32, 4, 475),
    Valor("txtSacadoRuaNumeroComplemento", kL6, 32, 18, 475),
    Valor("txtSacadoCEPBairroCidadeEstado", kL6, 32, 32, 475),
    Legenda("lblSacadoCPFCGC", kL6, 516, 1, "CPF/CNPJ do Pagador"),
    Valor("txtSacadoCPFCGC", kL6, 528, 12, 181, 25),
    Legenda("lblCodigoBaixa", kL6, 516, 30, "Código de Baixa"),
    Valor("txtCodigoBaixa", kL6, 528, 42, 181, 16),
};

// With the default offsets a vertical starts one unit below its upper rule and ends one unit below
// its lower one: the line at x 512 runs from 37 to 253 in the compensation slip. It stops at kL6,
// so row 6 has no divider. The first two hang both ends from kL1 with offsets -30 and 0, beside
// the bank's code. The right column's rules start at x 512 to leave the instructions undivided.
// linhaDataDocumento crosses rows 3 and 4, so a form that moves it shifts a column edge in both.
constexpr Traco kTracosGrade[] = {
    Vertical(136, kL1, kL1, -30, 0), Vertical(220, kL1, kL1, -30, 0),
    Horizontal(kL1), Horizontal(kL2), Horizontal(kL3), Horizontal(kL4), Horizontal(kL5),
    Horizontal(kL6), Horizontal(kL7),
    Horizontal(kD1, 0, 512), Horizontal(kD2, 0, 512), Horizontal(kD3, 0, 512),
    Horizontal(kD4, 0, 512),
    Vertical(0, kL1, kL7), Vertical(716, kL1, kL7), Vertical(512, kL1, kL6),
    Vertical(125, kL3, kL5).Nome("linhaDataDocumento"), Vertical(229, kL3, kL5),
    Vertical(381, kL3, kL5), Vertical(309, kL3, kL4), Vertical(96, kL4, kL5).Nome("linhaCIP"),
    Vertical(180, kL4, kL5).Nome("linhaEspecieMoeda"),
};

// The three boxes share one line at the foot of row 6: in the compensation slip they run from 252
// + 46 = 298 to 308, just above the rule at 309. The widths leave little room, as the caption ends
// at x 70, where the name begins, and the name ends at 376, before the number at 381.
constexpr Caixa kAvalista[] = {
    Legenda("lblSacadoAvalista", kL6, 2, 46, "Sacador / Avalista ", 68),
    Valor("txtSacadoAvalistaNome", kL6, 70, 46, 306, 10).Negrito(6),
    Valor("txtSacadoAvalistaCPFCGC", kL6, 381, 46, 121, 10).Negrito(6),
};

// The rules of this band are all zero, so y is measured straight from the band's top. Boxes that
// share a name with the grid's get the same text from the fill. Pontos can raise a height: at 7
// points a line needs 7 * 1.6 = 11.2, so the boxes given as 11 high become 11.2 while those of 13
// stay as they are, and the 11-point heading grows from 10 to 17.6. Row 4 has captions only, since
// nothing is printed in it.
constexpr Caixa kEntrega[] = {
    Valor("txtNomeBanco", kTopo, 3, 10, 137, 31).Negrito(10).Centro().Opaco(),
    Valor("txtCodigoBanco", kTopo, 141, 7, 84, 30).Negrito(16).Centro(),
    Legenda("lblComprovanteEntrega", kTopo, 229, 14, "Comprovante de Entrega", 481)
        .Pontos(11).Direita(),
    // row 1
    Legenda("lblNomeCedente", kTopo, 3, 39, "Beneficiário", 290),
    Valor("txtNomeCedente", kTopo, 3, 49, 294, 13).Pontos(7),
    Legenda("lblAgenciaCodigoCedente", kTopo, 304, 39, "Agência/Código Beneficiário", 135),
    Valor("txtAgenciaCodigoCedente", kTopo, 304, 49, 135, 13).Pontos(7),
    Legenda("lblMotivos", kTopo, 443, 39,
            "Motivos de não entrega(para uso da empresa entregadora)", 270).Centro(),
    Legenda("lblMudouSe", kTopo, 445, 63, "(  ) Mudou-se", 75),
    Legenda("lblRecusado", kTopo, 445, 78, "(  ) Recusado", 75),
    Legenda("lblDesconhecido", kTopo, 445, 93, "(  ) Desconhecido", 75),
    Legenda("lblAusente", kTopo, 521, 63, "(  ) Ausente", 94),
    Legenda("lblNaoProcurado", kTopo, 521, 78, "(  ) Não Procurado", 94),
    Legenda("lblEnderecoInsuficiente", kTopo, 521, 93, "(  ) Endereço insuficiente", 94),
    Legenda("lblNaoExiste", kTopo, 616, 63, "(  ) Não existe n. indicado", 100),
    Legenda("lblFalecido", kTopo, 616, 78, "(  ) Falecido", 100),
    Legenda("lblOutros", kTopo, 616, 93, "(  ) Outros(anotar no verso)", 100),
    // rows 2 and 3
    Legenda("lblSacado", kTopo, 3, 63, "Pagador", 290),
    Valor("txtSacadoNome", kTopo, 3, 71, 291, 13).Pontos(7),
    Legenda("lblNossoNumero", kTopo, 304, 63, "Nosso Número", 135),
    Valor("txtNossoNumero", kTopo, 304, 73, 137, 11).Pontos(7),
    Legenda("lblVencimento", kTopo, 3, 87, "Vencimento", 80),
    Valor("txtDataVencimento", kTopo, 3, 98, 80, 11).Pontos(7),
    Legenda("lblNumeroDocumento", kTopo, 87, 87, "N. do Documento", 113),
    Valor("txtNumeroDocumento", kTopo, 87, 98, 113, 11).Pontos(7),
    Legenda("lblEspecieMoeda", kTopo, 206, 87, "Espécie Moeda", 90),
    Valor("txtEspecieMoeda", kTopo, 206, 98, 63, 11).Pontos(7).Centro(),
    Legenda("lblValorDocumento", kTopo, 304, 87, "Valor do Documento", 134),
    Valor("txtValorDocumento", kTopo, 304, 98, 134, 11).Pontos(7),
    // row 4: boxes for handwriting
    Legenda("lblRecebemos", kTopo, 3, 112, "Recebi(emos) o bloqueto", 138),
    Legenda("lblDataRecebimento", kTopo, 145, 112, "Data", 85),
    Legenda("lblAssinatura", kTopo, 234, 112, "Assinatura", 200),
    Legenda("lblDataEntrega", kTopo, 442, 112, "Data", 85),
    Legenda("lblEntregador", kTopo, 532, 112, "Entregador", 180),
    // row 5
    Legenda("lblLocalPagamento", kTopo, 3, 137, "Local de Pagamento", 613),
    Valor("txtLocalPagamento", kTopo, 3, 148, 613, 12).Pontos(7),
    Legenda("lblDataProcessamento", kTopo, 619, 136, "Data Processamento", 95),
    Valor("txtDataProcessamento", kTopo, 619, 148, 90, 12).Pontos(7),
};

// Both ends of each vertical hang from kTopo, so the two offsets are plain y positions: the first
// line runs from 7 to 37. The rules at 61 and 84 stop at x 441, by the vertical at 440, to leave
// the reasons for non-delivery one undivided box. Most inner verticals end one unit past the rule
// that closes their row, such as 110 for the rule at 109.
constexpr Traco kTracosEntrega[] = {
    Vertical(141, kTopo, kTopo, 7, 37), Vertical(225, kTopo, kTopo, 7, 37),
    Horizontal(kTopo, 0), Horizontal(kTopo, 37), Horizontal(kTopo, 109), Horizontal(kTopo, 134),
    Horizontal(kTopo, 160), Horizontal(kTopo, 61, 0, 441), Horizontal(kTopo, 84, 0, 441),
    Vertical(0, kTopo, kTopo, 0, 160), Vertical(716, kTopo, kTopo, 0, 160),
    Vertical(300, kTopo, kTopo, 37, 110), Vertical(440, kTopo, kTopo, 38, 135),
    Vertical(85, kTopo, kTopo, 85, 110), Vertical(203, kTopo, kTopo, 85, 110),
    Vertical(143, kTopo, kTopo, 110, 135), Vertical(232, kTopo, kTopo, 110, 135),
    Vertical(529, kTopo, kTopo, 110, 135), Vertical(617, kTopo, kTopo, 134, 160),
};

// lblReciboSacado (y 12 to 29.6) and txtLinhaDigitavel (17 to 35) overlap, so they cannot both
// show; CabecalhoDoRecibo in the fill picks one where the form's rules leave it to the
// beneficiary, and other forms remove boxes from here. The memo ends at 132 + 12 + 105 = 249,
// above the rule at 252; TBoleto021 cuts it to 96, so that it ends at 240, where its key line
// starts. The cheque sentence is split over three labels, which lets TBoletoSemRegistro reword
// only the last.
constexpr Caixa kRecibo[] = {
    Legenda("lblReciboPagador", kTopo, 225, -6, "Recibo do Pagador", 481).Pontos(10).Direita(),
    Legenda("lblReciboSacado", kTopo, 225, 12, "Recibo do Pagador", 481).Pontos(11).Direita(),
    Valor("txtLinhaDigitavel", kTopo, 224, 17, 481, 18).Pontos(11).Direita(),
    Memo("txtInstrucoes", kL5, 7, 12, 502, 105, 7),
    Legenda("lblCheque1", kL7, 8, 1,
            "Recebimento através do cheque núm.                             do banco", 500),
    Legenda("lblCheque2", kL7, 8, 10,
            "Esta quitação só terá validade após o pagamento do cheque pelo", 500),
    Legenda("lblCheque3", kL7, 8, 19, "banco pagador.", 500),
    Legenda("lblAutenticacao", kL7, 516, 2, "Autenticação mecânica"),
};

// This band has no box for the digitable line or the bar code, so its heading stays as designed.
// The memo ends at 128 + 13 + 105 = 246, two units above the payer's row.
constexpr Caixa kRegistro[] = {
    Legenda("lblFichaCaixa", kTopo, 224, 13, "Ficha de Registro", 481).Pontos(12).Direita(),
    Memo("txtInstrucoes", kL5, 8, 13, 502, 105, 7),
    Legenda("lblAutenticacao", kL7, 516, 3, "Autenticação mecânica"),
};

// The fill dereferences imgCodigoBarras without testing for it, so a form may move this box but
// must not remove or rename it. The bars run from 309 + 7 = 316 to 365, inside the band's height
// of 378.
constexpr Caixa kCompensacao[] = {
    Valor("txtLinhaDigitavel", kTopo, 225, 16, 481, 19).Pontos(12).Centro(),
    Memo("txtInstrucoes", kL5, 8, 13, 502, 105, 7),
    Legenda("lblAutenticacao", kL7, 516, 2, "Autenticação mecânica - Ficha de Compensação"),
    Codigo("imgCodigoBarras", Tipo::Barras, kL7, 0, 7, 415, 49),
};
// clang-format on

}  // namespace

// The table is constexpr and so exists before any dynamic initialization; the forms rely on this
// when they build their own namespace-scope geometry from it. They copy it first and change the
// copy, because this one is shared.
const GeometriaBoleto& GeometriaPadrao() {
    return kGeometria;
}

std::span<const Caixa> CaixasDaGrade() {
    return kGrade;
}

std::span<const Traco> TracosDaGrade() {
    return kTracosGrade;
}

std::span<const Caixa> CaixasDoAvalista() {
    return kAvalista;
}

// The spans returned view static arrays and stay valid for the whole run.
std::span<const Caixa> CaixasProprias(Via via) {
    switch (via) {
        case Via::Entrega:
            return kEntrega;
        case Via::Recibo:
            return kRecibo;
        case Via::Registro:
            return kRegistro;
        case Via::Compensacao:
            // The compensation slip leaves the switch for the return below it, which gives the
            // function a result on every path.
            break;
    }
    return kCompensacao;
}

std::span<const Traco> TracosDaEntrega() {
    return kTracosEntrega;
}

}  // namespace bankslips
