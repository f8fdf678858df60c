// Bank 104. Its nosso número has 17 digits, and its check digit is modulo 11 (base 9) of them;
// the free field interleaves them with the beneficiary code and ends with a digit of its own:
//
//   positions  free field (25)
//   1-7        beneficiary code    CE[7] with Cedente7posicoes, else CE[6] + DCE[1]
//   8-10       nosso número's characters 3-5
//   11         its character 1
//   12-14      its characters 6-8
//   15         its character 2
//   16-24      its characters 9-17
//   25         modulo 11 (base 9) of positions 1-24
//
// Nosso número 14000000000000001 and beneficiary code 123456-7 give DV 4 and the free field
// 1234567000100040000000014. Its remittance and return files are CNAB 240 or CNAB 400
// (cnab_104.h).
#include "banco.h"
#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/modulos.h"
#include "campos.h"
#include "cnab_104.h"
#include "tabelas.h"

namespace bankslips {

namespace {

constexpr Traducao<TEspecieDocumento, const char*> kEspeciesImpressas[] = {
    {edApoliceSeguro, "AP"},
    {edCheque, "CH"},
    {edDuplicataMercantil, "DM"},
    {edDuplicataMercantialIndicacao, "DMI"},
    {edDuplicataRural, "DR"},
    {edDuplicataServico, "DS"},
    {edDuplicataServicoIndicacao, "DSI"},
    {edFatura, "FAT"},
    {edLetraCambio, "LC"},
    {edMensalidadeEscolar, "ME"},
    {edNotaCreditoComercial, "NCC"},
    {edNotaCreditoExportacao, "NCE"},
    {edNotaCreditoIndustrial, "NCI"},
    {edNotaCreditoRural, "NCR"},
    {edNotaDebito, "ND"},
    {edNotaPromissoria, "NP"},
    {edNotaPromissoriaRural, "NPR"},
    {edNotaSeguro, "NS"},
    {edParcelaConsorcio, "PC"},
    {edRecibo, "RC"},
    {edTriplicataMercantil, "TM"},
    {edTriplicataServico, "TS"},
};

// CE[7] with Cedente7posicoes, otherwise CE[6]; the digit follows only the second.
std::string CodigoCedente(const TbsTitulo& titulo, const CamposDoTitulo& c) {
    return c.CE[titulo.Cedente.Cedente7posicoes ? 7 : 6];
}

class TbsBanco104 final
    : public Banco<ClasseBanco, "104", "Caixa Econ. Federal", Arquivos::DoBanco> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        return CalcularModulo11(CamposDoTitulo(titulo).NN[17], 9);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        const std::string nn = c.NN[17];
        const std::string campo =
            CodigoCedente(titulo, c) + (titulo.Cedente.Cedente7posicoes ? "" : c.DCE[1]) +
            nn.substr(2, 3) + nn.substr(0, 1) + nn.substr(5, 3) + nn.substr(1, 1) + nn.substr(8);
        return campo + CalcularModulo11(campo, 9);
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + CodigoCedente(titulo, c) + "-" + c.DCE;
        textos.NossoNumero = c.NN[17] + "-" + CalcularDigitoNossoNumero(titulo);
        textos.Carteira = c.CA.Esquerda(2);
        textos.EspecieDocumento = Traduz(kEspeciesImpressas, titulo.EspecieDocumento, "");
        textos.UsoBanco = c.UB.Aparado();
    }

    // By the batch's layout; laOutro writes nothing.
    bool GerarRemessa(TbsCobranca& cobranca, rtl::TStringList& linhas) const override {
        switch (cobranca.LayoutArquivo) {
            case laCNAB240:
                GerarRemessa240_104(cobranca, linhas, Banco());
                return true;
            case laCNAB400:
                GerarRemessa400_104(cobranca, linhas, Banco());
                return true;
            default:
                return false;
        }
    }

    // By the length of the first line, which also sets the batch's layout.
    bool LerRetorno(TbsCobranca& cobranca, const rtl::TStringList& linhas) const override {
        cobranca.Titulos = TbsTituloList();
        ConfereRetornoComLinhas(linhas);
        const int tamanho = RegistroLido(linhas[0], 1).Tamanho();
        if (tamanho == 240) {
            cobranca.LayoutArquivo = laCNAB240;
            LerRetorno240_104(cobranca, linhas, Banco());
        } else if (tamanho == 400) {
            cobranca.LayoutArquivo = laCNAB400;
            LerRetorno400_104(cobranca, linhas, Banco());
        } else {
            cobranca.LayoutArquivo = laOutro;
            throw EBoleto("Tamanho de registro inválido: " + std::to_string(tamanho));
        }
        return true;
    }

  private:
    BancoDoArquivo Banco() const { return {std::string(kCodigoBanco), GetNomeBanco()}; }
};

const RegistroBanco<TbsBanco104> kRegistro("TbsBanco104");

}  // namespace

}  // namespace bankslips
