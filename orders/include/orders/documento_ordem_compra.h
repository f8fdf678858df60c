// The purchase-order document: one order per page group, rendered to the PDF that goes to a
// supplier or to the preview from which printed orders are printed. One layout serves the
// orders of a purchasing process and the direct orders; where their documents differ, the
// caller's PerfilDocumento says how.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/query.h"
#include "report/dataset_rows.h"
#include "report/report.h"

namespace orders {

struct ChaveOrdem {
    double ano = 0;
    double numero = 0;
};

// Puts the orders under the IN-list key as "year/number" texts, so that orders of two years
// are all read.
void ListaOrdens(int chave, const std::vector<ChaveOrdem>& ordens);

// Where the instalments come from: the process's for the order's supplier, or the order's own.
enum class ParcelasDe { Processo, Ordem };

// What the order footer shows beside the totals. Aprovacao: who approved the order
// electronically (the workflow's approvers, else the latest approval row), else the manual
// signature lines, and the supply conditions; the order's observation stands under the
// header. CondicoesOuAssinatura: the supply conditions with the manager's approval box, or,
// when the order has none, the electronic signature of the workflow's approvers and the buyer;
// the observation follows either.
enum class RodapeOrdem { Aprovacao, CondicoesOuAssinatura };

// The document's options; the defaults are the purchasing process's orders' document.
struct PerfilDocumento {
    // The delivery term as "10 Dia(s) (28/12/2026)", or the days alone.
    bool prazoComData = true;
    // The ICMS column and total, counted in each item's and the order's totals.
    bool comIcms = true;
    std::string formatoValorUnitario = "#,0.00000;-#,0.00000";
    ParcelasDe parcelas = ParcelasDe::Processo;
    // Freight and carrier (with its CNPJ) in the delivery block rather than freight alone
    // under the header.
    bool freteComTransportadora = false;
    // The order's total quantity with its unit under the total, when all its items share one.
    bool totalQuantidade = false;
    RodapeOrdem rodape = RodapeOrdem::Aprovacao;
    // The request's electronic approver under each request, when another than its requester.
    bool aprovadorDaSolicitacao = true;
    // The registration numbers (I.E.) laid into this mask (AplicaMascara); empty: as stored.
    std::string mascaraInscricao;
    // The page footer: the system's name, the label of the printing moment, and the user.
    std::string sistema = "ZEVRA - Sistemas Corporativos";
    std::string rotuloEmissao = "Emissão:";
    bool usuarioNoRodape = false;
};

// The instalment table's titles as the company's parameters choose them: by due date ("D") or
// by days, and by payment form (FORMATO_CONDICAO_PAGAMENTO 1, the direct orders' own
// instalments only).
struct TitulosParcelas {
    std::string imprimePrazo = "D";
    double formatoCondicao = 0;
};

class DocumentoOrdemCompra {
  public:
    // The approved items of the orders under the key; numero 0 reads all of them, any other
    // only that order of the year (which must also be under the key). The labels are in the
    // module's active language.
    DocumentoOrdemCompra(int chave, double ano, double numero,
                         const PerfilDocumento& perfil = PerfilDocumento());
    ~DocumentoOrdemCompra();

    bool Vazio() const;
    void EscolheTitulosParcelas(const TitulosParcelas& titulos);
    // The first row's IMPRIME_PRAZO_PGTO_OC and FORMATO_CONDICAO_PAGAMENTO.
    TitulosParcelas TitulosDaEmpresa() const;
    // Called once for each order whose header has been rendered in the final pass.
    std::function<void(double ano, double numero)> AtualizarOrdemCompra;

    report::Report& Report() { return report_; }
    void ExportaPdf(const std::string& caminho);

  private:
    void Monta();
    void MontaCabecalho(report::Band& cabecalho);
    void MontaEntrega(report::Band& entrega);
    void MontaTitulos(report::Band& titulos);
    void MontaItens(report::DataBand& detalhe);
    void MontaSolicitacoes(report::DataBand& detalhe);
    void MontaRodape(report::Band& rodape);
    void MontaRodapePagina(report::Band& pe);
    // The instalment table of the current order, under its titles; empty without instalments.
    std::string Parcelas() const;
    // The label in the user's language.
    std::string T(const std::string& portugues) const;

    PerfilDocumento perfil_;
    std::unique_ptr<data::TQuery> relatorio_;
    std::unique_ptr<data::TQuery> solicitacao_;
    std::unique_ptr<report::DataSetRows> linhas_;
    std::unique_ptr<report::DataSetRows> linhasSolicitacao_;
    report::Report report_;
    int idioma_ = 1;
    TitulosParcelas titulos_;
    int contagem_ = 0;
};

}  // namespace orders
