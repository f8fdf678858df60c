/*
 * Builds the strings a form prints from a slip and the form's RegrasBoleto row, leaving where they
 * go on the page to the caller. The public functions keep no state and only read the slip, so they
 * may be called in any order. LinhasDeInstrucao is the one that composes: it fills one vector
 * through the local helpers, and the order of those calls is the order of the printed lines. The
 * remaining functions each return a single text, choosing it by bank, correspondent or kind of
 * registration.
 */
#include "textos_boleto.h"

#include "bankslips/core/textos.h"
#include "bankslips/core/titulo.h"
#include "bankslips/core/valores.h"
#include "rtl/date_format.h"
#include "rtl/strings.h"

namespace bankslips {

namespace {

constexpr const char* kMascaraCpf = "!000\\.000\\.000\\-00;0; ";
constexpr const char* kMascaraCnpj = "!00\\.000\\.000\\/0000\\-00;0; ";
constexpr const char* kMascaraCep = "00000-000;0; ";

// Any amount other than zero counts as given, a negative one too, unlike ValorPositivo, which
// prints only amounts above zero.
bool Informado(rtl::Currency valor) {
    return valor != rtl::Currency();
}

void AcrescentaGeradas(const TbsTitulo& t, std::vector<std::string>& linhas) {
    if (t.DataProtesto != 0) {
        linhas.push_back("Protestar em " + Data(t.DataProtesto));
    }
    if (Informado(t.ValorAbatimento)) {
        // A rebate with no date of its own takes the slip's due date, so this sentence has no form
        // without a date, unlike the discount and the interest below.
        linhas.push_back("Conceder abatimento de " + TextoValorReais(t.ValorAbatimento) +
                         " para pagamento até " +
                         Data(t.DataAbatimento != 0 ? t.DataAbatimento : t.DataVencimento));
    }
    if (Informado(t.ValorDesconto)) {
        std::string linha = "Conceder desconto de " + TextoValorReais(t.ValorDesconto);
        if (t.DataDesconto != 0) {
            linha += " para pagamento até " + Data(t.DataDesconto);
        }
        linhas.push_back(linha);
    }
    if (Informado(t.ValorMoraJuros)) {
        std::string linha = "Cobrar juros de " + TextoValorReais(t.ValorMoraJuros);
        linha += t.DataMoraJuros != 0
                     ? " por dia de atraso para pagamento a partir de " + Data(t.DataMoraJuros)
                     : " por dia de atraso";
        linhas.push_back(linha);
    }
}

void AcrescentaDoTitulo(const TbsTitulo& t, std::vector<std::string>& linhas) {
    for (int i = 0; i < t.Instrucoes.Count(); ++i) {
        linhas.push_back(t.Instrucoes[i]);
    }
}

// The beneficiary's notes when the slip was assigned to correspondent 320.
std::vector<std::string> LinhasCessao320(const TbsCedente& c) {
    // The address goes out as stored, CEP included, without the mask and upper case that
    // CepBairroCidadeEstado applies.
    const TbsEndereco& e = c.Endereco;
    return {
        "Titulo cedido fiduciariamente, não pagar diretamente a " + c.RazaoSocial,
        c.RazaoSocial + " CNPJ: " + c.NumeroCPFCGC,
        e.Rua + ", " + e.Numero + " - " + e.CEP + " " + e.Bairro + " " + e.Cidade + " " + e.Estado};
}

}  // namespace

std::string Data(rtl::TDateTime data) {
    return data == 0 ? "" : rtl::FormatDateTime("dd/mm/yyyy", data);
}

std::string ValorPositivo(rtl::Currency valor) {
    return valor > rtl::Currency() ? TextoValor(valor) : "";
}

std::vector<std::string> LinhasDeInstrucao(const TbsTitulo& titulo, const RegrasBoleto& regras) {
    // Moves the slip's own lines ahead of the generated ones. The two tests of this flag below
    // exclude each other, so those lines are added exactly once.
    const bool antes =
        regras.regrasDoPadrao && titulo.Cedente.ContaBancaria.Banco.Codigo() == "329";
    std::vector<std::string> linhas;
    if (antes) {
        AcrescentaDoTitulo(titulo, linhas);
    }
    if (titulo.GeraObsevacaoPadraoVariaveis == 1) {
        AcrescentaGeradas(titulo, linhas);
    }
    if (!antes) {
        AcrescentaDoTitulo(titulo, linhas);
    }
    if (titulo.Cedente.ContaBancaria.BancoCorrespondente == "320") {
        const std::vector<std::string> cessao = LinhasCessao320(titulo.Cedente);
        // Counts back from the end: with linhasCessao320 at 2, the "Titulo cedido" line is dropped
        // and the CNPJ and address lines stay. The value must lie between 0 and 3, or the iterator
        // leaves the vector.
        linhas.insert(linhas.end(), cessao.end() - regras.linhasCessao320, cessao.end());
    }
    return linhas;
}

std::string TituloDoRelatorio(const TbsTitulo& titulo, std::string_view nomeBanco,
                              const RegrasBoleto& regras) {
    // The prefix and the separator are joined as C strings, so neither may be null in a form's
    // row.
    return regras.prefixoTitulo + titulo.NumeroDocumento + regras.separadorTitulo +
           std::string(nomeBanco) + " - Sacado: " + titulo.Sacado.Nome;
}

std::string NomeDoCedenteNaVia(const TbsTitulo& titulo, NomeDoCedente regra) {
    const TbsCedente& cedente = titulo.Cedente;
    const std::string& correspondente = cedente.ContaBancaria.BancoCorrespondente;
    std::string nome = rtl::AnsiUpperCase(cedente.Nome);
    if (regra == NomeDoCedente::SoNome) {
        return nome;
    }
    // Tested before the CNPJ, so correspondent 707 gets the bank's name and no CNPJ even under
    // DaycovalOuCnpj.
    if (correspondente == "707") {
        return nome + " / BANCO DAYCOVAL S.A";
    }
    const bool comCnpj = regra == NomeDoCedente::DaycovalOuCnpj ||
                         (regra == NomeDoCedente::DaycovalOuCnpj637 && correspondente == "637");
    if (comCnpj && !cedente.NumeroCPFCGC.empty()) {
        nome += "      CNPJ: " + cedente.NumeroCPFCGC;
    }
    return nome;
}

std::string InscricaoDoSacado(const TbsPessoa& sacado) {
    switch (sacado.TipoInscricao) {
        case tiPessoaFisica:
            return "CPF: " + AplicarMascara(kMascaraCpf, sacado.NumeroCPFCGC);
        case tiPessoaJuridica:
            return CnpjDaPessoa(sacado);
        case tiOutro:
            break;
    }
    // Reached by tiOutro and by any value outside the cases; the number goes out with no label or
    // mask.
    return sacado.NumeroCPFCGC;
}

// Does not look at TipoInscricao: the caller must already know the number is a CNPJ.
std::string CnpjDaPessoa(const TbsPessoa& avalista) {
    return "CNPJ: " + AplicarMascara(kMascaraCnpj, avalista.NumeroCPFCGC);
}

std::string RuaNumeroComplemento(const TbsEndereco& e) {
    return rtl::AnsiUpperCase(e.Rua + ", " + e.Numero + "   " + e.Complemento);
}

std::string CepBairroCidadeEstado(const TbsEndereco& e) {
    return rtl::AnsiUpperCase(AplicarMascara(kMascaraCep, e.CEP) + "    " + e.Bairro + "    " +
                              e.Cidade + "    " + e.Estado);
}

std::string LegendaLocalPagamento(std::string_view banco, std::string_view correspondente,
                                  std::string_view nomeNoRotulo) {
    if (banco == "341") {
        return "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)";
    }
    if (banco == "399") {
        return "Local de Pagamento (Pagar preferencialmente em agência do HSBC)";
    }
    if (banco == "409") {
        return "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.";
    }
    // Bank 237 is here only with correspondent 229 or 707; with any other it falls through to the
    // caption that closes on nomeNoRotulo.
    if (banco == "001" || banco == "329" ||
        (banco == "237" && (correspondente == "229" || correspondente == "707"))) {
        return "Local de Pagamento";
    }
    return "Local de Pagamento (Pagável preferencialmente em qualquer Agência " +
           std::string(nomeNoRotulo) + ")";
}

}  // namespace bankslips
