// One bank slip: its beneficiary, payer and guarantor, amounts, dates and instructions. The
// caller fills it; the bank of the beneficiary's account (Cedente.ContaBancaria.Banco) decides,
// through the bank registry, everything that differs from bank to bank.
//
// Dates are day numbers (rtl::TDateTime) and amounts Currency; a date or amount of zero is one
// that is not given. A slip is copied only by Assign, which leaves out what a bank class or a
// layout sets on the slip itself (DataJuliana, ChaveASBACE, TipoImpressaoBoleto) and its PIX.
#pragma once

#include <string>

#include "bankslips/core/codigo_barras.h"
#include "bankslips/core/enumeracoes.h"
#include "bankslips/core/partes.h"
#include "bankslips/core/pix_titulo.h"
#include "report/picture.h"
#include "rtl/currency.h"
#include "rtl/datetime.h"
#include "rtl/string_list.h"

namespace bankslips {

class TbsTitulo {
  public:
    TbsTitulo() = default;
    TbsTitulo(const TbsTitulo&) = delete;
    TbsTitulo& operator=(const TbsTitulo&) = delete;
    TbsTitulo(TbsTitulo&&) = default;
    TbsTitulo& operator=(TbsTitulo&&) = default;
    virtual ~TbsTitulo() = default;

    // The instruction to the bank (remittance) or the bank's answer (return).
    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    std::string OcorrenciaOriginal;     // the bank's own occurrence code, from a return file
    std::string MotivoRejeicaoComando;  // why the bank refused a command
    std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
    TbsCedente Cedente;
    TbsPessoa Sacado;          // the payer
    TbsPessoa SacadoAvalista;  // the guarantor
    std::string SeuNumero;     // the issuer's own reference
    std::string NossoNumero;   // the slip's number in the bank's range
    std::string NumeroDocumento;
    std::string Carteira;  // the bank's portfolio
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    rtl::TDateTime DataProcessamento = 0, DataDocumento = 0, DataVencimento = 0, DataOcorrencia = 0,
                   DataCredito = 0, DataAbatimento = 0, DataDesconto = 0, DataMoraJuros = 0,
                   DataProtesto = 0, DataBaixa = 0;
    rtl::Currency ValorDocumento;  // the face amount
    // The discount is per day when DataDesconto is set, the interest when DataMoraJuros is.
    rtl::Currency ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
        ValorOutrasDespesas, ValorOutrosCreditos;
    rtl::TStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    rtl::Currency DescontoAbatimento;  // discount and rebate together (return files)
    rtl::Currency ValorCobrado;        // the amount charged (return files)
    std::string Parcela;               // the instalment's label
    int TipoIdentificadorBoleto = 4;
    // 1: registered collection; 0 selects bank 399's layout for unregistered slips.
    int CobrancaRegistrada = 1;
    std::string DataJuliana;  // set by the caller for bank 399's unregistered slips
    std::string ChaveASBACE;  // set by the bar code of bank 021
    // 1 asks the layouts for the standard protest, rebate, discount and interest notes.
    int GeraObsevacaoPadraoVariaveis = 0;
    int TipoImpressaoBoleto = 0;  // read by the layouts and bank 336
    // The slip's PIX settings and the payload its layouts draw (slips/pix_titulo.h).
    TEmissaoQrCode EmissaoQrCode;
    TQrCodePIX QRCodePix;

    // Copies the other slip's fields into this one (the parties by their own Assign), except
    // DataJuliana, ChaveASBACE and TipoImpressaoBoleto.
    void Assign(const TbsTitulo& outro);

    // The check digit of the nosso número, by the slip's bank.
    std::string DigitoNossoNumero() const;

    // The bar code of the slip, with the free field of its bank (slips/codigo_barras.h). It
    // sets ChaveASBACE to the free field for bank 021 and clears it for the others. It raises
    // EBoleto naming the bank when the bank has no class or free field, when the free field is
    // not 25 characters, when the amount is negative or does not fit its ten digits (from
    // 100.000.000,00 on), or when the code would hold a character other than a digit; the slip
    // is then left as it was.
    TbsCobCodBar CodigoBarra();

    // The slip on its printed form (slips/formularios.h), filled anew for each call and gone
    // after it. Visualizar shows it in the preview window and returns when the window closes;
    // Imprimir prints it on the default printer. What the fill or the devices raise reaches
    // the caller.
    void Visualizar();
    void Imprimir();
    // Writes the slip as a new PDF file (slips/arquivo_pdf.h) and returns its path, with the
    // instruction lines the slip prints in MensagemInstrucao (its lines before are dropped).
    // Then, by the first character of Operacao, prints the same report ("I") or shows it
    // ("V"); any other, or none, does neither. With OrigemGeracao other than "A" the report
    // prints on the first installed printer whose name holds "PDF", when there is one. On a
    // failure the file is removed and the error reaches the caller.
    std::string GerarPDF(const std::string& Operacao, const std::string& OrigemGeracao,
                         rtl::TStringList& MensagemInstrucao);
    // Pictures of the slip on the standard form, whatever its bank, at 96 dpi and one bit a
    // pixel: its first page (794 by 1123 pixels), and the foot of the page that holds the
    // compensation slip, the rows from 719 down (794 by 404), which hold the whole slip for
    // every choice of the optional receipts.
    report::Picture ImagemBoleto();
    report::Picture ImagemFichaCompensacao();

    // The three texts read as decimal numbers with the module's decimal separator, added, and
    // written in the shortest form: ModuloHsbc("1,5", "2", "0,25") is "3,75".
    static std::string ModuloHsbc(const std::string& a, const std::string& b, const std::string& c);

    // The PIX of the slip at the bank of EmissaoQrCode (only 341 is served; any other leaves
    // empty values), through the charge routines (pix/rotinas_cobranca_pix.h). With Gerar other
    // than 1 the three making ones empty QRCodePix and the two reading ones do nothing. The
    // four that answer QRCodePix update it in place and answer it.
    //
    // A charge with a due date: the one TXID names removed first (whatever the bank answers),
    // then a new one; TXID is cleared. Without the payer's name (CompradorNome), the debtor the
    // API requires, EBoleto names the slip before anything is sent. What the routines raise
    // reaches the caller, with QRCodePix as far as it was changed.
    TQrCodePIX& GerarCobrancaPix();
    // An immediate charge: TXID's while it is active, else a new one; TXID is cleared.
    TQrCodePIX& GerarCobrancaImediataPix();
    // The payload of the stored location idLocation (with its Location and TXID), or, without
    // one, a new location; TXID is cleared then.
    TQrCodePIX& GerarLocationPix();
    // The location idLocation read anew (when it is a number above 0), its payload rebuilt;
    // TXID is cleared then. Every failure is swallowed: QRCodePix stays as far as it came.
    TQrCodePIX& ConsultarLocation();
    // The location idLocation read as above (the txid it reports in ConsultaJson), then the
    // immediate charge of QRCodePix's IdTX read (TXID set to it) with its payment. Every failure
    // is swallowed: the result holds what was read before it; an idLocation that is empty or
    // no number stops it before the charge.
    TConsultaImediata ConsultarCobrancaImediataTXId();
};

}  // namespace bankslips
