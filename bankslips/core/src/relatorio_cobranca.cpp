// The batch report: a header of the file, then a block per slip with its occurrence, numbers,
// dates and amounts, its beneficiary and its payer. A line that would show nothing (an empty
// text, a date or an amount of zero) is left out. Dates are the module's short date
// ("dd/mm/yyyy") and amounts "#,##0.00" rounded to the cent as the bar code rounds them.
//
//   ================ ... (80)
//   (empty line)
//   Nome do arquivo  : /var/remessa/CB010126.REM
//   Número do arquivo: 7
//   ...
//   Tipo ocorrência  : Registrar o título no banco
//   Nosso número     : 12345678
//   Valor documento  : 1.234,56
//   CEDENTE
//    Nome / CNPJ     : EMPRESA LTDA / 12.345.678/0001-95
#include "bankslips/core/cobranca.h"
#include "bankslips/core/textos.h"
#include "bankslips/core/valores.h"
#include "rtl/date_format.h"
#include "rtl/strings.h"

namespace bankslips {

namespace {

constexpr const char* kMascaraCPF = "!###\\.###\\.###\\.###\\-##;0; ";
// In Delphi's edit masks a backslash marks the next character as a literal; it is doubled here for
// C++. The 0 after the first semicolon says that the stored number holds no literals:
// 12345678000195 is shown as 12.345.678/0001-95.
constexpr const char* kMascaraCNPJ = "!##\\.###\\.###\\/####\\-##;0; ";
constexpr const char* kMascaraCEP = "#####\\-##;0; ";

// Rows are found by value, so their order is free; an occurrence without a row gets the closing
// text of TextoDaOcorrencia.
struct TextoOcorrencia {
    TTipoOcorrencia ocorrencia;
    const char* texto;
};

// clang-format off
constexpr TextoOcorrencia kOcorrencias[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};
// clang-format on

std::string TextoDaOcorrencia(TTipoOcorrencia ocorrencia) {
    for (const TextoOcorrencia& t : kOcorrencias) {
        if (t.ocorrencia == ocorrencia) {
            return t.texto;
        }
    }
    return "Outra ocorrência não identificada";
}

// By the enumerations' order.
constexpr const char* kTextosLayout[] = {"CNAB240", "CNAB400", "Outro"};
// GerarRelatorio uses the enumeration's value as the index, so a value added to the enumeration
// needs its text at the same place here. The same holds for kTextosLayout.
constexpr const char* kTextosMovimento[] = {"Remessa", "Retorno", "Remessa - Teste",
                                            "Retorno - Teste", "Outro"};

// Blanks alone count as empty, so a text field holding only spaces prints no line.
bool Preenchido(std::string_view texto) {
    return !rtl::Trim(texto).empty();
}

// Gathers the report's lines in the order of the calls. Linha adds its line in every case; Texto,
// Data and Valor drop one that has nothing to show. Labels are padded to 17 characters before the
// colon so that the values line up; the count is in characters, since accented letters take more
// than one byte in UTF-8.
class LinhasDoRelatorio {
  public:
    void Linha(const std::string& texto) { linhas_.Add(texto); }
    void Texto(const char* rotulo, const std::string& texto) {
        if (Preenchido(texto)) {
            Linha(rotulo + texto);
        }
    }
    void Data(const char* rotulo, rtl::TDateTime data) {
        if (data != 0) {
            Linha(rotulo + rtl::DateToStr(data));
        }
    }
    void Valor(const char* rotulo, rtl::Currency valor) {
        // Negative amounts are left out as well as zero.
        if (valor > 0) {
            Linha(rotulo + TextoValor(valor));
        }
    }

    // A party's registration, address and bank account.
    void Pessoa(const TbsPessoa& pessoa) {
        // The name line is printed even when name and number are empty. The type of registration
        // picks the label and the mask; with any other type the number is shown unmasked.
        switch (pessoa.TipoInscricao) {
            case tiPessoaFisica:
                Linha(" Nome / CPF      : " + pessoa.Nome + " / " +
                      AplicarMascara(kMascaraCPF, pessoa.NumeroCPFCGC));
                break;
            case tiPessoaJuridica:
                Linha(" Nome / CNPJ     : " + pessoa.Nome + " / " +
                      AplicarMascara(kMascaraCNPJ, pessoa.NumeroCPFCGC));
                break;
            default:
                Linha(" Nome / Inscrição: " + pessoa.Nome + " / " + pessoa.NumeroCPFCGC);
        }
        const TbsEndereco& e = pessoa.Endereco;
        // One filled part is enough to print the line. The separators are fixed, so empty parts
        // leave their dashes behind.
        if (Preenchido(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP)) {
            Linha(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " +
                  e.Bairro + " - " + e.Cidade + " - " + e.Estado + " - " +
                  AplicarMascara(kMascaraCEP, e.CEP));
        }
        const TbsContaBancaria& conta = pessoa.ContaBancaria;
        // SetCodigo keeps "000" as an empty code, so an account without a bank prints no line,
        // even when its branch and number are filled.
        if (!conta.Banco.Codigo().empty()) {
            Linha(" Banco/Ag./Conta : " + conta.Banco.Codigo() + "-" + conta.Banco.Digito() +
                  " - " + conta.Banco.Nome() + " / " + rtl::Trim(conta.CodigoAgencia) + " / " +
                  rtl::Trim(conta.NumeroConta) + "-" + rtl::Trim(conta.DigitoConta));
        }
    }

    // One slip's block: an empty line, the slip's own data, the beneficiary, the payer and the
    // instructions, then an empty line and 80 dashes that close it.
    void Titulo(const TbsTitulo& t) {
        Linha("");
        Linha("Tipo ocorrência  : " + TextoDaOcorrencia(t.TipoOcorrencia));
        Texto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
        Texto("Seu número       : ", t.SeuNumero);
        if (Preenchido(t.NossoNumero)) {
            // DigitoNossoNumero is called only when there is a number and the beneficiary's
            // account asks for the digit to be printed.
            const bool comDigito = t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1;
            Linha("Nosso número     : " + t.NossoNumero +
                  (comDigito ? "-" + t.DigitoNossoNumero() : ""));
        }
        Texto("Carteira         : ", t.Carteira);
        Texto("Número documento : ", t.NumeroDocumento);
        Data("Data documento   : ", t.DataDocumento);
        Data("Data vencimento  : ", t.DataVencimento);
        Data("Data ocorrência  : ", t.DataOcorrencia);
        Data("Data crédito     : ", t.DataCredito);
        // Goes through Linha, so the document amount shows even at zero, unlike the amounts that
        // go through Valor.
        Linha("Valor documento  : " + TextoValor(t.ValorDocumento));
        Valor("Despesa cobrança : ", t.ValorDespesaCobranca);
        Data("Abatimento até   : ", t.DataAbatimento);
        Valor("Valor abatimento : ", t.ValorAbatimento);
        Encargo(t.ValorDesconto, t.DataDesconto,
                {"Desconto até     : ", "Vr. desconto/dia : ", "Valor desconto   : "});
        Encargo(t.ValorMoraJuros, t.DataMoraJuros,
                {"Juros a partir de: ", "Valor juros/dia  : ", "Valor mora/juros : "});
        Valor("Outros acréscimos: ", t.ValorOutrosCreditos);
        Valor("Valor IOF        : ", t.ValorIOF);
        if (t.DataCredito != 0) {
            // A document of 100,00 with 2,00 of charges, 5,00 of abatement, 3,00 of discount, 1,50
            // of interest, 0,50 of other credits and 1,00 of other expenses gives 91,00.
            // ValorOutrasDespesas counts here though it has no line of its own, and ValorIOF has a
            // line but does not count. A result of zero or less is printed too.
            Linha("Valor do crédito : " +
                  TextoValor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento -
                             t.ValorDesconto + t.ValorMoraJuros + t.ValorOutrosCreditos -
                             t.ValorOutrasDespesas));
        }
        Data("Protestar em     : ", t.DataProtesto);
        Data("Baixar em        : ", t.DataBaixa);
        Linha("CEDENTE");
        Pessoa(t.Cedente);
        // Either part is enough for the line; the dash stays when one of them is empty.
        if (Preenchido(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente)) {
            Linha(" Código cedente  : " + rtl::Trim(t.Cedente.CodigoCedente) + "-" +
                  rtl::Trim(t.Cedente.DigitoCodigoCedente));
        }
        Linha("SACADO");
        Pessoa(t.Sacado);
        if (Preenchido(t.Instrucoes.Text())) {
            Linha("<INSTRUÇÕES>     :");
            // The pop_back below needs a non-empty string, which the Preenchido test ensures. It
            // removes one character, so it relies on Text ending in a one-character line break.
            std::string instrucoes = t.Instrucoes.Text();
            instrucoes.pop_back();  // the line break after the last instruction
            // The instructions go in as one entry with the line breaks inside, so with several of
            // them the list has fewer entries than the report has lines.
            Linha(instrucoes);
        }
        Linha("");
        Linha(std::string(80, '-'));
    }

    rtl::TStringList linhas_;

  private:
    // Titulo fills this by position from a braced list. The three members have one type, so a
    // swapped pair would still compile and print under the wrong label.
    struct RotulosEncargo {
        const char *ate, *porDia, *valor;
    };

    // A discount or interest by the day from its date, or a single amount without one.
    void Encargo(rtl::Currency valor, rtl::TDateTime data, const RotulosEncargo& rotulos) {
        // Without a positive amount nothing is printed, not even the date.
        if (valor <= 0) {
            return;
        }
        // Interest of 2,50 with the date 10/05/2026 prints that date after "Juros a partir de" and
        // 2,50 after "Valor juros/dia"; without a date it prints just 2,50 after "Valor
        // mora/juros".
        if (data != 0) {
            Linha(rotulos.ate + rtl::DateToStr(data));
            Linha(rotulos.porDia + TextoValor(valor));
        } else {
            Linha(rotulos.valor + TextoValor(valor));
        }
    }
};

}  // namespace

// Writes the file header, then one block for each slip in list order; with no slips the header is
// the whole report. The header goes through Linha, so its lines appear even when the file name is
// empty.
rtl::TStringList TbsCobranca::GerarRelatorio() const {
    LinhasDoRelatorio relatorio;
    relatorio.Linha(std::string(80, '='));
    relatorio.Linha("");
    relatorio.Linha("Nome do arquivo  : " + NomeArquivo);
    relatorio.Linha("Número do arquivo: " + std::to_string(NumeroArquivo));
    relatorio.Linha("Data do arquivo  : " + rtl::DateTimeToStr(DataArquivo));
    relatorio.Linha(std::string("Layout do arquivo: ") + kTextosLayout[LayoutArquivo]);
    relatorio.Linha(std::string("Tipo de movimento: ") + kTextosMovimento[TipoMovimento]);
    relatorio.Linha("");
    relatorio.Linha(std::string(80, '='));
    for (int i = 0; i < Titulos.Count(); ++i) {
        relatorio.Titulo(Titulos.GetItem(i));
    }
    // linhas_ is a member of the local object and not itself a local, so without std::move the
    // list would be copied. Nothing uses relatorio afterwards.
    return std::move(relatorio.linhas_);
}

}  // namespace bankslips
