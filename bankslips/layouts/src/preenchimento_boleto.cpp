// The fill of every form: the slip's texts worked out once, then each band that prints gets
// them in the boxes it has (the delivery receipt has few; a form without a QR code or an
// instalment box simply has none to fill), by the form's rules. The bar code is read once,
// before any band, so the digitable line, the bars and bank 021's ASBACE key are the same
// slip's.
#include "bankslips/core/conversoes.h"
#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "bankslips/core/valores.h"
#include "bankslips/layouts/boleto.h"
#include "geometria_boleto.h"
#include "regras_boleto.h"
#include "report/elements.h"
#include "rtl/strings.h"
#include "textos_boleto.h"

namespace bankslips {

namespace {

using report::Screen;

// The size for a bank with no entry in the form's nomesEspeciais, whatever size the form designed
// for the label.
constexpr double kPontosNomeBanco = 10;

// An empty nosso número, or one of zeros only, is refused; a character that is not a digit is
// the number reading's own error.
void ConfereNossoNumero(const std::string& nossoNumero) {
    // Starting from true makes an empty number count as zero, since the loop then never runs.
    bool zero = true;
    for (const char c : nossoNumero) {
        // The && stops calling ValorDigito after the first digit other than zero: "0012" is
        // settled at its third character, while "000" is read to the end and refused.
        zero = zero && ValorDigito(c, nossoNumero) == 0;
    }
    if (zero) {
        throw EBoleto("Nosso Número em branco ou Inválido (" + nossoNumero + ")!");
    }
}

// Fills one form from one slip and lives only for one call of Preencher. Textos and
// InstrucoesTituloECodigo must run first, because Via only writes what they stored. It holds
// references to the form, the rules, the geometry and the slip, which must all outlive it.
class Preenchimento {
  public:
    // Members are initialized in the order of their declaration, not of this list, so conta_ must
    // stay declared before banco_, which reads the bank's code through it.
    Preenchimento(TBoleto& boleto, const RegrasBoleto& regras, const GeometriaBoleto& geometria,
                  TbsTitulo& titulo)
        : boleto_(boleto),
          regras_(regras),
          geometria_(geometria),
          titulo_(titulo),
          conta_(titulo.Cedente.ContaBancaria),
          banco_(conta_.Banco.Codigo()) {}

    // The working texts of the boxes the bank decides, before anything is written.
    void Textos() {
        // Under the banks' rules bank 399 shows the beneficiary's code alone; otherwise agency
        // "1234" and code "56789" give "1234/56789".
        textos_.AgenciaCodigoCedente =
            regras_.regrasDosBancos && banco_ == "399"
                ? titulo_.Cedente.CodigoCedente
                : conta_.CodigoAgencia + "/" + titulo_.Cedente.CodigoCedente;
        // The check comes before the number is used and before any band is written, so a refused
        // slip leaves the bands as they were.
        ConfereNossoNumero(titulo_.NossoNumero);
        textos_.NossoNumero = titulo_.NossoNumero;
        // Number "12345678" with digit "9" prints as "12345678-9" when the account asks for the
        // digit.
        if (conta_.ImprimirDigitoBoleto == 1 && !SemRegistroNestaForma()) {
            textos_.NossoNumero += "-" + titulo_.DigitoNossoNumero();
        }
        textos_.Carteira = titulo_.Carteira;
        // The fields above are set first so that this call receives them. EspecieDocumento and
        // UsoBanco are set nowhere else in this class, so the call must also come before the bands
        // are written.
        FormatarTextosBoleto(titulo_, textos_);
    }

    // What every band prints alike: the instruction lines, the bank's name (the report's title
    // asks for it first) and the bar code.
    void InstrucoesTituloECodigo() {
        instrucoes_ = LinhasDeInstrucao(titulo_, regras_);
        nomeBanco_ = conta_.Banco.Nome();
        boleto_.Relatorio().SetTitle(TituloDoRelatorio(titulo_, nomeBanco_, regras_));
        const TbsCobCodBar codigo = titulo_.CodigoBarra();
        codigoBarra_ = codigo.Codigo;
        linhaDigitavel_ = codigo.LinhaDigitavel();
    }

    // Writes one band; via_ tells the helpers which one. The parameter's type is qualified because
    // this method's name hides the enum's. AreaDoBanco must come before LocalDePagamento, which
    // reads the bank's name back from its label.
    void Via(bankslips::Via via) {
        via_ = via;
        AreaDoBanco();
        LocalDePagamento();
        Escreve("txtCodigoBanco", CodigoDoBanco());
        Escreve("txtDataVencimento", Data(titulo_.DataVencimento));
        Cedente();
        Escreve("txtAgenciaCodigoCedente", textos_.AgenciaCodigoCedente);
        CabecalhoDoRecibo();
        LegendaInstrucoes();
        Documento();
        Escreve("txtNossoNumero", textos_.NossoNumero);
        Escreve("txtUsoBanco", textos_.UsoBanco);
        Escreve("txtEspecieMoeda", regras_.regrasDosBancos && banco_ == "399" ? "REAL" : "R$");
        Escreve("txtQuantidadeMoeda", "");
        Escreve("txtValorMoeda", "");
        Escreve("txtValorDocumento", TextoValor(titulo_.ValorDocumento));
        // A form without the memo yields a null pointer and is skipped. Clear comes first because
        // AddLine appends, and lines already in the memo would otherwise stay above the new ones.
        if (auto* memo = dynamic_cast<report::Memo*>(boleto_.Elemento(via_, "txtInstrucoes"))) {
            memo->Clear();
            for (const std::string& linha : instrucoes_) {
                memo->AddLine(linha);
            }
        }
        ColunaDaDireita();
        Sacado();
        // The write-off code repeats the nosso número, digit included, except for bank 399's
        // unregistered slips under the banks' rules.
        Escreve("txtCodigoBaixa",
                regras_.regrasDosBancos && SemRegistro399() ? "" : textos_.NossoNumero);
        Avalista();
        Escreve("txtChaveASBACE", "CHAVE ASBACE: " + titulo_.ChaveASBACE);
        Escreve("txtParcela", titulo_.Parcela);
        // Only this band gets the digitable line here; the payer's receipt has it from
        // CabecalhoDoRecibo, depending on the form. The bar code's element is dereferenced
        // untested, so each form must have it.
        if (via_ == Via::Compensacao) {
            Escreve("txtLinhaDigitavel", linhaDigitavel_);
            static_cast<report::Barcode2of5&>(*boleto_.Elemento(via_, "imgCodigoBarras"))
                .SetDigits(codigoBarra_);
        }
    }

    const std::vector<std::string>& Instrucoes() const { return instrucoes_; }

  private:
    // This test looks at the slip alone; the next one also needs the form to have the rules for
    // unregistered slips.
    bool SemRegistro399() const { return banco_ == "399" && titulo_.CobrancaRegistrada == 0; }
    bool SemRegistroNestaForma() const { return regras_.regrasSemRegistro && SemRegistro399(); }

    // Gives a null pointer both for a name the band lacks and for an element that is not a label.
    report::Label* Rotulo(std::string_view nome) const {
        return dynamic_cast<report::Label*>(boleto_.Elemento(via_, nome));
    }
    // A missing box is passed over in silence, which lets one fill serve all forms; a misspelt
    // name goes unnoticed for the same reason.
    void Escreve(std::string_view nome, const std::string& texto) const {
        if (report::Label* rotulo = Rotulo(nome)) {
            rotulo->SetText(texto);
        }
    }
    void Mostra(std::string_view nome, bool visivel, int frente) const {
        if (report::Element* elemento = boleto_.Elemento(via_, nome)) {
            elemento->SetVisible(visivel);
            elemento->SetZOrder(frente);
        }
    }

    void AreaDoBanco() {
        // The label is used without a test, so a form must keep txtNomeBanco in each band it
        // prints.
        report::Label& rotulo = *Rotulo("txtNomeBanco");
        rotulo.SetText(nomeBanco_);
        // The form's own size is saved before the common one replaces it, for the entries that ask
        // for it below.
        const double doFormulario = rotulo.Font().size;
        rotulo.Font().size = kPontosNomeBanco;
        // The loop does not stop at a match, so if a bank had two entries the later one would
        // prevail.
        for (const NomeEspecial& especial : regras_.nomesEspeciais) {
            if (banco_ != especial.banco) {
                continue;
            }
            if (especial.texto != nullptr) {
                rotulo.SetText(especial.texto);
            }
            // Zero points means the form's size: in TBoletoSemRegistro's delivery receipt bank 399
            // keeps 9 points, while a bank without an entry gets 10.
            rotulo.Font().size = especial.pontos != 0 ? especial.pontos : doFormulario;
            if (especial.topo) {
                rotulo.SetTop(Screen((*especial.topo)[static_cast<int>(via_)]));
            }
        }
    }

    void LocalDePagamento() {
        // Under the banks' rules bank 409's text keeps its case; elsewhere it is put in capitals.
        const bool comoEsta = regras_.regrasDosBancos && banco_ == "409";
        Escreve("txtLocalPagamento",
                comoEsta ? titulo_.LocalPagamento : rtl::AnsiUpperCase(titulo_.LocalPagamento));
        // The delivery receipt is left out and keeps its designed 7 points.
        if (report::Label* valor = Rotulo("txtLocalPagamento");
            valor != nullptr && regras_.regrasDoPadrao && via_ != Via::Entrega) {
            valor->Font().size = banco_ == "001" ? 7 : 8;
        }
        if (regras_.regrasDosBancos) {
            // The caption depends on the name as printed, including a replacement from
            // nomesEspeciais, and not on nomeBanco_.
            Escreve("lblLocalPagamento", LegendaLocalPagamento(banco_, conta_.BancoCorrespondente,
                                                               Rotulo("txtNomeBanco")->Text()));
        }
    }

    std::string CodigoDoBanco() const {
        // The first match wins, and an entry with no correspondent matches any, so it must follow
        // the bank's more specific ones. In TBoletoSemRegistro bank 237 with correspondent "229"
        // gives "237-2" and with "707" gives "237-4"; with another it falls through to the code
        // and digit.
        for (const CodigoEspecial& especial : regras_.codigosEspeciais) {
            if (banco_ == especial.banco &&
                (especial.correspondente == nullptr ||
                 conta_.BancoCorrespondente == especial.correspondente)) {
                return via_ == Via::Entrega && especial.textoEntrega != nullptr
                           ? especial.textoEntrega
                           : especial.texto;
            }
        }
        return banco_ + "-" + conta_.Banco.Digito();
    }

    void Cedente() {
        Escreve("txtNomeCedente",
                NomeDoCedenteNaVia(titulo_, regras_.nomeDoCedente[static_cast<int>(via_)]));
        // Only the form for unregistered slips prints the beneficiary's address lines.
        Escreve("txtCedenteRuaNumeroComplementoBairro", titulo_.Cedente.Endereco.Rua);
        Escreve("txtCedenteCEPEstado", titulo_.Cedente.Endereco.Complemento);
        report::Label* endereco = Rotulo("txtEnderecoCedente");
        // Without an address box the name and caption stay where the form put them, as in
        // TBoletoSemRegistro and in the standard delivery receipt, whose entry in the geometry is
        // empty.
        if (endereco == nullptr) {
            return;
        }
        const bool comEndereco = !titulo_.Cedente.EnderecoCedente.empty() &&
                                 (via_ != Via::Compensacao || regras_.enderecoNaCompensacao);
        const PosicaoCedente& p = geometria_.cedente[static_cast<int>(via_)];
        const double linha = geometria_.reguas[static_cast<int>(via_)][kL2];
        report::Label& nome = *Rotulo("txtNomeCedente");
        nome.SetLeft(Screen(comEndereco ? 48 : 8));
        // In the standard compensation slip, with the second rule at 59, an address puts the name
        // at y 63 and x 48, just past the caption, with the caption at 65 and the address at 76.
        // Without one the name goes to y 72 and x 8 and the caption to 61. Both cases set every
        // position, so nothing remains from an earlier fill.
        nome.SetTop(Screen(linha + (comEndereco ? p.nomeComEndereco : p.nomeSemEndereco)));
        Rotulo("lblNomeCedente")
            ->SetTop(Screen(linha + (comEndereco ? p.legendaComEndereco : p.legendaSemEndereco)));
        endereco->SetText(comEndereco ? titulo_.Cedente.EnderecoCedente : "");
        endereco->SetTop(Screen(linha + p.endereco));
        endereco->SetVisible(comEndereco);
        endereco->SetZOrder(comEndereco ? 0 : -1);
    }

    void CabecalhoDoRecibo() {
        if (via_ != Via::Recibo) {
            return;
        }
        switch (regras_.cabecalhoDoRecibo) {
            // The beneficiary's setting chooses between two headers that share the same space: "1"
            // shows the digitable line with the small caption, and anything else shows
            // lblReciboSacado alone. The hidden elements among the overlapping pair also go to the
            // back.
            case CabecalhoDoRecibo::PeloCedente: {
                const bool linha = titulo_.Cedente.LinhaDigitavelRecibPagador == "1";
                Escreve("txtLinhaDigitavel", linha ? linhaDigitavel_ : "");
                Mostra("txtLinhaDigitavel", linha, linha ? 1 : -1);
                Escreve("lblReciboPagador", linha ? "Recibo Pagador" : "");
                Mostra("lblReciboPagador", linha, 0);
                Mostra("lblReciboSacado", !linha, linha ? -1 : 1);
                break;
            }
            // This name is the box TBoleto104 adds; the line is written whatever the beneficiary's
            // setting.
            case CabecalhoDoRecibo::ComLinha:
                Escreve("txtLinhaDigitavel4", linhaDigitavel_);
                break;
            case CabecalhoDoRecibo::Fixo:
                break;
        }
    }

    void LegendaInstrucoes() {
        const LegendasInstrucoes& legendas = regras_.legendasInstrucoes;
        const bool sacador = conta_.BoletoResponsabilidade == "S";
        Escreve("lblInstrucoes", !sacador                ? legendas.beneficiario
                                 : via_ == Via::Registro ? legendas.sacadorAvalistaRegistro
                                                         : legendas.sacadorAvalista);
    }

    void Documento() {
        // The unregistered case is tested first below, since such a slip is also bank 399's and
        // could otherwise get "PD".
        const bool vazios = SemRegistroNestaForma();
        Escreve("txtDataDocumento", Data(titulo_.DataDocumento));
        Escreve("txtNumeroDocumento", titulo_.NumeroDocumento);
        Escreve("txtCIP", conta_.CIP);
        Escreve("txtEspecieDocumento", vazios ? ""
                                       : regras_.regrasDosBancos && banco_ == "399"
                                           ? "PD"
                                           : textos_.EspecieDocumento);
        Escreve("txtAceite", vazios ? "" : titulo_.AceiteDocumento == adNao ? "N" : "S");
        // The processing date is the clock's at the time of the fill, not a date of the slip. The
        // delivery receipt prints it even for unregistered slips.
        Escreve("txtDataProcessamento",
                vazios && via_ != Via::Entrega ? "" : Data(AgoraNoRelogio()));
    }

    void ColunaDaDireita() {
        // Bank 341's unregistered slips under the standard form's rules lose the portfolio, the
        // amounts and two of the captions.
        const bool vazia =
            regras_.regrasDoPadrao && banco_ == "341" && titulo_.CobrancaRegistrada == 0;
        if (vazia) {
            for (const char* nome :
                 {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado",
                  "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos"}) {
                Escreve(nome, "");
            }
        } else {
            // The comparison uses the working text, as it stands after FormatarTextosBoleto, and
            // not the slip's own field.
            const bool rcr =
                regras_.regrasDosBancos && banco_ == "033" && textos_.Carteira == "101";
            Escreve("txtCarteira", rcr ? "RCR" : textos_.Carteira);
            Escreve("txtValorDescontoAbatimento", ValorPositivo(titulo_.DescontoAbatimento));
            Escreve("txtValorCobrado", ValorPositivo(titulo_.ValorCobrado));
            Escreve("txtValorMoraMultaB", ValorPositivo(titulo_.ValorOutrosCreditos));
        }
        Escreve("txtValorDescontoAbatimentoB", "");
        Escreve("txtValorMoraMulta", "");
    }

    void Sacado() {
        const TbsPessoa& sacado = titulo_.Sacado;
        Escreve("txtSacadoNome", rtl::AnsiUpperCase(sacado.Nome));
        Escreve("txtSacadoCPFCGC", InscricaoDoSacado(sacado));
        Escreve("txtSacadoRuaNumeroComplemento", RuaNumeroComplemento(sacado.Endereco));
        Escreve("txtSacadoCEPBairroCidadeEstado", CepBairroCidadeEstado(sacado.Endereco));
    }

    void Avalista() {
        const TbsPessoa& avalista = titulo_.SacadoAvalista;
        // The name alone decides: a guarantor with a number but no name prints nothing, and the
        // caption is blanked too.
        const bool comAvalista = !avalista.Nome.empty();
        if (!comAvalista) {
            Escreve("lblSacadoAvalista", "");
        }
        Escreve("txtSacadoAvalistaNome", comAvalista ? rtl::AnsiUpperCase(avalista.Nome) : "");
        Escreve("txtSacadoAvalistaCPFCGC", comAvalista ? CnpjDaPessoa(avalista) : "");
    }

    TBoleto& boleto_;
    const RegrasBoleto& regras_;
    const GeometriaBoleto& geometria_;
    TbsTitulo& titulo_;
    const TbsContaBancaria& conta_;
    const std::string banco_;
    TextosBoleto textos_;
    std::vector<std::string> instrucoes_;
    std::string nomeBanco_;
    std::string codigoBarra_;
    std::string linhaDigitavel_;
    bankslips::Via via_ = Via::Entrega;
};

}  // namespace

// Textos comes first because it can throw, and nothing of the form has been changed by then.
// Visibility is set before the loop, which skips hidden bands and leaves their old texts in place.
void TBoleto::Preencher(TbsTitulo& titulo) {
    Preenchimento preenchimento(*this, regras_, geometria_, titulo);
    preenchimento.Textos();
    preenchimento.InstrucoesTituloECodigo();
    // Copied, because the reference points into a local object that ends with this call.
    instrucoes_ = preenchimento.Instrucoes();
    Banda(Via::Entrega).SetVisible(titulo.ImprimeComprovanteEntrega == aSim);
    Banda(Via::Registro).SetVisible(titulo.ImprimeFichaRegistro == tSim);
    for (const Via via : {Via::Entrega, Via::Recibo, Via::Registro, Via::Compensacao}) {
        if (Banda(via).Visible()) {
            preenchimento.Via(via);
        }
    }
    // The payload the slip's PIX operations left, when the slip makes PIX: its bytes as they
    // stand, in the QR code's byte mode. A byte-order mark before them would be read as part of
    // the payload, which then starts with no "000201" a payer's bank accepts.
    MostraQrCode(titulo.EmissaoQrCode.Gerar == 1 ? titulo.QRCodePix.QrCode : std::string());
}

}  // namespace bankslips
