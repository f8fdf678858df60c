// The direct orders' document, read back with pdftotext: the same document as the purchasing
// orders' with the direct options: no ICMS anywhere and the order's own total, the delivery
// term in days, the order's own instalments by due date or by payment form, freight with the
// carrier, the total quantity, the conditions with the manager's box or else the electronic
// signature with the observation, registrations in their mask, and the page footer.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "directorders/sending/envio_direto.h"
#include "envio_fixture.h"
#include "orders/documento_ordem_compra.h"
#include "readback.h"

namespace {

using directorders_test::Ordem;

class DocumentoDiretoTest : public directorders_test::EnvioTest {
  protected:
    std::string Documento(const Ordem& ordem,
                          const orders::TitulosParcelas& titulos = orders::TitulosParcelas()) {
        orders::ListaOrdens(1, {{ordem.ano, ordem.numero}});
        orders::DocumentoOrdemCompra documento(1, 0, 0, directorders::DocumentoDireto());
        documento.EscolheTitulosParcelas(titulos);
        const std::string pdf = dir_.file("ordem.pdf");
        documento.ExportaPdf(pdf);
        return report_test::PdfText(pdf);
    }
    static bool Tem(const std::string& texto, const std::string& padrao) {
        return std::regex_search(texto, std::regex(padrao));
    }
};

// Company 1 prints its general conditions, so they stand with the manager's box.
TEST_F(DocumentoDiretoTest, AnOrderWithTheCompanysConditions) {
    const std::string texto = Documento({2026, 15});
    EXPECT_FALSE(Tem(texto, "ICMS")) << texto;
    EXPECT_TRUE(Tem(
        texto,
        R"(SEQ\.\s+QTDE\s+UND\s+COD\. INTERNO\s+PRODUTO\s+MARCA\s+VALOR UNITÁRIO\s+IPI\s+ST\s+TOTAL)"));
    const std::string total = Valor(
                                  "SELECT TO_CHAR(VALOR_TOTAL, 'FM999G999G990D00') FROM "
                                  "ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 15")
                                  .text();
    EXPECT_TRUE(Tem(report_test::LineWith(texto, "Total:"), "Total:\\s+" + total)) << total;
    EXPECT_TRUE(Tem(texto, R"(Prazo de Entrega:\s+\d+ Dia\(s\)\s)")) << "days alone";
    EXPECT_FALSE(Tem(report_test::LineWith(texto, "Prazo de Entrega:"), R"(\(\d\d/)"));
    EXPECT_TRUE(Tem(texto, "Data Vencimento\\s+Valor Parcela"));
    EXPECT_TRUE(Tem(texto, R"(21/12/2026\s+2\.488,00)")) << "the order's own instalments";
    EXPECT_TRUE(Tem(texto, R"(\d,\d{4}\s)")) << "unit prices to four places";
    EXPECT_TRUE(Tem(texto, "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"));
    EXPECT_TRUE(Tem(texto, "Gerente"));
    EXPECT_FALSE(Tem(texto, "Aprovado eletronicamente por:"));
    EXPECT_TRUE(Tem(texto, "Observação: Óleo de soja e gordura de palma"));
    EXPECT_TRUE(Tem(report_test::LineWith(texto, "Transportadora:"), "Transportadora:\\s*$"))
        << "the order has no carrier";
    EXPECT_TRUE(Tem(texto, "VALTRINO Software")) << texto;
    EXPECT_TRUE(Tem(texto, R"(Usuário ANA\s+Emissão\s+\d\d/\d\d/\d{4} \d\d:\d\d)"));
    EXPECT_TRUE(Tem(texto, "Página 1 de 1"));
    EXPECT_FALSE(Tem(texto, R"(\d+,\d\d (L|KG)\s*$)")) << "two units: no total quantity";
}

// Without conditions the order carries the electronic signature of the workflow's approvers
// and the buyer, and its observation on one line; the carrier stands with the freight; one
// unit gives the total quantity; dollars give "Total USD:"; the registrations take their mask.
TEST_F(DocumentoDiretoTest, AnOrderWithoutConditionsIsSignedElectronically) {
    Executa("UPDATE ZEVRA_MAT.ALCADA SET IMPRIME = 0");
    Executa(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET SEQUENCIAL_TRANSPORTADORA = 1, OBSERVACAO = "
        "'Entregar' || CHR(10) || 'na doca 2' WHERE NUMERO_ORDEM_COMPRA = 17");
    Executa("UPDATE ZEVRA_FIN.INDICE SET DESCRICAO = 'DOLAR' WHERE CODIGO_INDICE = 2");
    Executa(
        "UPDATE ZEVRA_FIS.EMPRESA SET INSCRICAO_ESTADUAL = '110042490114' WHERE "
        "CODIGO_EMPRESA = 1");
    Executa(
        "INSERT INTO ZEVRA_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, CHAVE, "
        "NIVEL, USERNAME, DATA_CRIACAO, DATA_RESPOSTA, RESPOSTA) SELECT 99001, 2, "
        "SEQUENCIAL_ORDEM_COMPRA, 9, 'EDUARDA', SYSDATE, SYSDATE, 'A' FROM "
        "ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 17");
    const std::string texto = Documento({2026, 17});
    const std::string eduarda =
        Valor("SELECT NOME FROM ZEVRA_RH.FUNCIONARIO WHERE USERNAME = 'EDUARDA'").text();
    EXPECT_TRUE(Tem(texto, "Aprovado eletronicamente por: " + eduarda + " \\(EDUARDA\\)")) << texto;
    EXPECT_TRUE(Tem(texto, "Comprador\\(a\\): \\S"));
    EXPECT_FALSE(Tem(texto, "LER COM ATENÇÃO|Gerente"));
    EXPECT_TRUE(Tem(texto, "Observação: Entregar na doca 2"));
    EXPECT_TRUE(Tem(texto, R"(Frete:\s+\S+)"));
    EXPECT_TRUE(
        Tem(texto,
            R"(Transportadora:\s+Transportes Serra do Mar Ltda \(CNPJ: 32\.165\.498/0001-39\))"));
    EXPECT_TRUE(Tem(texto, R"(300,00 KG)")) << "the total quantity";
    EXPECT_TRUE(Tem(texto, "Total USD:"));
    EXPECT_TRUE(Tem(texto, R"(CNPJ / I\.E\.: 11\.222\.333/0001-81 / 110\.042\.490\.114)"));
}

// By payment form the instalments read "A Vista" or their days, under "Forma Pagamento".
TEST_F(DocumentoDiretoTest, InstalmentsByPaymentForm) {
    Executa(
        "UPDATE ZEVRA_MAT.PAGAMENTO_ORDEM SET DATA_VENCIMENTO = (SELECT DATA_EMISSAO FROM "
        "ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 15) WHERE NUMERO_ORDEM_COMPRA = 15 "
        "AND CODIGO_FORMA_PAGAMENTO = 1");
    Executa(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET FORMATO_CONDICAO_PAGAMENTO = 1, "
        "IMPRIME_PRAZO_PGTO_OC = 'P'");
    const std::string dias =
        std::to_string(Valor("SELECT MAX(P.DATA_VENCIMENTO - O.DATA_EMISSAO) FROM "
                             "ZEVRA_MAT.PAGAMENTO_ORDEM P, ZEVRA_MAT.ORDEM_COMPRA O WHERE "
                             "O.NUMERO_ORDEM_COMPRA = 15 AND P.NUMERO_ORDEM_COMPRA = 15")
                           .asInteger());
    orders::ListaOrdens(1, {{2026, 15}});
    const orders::TitulosParcelas titulos =
        orders::DocumentoOrdemCompra(1, 0, 0, directorders::DocumentoDireto()).TitulosDaEmpresa();
    EXPECT_EQ(titulos.imprimePrazo, "P");
    EXPECT_EQ(titulos.formatoCondicao, 1);
    const std::string texto = Documento({2026, 15}, titulos);
    EXPECT_TRUE(Tem(texto, "Forma Pagamento\\s+Valor\\s")) << texto;
    EXPECT_TRUE(Tem(texto, R"(A Vista\s+2\.488,00)"));
    EXPECT_TRUE(Tem(texto, dias + R"( DIAS\s+2\.488,00)"));
}

}  // namespace
