// The slip model: the bank code's fitting, a new slip's defaults, what Assign copies and what it
// deliberately leaves (the return readers rely on both), and the owning slip list.
#include <gtest/gtest.h>

#include "bankslips/core/cobranca.h"
#include "bankslips/core/titulo.h"
#include "bankslips/core/titulo_list.h"
#include "mensagem_erro.h"

namespace bankslips {
namespace {

using rtl::Currency;

// Short codes are padded on the left, long ones keep their last three digits (12345 gives 345),
// and surrounding spaces are dropped first. A code worth zero is stored as empty, the same as no
// code at all.
TEST(TbsBanco, KeepsThreeDigitsAndTakesZeroForNoCode) {
    const std::pair<const char*, const char*> casos[] = {
        {"1", "001"}, {"341", "341"}, {"12345", "345"}, {" 33 ", "033"},
        {"0", ""},    {"000", ""},    {"", ""},
    };
    for (const auto& [codigo, guardado] : casos) {
        TbsBanco banco;
        banco.SetCodigo(codigo);
        EXPECT_EQ(banco.Codigo(), guardado) << '"' << codigo << '"';
    }
}

TEST(TbsTitulo, StartsWithTheDefaults) {
    const TbsTitulo titulo;
    EXPECT_EQ(titulo.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(titulo.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(titulo.EspecieDocumento, edRecibo);
    EXPECT_EQ(titulo.AceiteDocumento, adNao);
    EXPECT_EQ(titulo.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(titulo.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(titulo.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(titulo.CobrancaRegistrada, 1);
    EXPECT_EQ(titulo.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(titulo.GeraObsevacaoPadraoVariaveis, 0);
    // Zero stands for no date, which is what a slip without a due date carries into the bar code.
    EXPECT_EQ(titulo.DataVencimento, 0);
    EXPECT_EQ(titulo.ValorDocumento, Currency(0));
    EXPECT_EQ(titulo.Cedente.ContaBancaria.Banco.Codigo(), "");
    EXPECT_EQ(titulo.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(titulo.Instrucoes.Count(), 0);
    // These pin the numeric values of the enumerators: one inserted earlier in the list would
    // shift them without any compile error.
    EXPECT_EQ(toRetornoRegistroConfirmado, 14);
    EXPECT_EQ(toRetornoOutrasOcorrencias, 70);
    EXPECT_EQ(edWarrant, 30);
}

// Each text is the owner's mark plus a suffix of its own. A copy that takes the wrong field, or
// takes the payer's account for the beneficiary's, therefore shows up as a difference. The mark is
// the caller's, such as "cedente.".
void PreencheConta(TbsContaBancaria& conta, const std::string& marca) {
    conta.Banco.SetCodigo("341");
    conta.CodigoAgencia = marca + "ag";
    conta.DigitoAgencia = marca + "dag";
    conta.PostoAgencia = marca + "pa";
    conta.NumeroConta = marca + "cc";
    conta.DigitoConta = marca + "dcc";
    conta.BancoCorrespondente = marca + "bc";
    conta.CodigoAgenciaCorrespondente = marca + "agc";
    conta.DigitoAgenciaCorrespondente = marca + "dagc";
    conta.NumeroContaCorrespondente = marca + "ccc";
    conta.DigitoContaCorrespondente = marca + "dccc";
    conta.CIP = marca + "cip";
    conta.NomeCliente = marca + "cliente";
    conta.TipoConta = marca + "tc";
    conta.UsoBanco = marca + "ub";
    conta.TipoContrato = marca + "tct";
    conta.NumeroContrato = marca + "nct";
    conta.DigitoContrato = marca + "dct";
    conta.BoletoResponsabilidade = marca + "resp";
    // Both switches default to 0, so they are set to 1 to show later that they are not copied.
    conta.ImprimirDigitoBoleto = 1;
    conta.NossoNumeroRegraPadrao = 1;
}

void PreenchePessoa(TbsPessoa& pessoa, const std::string& marca) {
    pessoa.TipoInscricao = tiPessoaJuridica;
    pessoa.NumeroCPFCGC = marca + "cnpj";
    pessoa.Nome = marca + "nome";
    pessoa.RazaoSocial = marca + "razao";
    pessoa.EnderecoCedente = marca + "linha";
    // The braces fill the address in the order its fields are declared: street, number,
    // complement, district, city, state, postal code, e-mail. Reordering the declaration would put
    // these texts in the wrong fields without an error.
    pessoa.Endereco = {marca + "rua", "12", "sala", "centro", "Vitória", "ES", "29000000", "a@b"};
    PreencheConta(pessoa.ContaBancaria, marca);
}

// Every field of the slip set to something other than its default.
void Preenche(TbsTitulo& t) {
    // Differs from the default toRemessaRegistrar; a field left at its default here would pass the
    // copy test even if it were not copied.
    t.TipoOcorrencia = toRetornoLiquidado;
    t.OcorrenciaOriginal = "06";
    t.MotivoRejeicaoComando = "motivo";
    t.LocalPagamento = "local";
    PreenchePessoa(t.Cedente, "cedente.");
    t.Cedente.CodigoConvenio = "1234567";
    t.Cedente.IdentificacaoEmpresa = "id";
    t.Cedente.CodigoEmpresaBanco = "eb";
    t.Cedente.CodigoCedente = "13877";
    t.Cedente.DigitoCodigoCedente = "4";
    t.Cedente.LinhaDigitavelRecibPagador = "1";
    t.Cedente.Cedente7posicoes = true;
    PreenchePessoa(t.Sacado, "sacado.");
    PreenchePessoa(t.SacadoAvalista, "avalista.");
    t.SeuNumero = "seu";
    t.NossoNumero = "12345678";
    t.NumeroDocumento = "doc";
    t.Carteira = "175";
    t.AceiteDocumento = adSim;
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.EspecieDocumento = edDuplicataMercantil;
    // The ten dates get consecutive days, DataProcessamento 40000 up to DataBaixa 40009, so no two
    // are equal and swapped fields are noticed. The order of this list decides the numbers
    // expected in the copy test.
    rtl::TDateTime dia = 40000;
    for (rtl::TDateTime* data :
         {&t.DataProcessamento, &t.DataDocumento, &t.DataVencimento, &t.DataOcorrencia,
          &t.DataCredito, &t.DataAbatimento, &t.DataDesconto, &t.DataMoraJuros, &t.DataProtesto,
          &t.DataBaixa}) {
        *data = dia++;
    }
    // The amounts follow the same scheme one ten-thousandth apart, from 10000 for ValorDocumento
    // to 10009 for ValorCobrado. A new entry in the middle would move the expected values after
    // it.
    std::int64_t escalado = 10000;
    for (Currency* valor :
         {&t.ValorDocumento, &t.ValorDespesaCobranca, &t.ValorAbatimento, &t.ValorDesconto,
          &t.ValorMoraJuros, &t.ValorIOF, &t.ValorOutrasDespesas, &t.ValorOutrosCreditos,
          &t.DescontoAbatimento, &t.ValorCobrado}) {
        *valor = Currency::FromScaled(escalado++);
    }
    t.Instrucoes.Add("instrução 1");
    t.Instrucoes.Add("instrução 2");
    t.EmissaoBoleto = ebBancoEmite;
    t.Parcela = "001";
    t.TipoIdentificadorBoleto = 2;
    // The default is 1, so here 0 is the telling value.
    t.CobrancaRegistrada = 0;
    t.DataJuliana = "1234";
    t.ChaveASBACE = "chave";
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.TipoImpressaoBoleto = 3;
    // The PIX fields are filled so that the copy test can prove they are left behind.
    t.EmissaoQrCode.Gerar = 1;
    t.EmissaoQrCode.TXID = "TXID";
    t.QRCodePix.QrCode = "000201";
}

// Checks both sides of the rule: what Assign carries over must equal the marked text, and what it
// leaves must still hold the default of a new account. A field added to PreencheConta needs a line
// in one of the two groups.
void ExpectContaCopiada(const TbsContaBancaria& copia, const std::string& marca) {
    EXPECT_EQ(copia.Banco.Codigo(), "341");
    EXPECT_EQ(copia.CodigoAgencia, marca + "ag");
    EXPECT_EQ(copia.DigitoAgencia, marca + "dag");
    EXPECT_EQ(copia.PostoAgencia, marca + "pa");
    EXPECT_EQ(copia.NumeroConta, marca + "cc");
    EXPECT_EQ(copia.DigitoConta, marca + "dcc");
    EXPECT_EQ(copia.NomeCliente, marca + "cliente");
    EXPECT_EQ(copia.TipoConta, marca + "tc");
    EXPECT_EQ(copia.UsoBanco, marca + "ub");
    EXPECT_EQ(copia.TipoContrato, marca + "tct");
    EXPECT_EQ(copia.NumeroContrato, marca + "nct");
    EXPECT_EQ(copia.DigitoContrato, marca + "dct");
    // Not copied: the correspondent's account, CIP, the responsibility and the two switches.
    EXPECT_EQ(copia.BancoCorrespondente, "");
    EXPECT_EQ(copia.CodigoAgenciaCorrespondente, "");
    EXPECT_EQ(copia.DigitoAgenciaCorrespondente, "");
    EXPECT_EQ(copia.NumeroContaCorrespondente, "");
    EXPECT_EQ(copia.DigitoContaCorrespondente, "");
    EXPECT_EQ(copia.CIP, "");
    EXPECT_EQ(copia.BoletoResponsabilidade, "");
    EXPECT_EQ(copia.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(copia.NossoNumeroRegraPadrao, 0);
}

// Used for the beneficiary, the payer and the guarantor, each with its own mark, so a copy that
// mixes up the three people fails. The address parts without a mark are the same for all three and
// cannot show such a mix-up.
void ExpectPessoaCopiada(const TbsPessoa& copia, const std::string& marca) {
    EXPECT_EQ(copia.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(copia.NumeroCPFCGC, marca + "cnpj");
    EXPECT_EQ(copia.Nome, marca + "nome");
    EXPECT_EQ(copia.RazaoSocial, marca + "razao");
    EXPECT_EQ(copia.EnderecoCedente, marca + "linha");
    EXPECT_EQ(copia.Endereco.Rua, marca + "rua");
    EXPECT_EQ(copia.Endereco.Numero, "12");
    EXPECT_EQ(copia.Endereco.Complemento, "sala");
    EXPECT_EQ(copia.Endereco.Bairro, "centro");
    EXPECT_EQ(copia.Endereco.Cidade, "Vitória");
    EXPECT_EQ(copia.Endereco.Estado, "ES");
    EXPECT_EQ(copia.Endereco.CEP, "29000000");
    EXPECT_EQ(copia.Endereco.EMail, "a@b");
    ExpectContaCopiada(copia.ContaBancaria, marca);
}

TEST(TbsTituloList, AddStoresACopyOfWhatAssignCopies) {
    TbsTitulo original;
    Preenche(original);
    TbsTituloList lista;
    // Add answers the index of the stored slip. ASSERT stops the test here on failure, because
    // GetItem(0) on an empty list would throw.
    ASSERT_EQ(lista.Add(original), 0);
    // The original is changed after it was added: a plain text, a text inside a nested person and
    // the list of instructions. If the copy shared any of them with the original, the checks below
    // would see the new values.
    original.NossoNumero = "changed afterwards";
    original.Cedente.Nome = "changed afterwards";
    original.Instrucoes.Add("changed afterwards");

    // A reference to the slip held in the list, not another copy, so the address comparison that
    // follows means something.
    const TbsTitulo& copia = lista.GetItem(0);
    EXPECT_NE(&copia, &original);
    EXPECT_EQ(copia.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(copia.OcorrenciaOriginal, "06");
    EXPECT_EQ(copia.MotivoRejeicaoComando, "motivo");
    EXPECT_EQ(copia.LocalPagamento, "local");
    ExpectPessoaCopiada(copia.Cedente, "cedente.");
    EXPECT_EQ(copia.Cedente.CodigoConvenio, "1234567");
    EXPECT_EQ(copia.Cedente.CodigoCedente, "13877");
    EXPECT_EQ(copia.Cedente.DigitoCodigoCedente, "4");
    EXPECT_EQ(copia.Cedente.LinhaDigitavelRecibPagador, "1");
    EXPECT_TRUE(copia.Cedente.Cedente7posicoes);
    EXPECT_EQ(copia.Cedente.IdentificacaoEmpresa, "");  // not copied
    EXPECT_EQ(copia.Cedente.CodigoEmpresaBanco, "");    // not copied
    ExpectPessoaCopiada(copia.Sacado, "sacado.");
    ExpectPessoaCopiada(copia.SacadoAvalista, "avalista.");
    EXPECT_EQ(copia.SeuNumero, "seu");
    EXPECT_EQ(copia.NossoNumero, "12345678");
    EXPECT_EQ(copia.NumeroDocumento, "doc");
    EXPECT_EQ(copia.Carteira, "175");
    EXPECT_EQ(copia.AceiteDocumento, adSim);
    EXPECT_EQ(copia.ImprimeComprovanteEntrega, aSim);
    EXPECT_EQ(copia.ImprimeFichaRegistro, tSim);
    EXPECT_EQ(copia.EspecieDocumento, edDuplicataMercantil);
    // Only the first and last dates of the run are compared; the eight between them are not
    // checked here.
    EXPECT_EQ(copia.DataProcessamento, 40000);
    EXPECT_EQ(copia.DataBaixa, 40009);
    EXPECT_EQ(copia.ValorDocumento, Currency::FromScaled(10000));
    // The eighth amount of the run that began at 10000, hence 10007.
    EXPECT_EQ(copia.ValorOutrosCreditos, Currency::FromScaled(10007));
    EXPECT_EQ(copia.DescontoAbatimento, Currency::FromScaled(10008));
    EXPECT_EQ(copia.ValorCobrado, Currency::FromScaled(10009));
    // ASSERT guards the index below. The count is 2 and not 3 because the instruction added to the
    // original later must not appear here.
    ASSERT_EQ(copia.Instrucoes.Count(), 2);
    EXPECT_EQ(copia.Instrucoes[1], "instrução 2");
    EXPECT_EQ(copia.EmissaoBoleto, ebBancoEmite);
    EXPECT_EQ(copia.Parcela, "001");
    EXPECT_EQ(copia.TipoIdentificadorBoleto, 2);
    EXPECT_EQ(copia.CobrancaRegistrada, 0);
    EXPECT_EQ(copia.GeraObsevacaoPadraoVariaveis, 1);
    // What a bank or a layout sets on the slip itself stays behind.
    EXPECT_EQ(copia.DataJuliana, "");
    EXPECT_EQ(copia.ChaveASBACE, "");
    EXPECT_EQ(copia.TipoImpressaoBoleto, 0);
    // And its PIX: a copy is no second claim on the same charge.
    EXPECT_EQ(copia.EmissaoQrCode.Gerar, 0);
    EXPECT_EQ(copia.EmissaoQrCode.TXID, "");
    EXPECT_EQ(copia.QRCodePix.QrCode, "");
}

TEST(TbsTituloList, OwnsTheSlipsItIsGiven) {
    TbsTituloList lista;
    auto primeiro = std::make_unique<TbsTitulo>();
    auto segundo = std::make_unique<TbsTitulo>();
    // The raw pointers are taken before the moves, since the unique_ptrs are empty afterwards. The
    // list finds slips by address, so these pointers are what IndexOf and Remove are given.
    TbsTitulo* p1 = primeiro.get();
    TbsTitulo* p2 = segundo.get();
    // Index 0 is accepted on an empty list, so an insert may go right after the last slip.
    lista.Insert(0, std::move(primeiro));
    // Inserting at 0 again pushes the first slip to index 1.
    lista.Insert(0, std::move(segundo));
    EXPECT_EQ(lista.IndexOf(p2), 0);
    EXPECT_EQ(lista.IndexOf(p1), 1);
    EXPECT_EQ(&lista.GetItem(1), p1);

    auto terceiro = std::make_unique<TbsTitulo>();
    TbsTitulo* p3 = terceiro.get();
    // SetItem replaces the slip at index 1 instead of adding one, so the count stays at 2. The
    // slip behind p1 has left the list, and p1 must not be followed from here on.
    lista.SetItem(1, std::move(terceiro));
    EXPECT_EQ(lista.IndexOf(p3), 1);
    EXPECT_EQ(lista.Count(), 2);

    // Remove answers the index the slip had, or -1 if it is not in the list. After the first call
    // p2 serves only as an address to compare, never to reach the slip.
    EXPECT_EQ(lista.Remove(p2), 0);
    EXPECT_EQ(lista.Remove(p2), -1);
    EXPECT_EQ(lista.Count(), 1);
    // The slips after the removed one move down, so p3 goes from 1 to 0.
    EXPECT_EQ(lista.IndexOf(p3), 0);
}

TEST(TbsTituloList, RefusesIndexesOutOfRangeAndNullSlips) {
    TbsTituloList lista;
    lista.Add(TbsTitulo());
    // With one slip the only valid index for reading is 0; both the index and the count appear in
    // the message.
    EXPECT_EQ(MensagemDoErro([&] { lista.GetItem(1); }),
              "Índice 1 fora da lista de títulos, que tem 1");
    EXPECT_EQ(MensagemDoErro([&] { lista.GetItem(-1); }),
              "Índice -1 fora da lista de títulos, que tem 1");
    // Inserting allows one index more than reading, the count itself, so 2 is the first that is
    // refused here.
    EXPECT_EQ(MensagemDoErro([&] { lista.Insert(2, std::make_unique<TbsTitulo>()); }),
              "Índice 2 fora da lista de títulos, que tem 1");
    // The index is valid, so the null slip alone is the reason for the refusal.
    EXPECT_EQ(MensagemDoErro([&] { lista.SetItem(0, nullptr); }),
              "A lista de títulos não guarda um título nulo");
    // None of the refused calls may leave a change in the list.
    EXPECT_EQ(lista.Count(), 1);
}

// Adds no members; only its type differs from TbsTitulo, which is all that the search by class
// needs.
class TituloDerivado : public TbsTitulo {};

TEST(TbsTituloList, FindInstanceOfByExactClassOrAncestry) {
    TbsTituloList lista;
    lista.Add(TbsTitulo());
    // The derived slip goes in through Insert, which takes over the object itself and so keeps its
    // type, whereas Add stores a copy.
    lista.Insert(1, std::make_unique<TituloDerivado>());
    // The first argument asks for the exact class and the second is the index where the search
    // starts. The list holds a TbsTitulo at 0 and a TituloDerivado at 1.
    EXPECT_EQ(lista.FindInstanceOf<TbsTitulo>(true, 0), 0);
    // Without the exact match a derived slip counts as a TbsTitulo, so the search from 1 finds it;
    // the next line asks for the exact class and finds none.
    EXPECT_EQ(lista.FindInstanceOf<TbsTitulo>(false, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf<TbsTitulo>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true, 0), 1);
    // Starting at the count is allowed and finds nothing, so a loop may resume at the last hit
    // plus one without a check of its own.
    EXPECT_EQ(lista.FindInstanceOf<TbsTitulo>(false, lista.Count()), -1);
}

// The return tests depend on these defaults: they change the layout or the movement first wherever
// the default would hide that the driver set it.
TEST(TbsCobranca, StartsAsACnab400Return) {
    const TbsCobranca cobranca;
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
    EXPECT_EQ(cobranca.NumeroArquivo, 0);
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
}

}  // namespace
}  // namespace bankslips
