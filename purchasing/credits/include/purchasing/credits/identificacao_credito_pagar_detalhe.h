// TF_IdentificacaoCreditoPagarDetalhe, one supplier's credit with the payments made with it:
// it pays the titles that the search names, quickly (the proposal saved as it stands) or in
// the payment editor, changes the accounts of a payment and deletes one, and keeps the
// credit's identification state: identified exactly when its payments' net values add up to
// its value to the cent. Its record is the current row of the credits list's Q_Credito.
#pragma once

#include <optional>

#include "framework/detail_grid2.h"
#include "purchasing/credits/identificacao_credito_pagar_detalhe_form.h"
#include "purchasing/credits/identificacao_credito_pagar_detalhe_titulo.h"
#include "purchasing/credits/titulo_credito.h"

namespace purchasing {

class TF_IdentificacaoCreditoPagarDetalhe : public framework::TF_DetailGrid2,
                                            public TF_IdentificacaoCreditoPagarDetalheComponents {
    UI_CLASS(TF_IdentificacaoCreditoPagarDetalhe, framework::TF_DetailGrid2)
  public:
    explicit TF_IdentificacaoCreditoPagarDetalhe(ui::TComponent* owner);

    TF_IdentificacaoCreditoPagarDetalheTitulo* F_IdentificacaoCreditoPagarDetalheTitulo;

    // The credit's total re-read, and its pending value corrected in the list's row only.
    void AtualizaTotal();
    // Identified (today, the database user) when the total equals the value to the cent,
    // pending otherwise; one update of the credit.
    void AtualizaDataIdentificacao();
    // The view of the quotation editor: nothing can change, and the window always closes.
    void ModoSomenteLeitura();

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;

  private:
    // What a new payment row is filled with.
    struct PagamentoProposto {
        double titulo = 0;
        FigurasTitulo figuras;
        PropostaPagamento proposta;
        std::array<double, kSlots> contaPadrao{};
    };

    void BuildComponents();
    CreditoPagador Credito() const;
    CriterioTitulo Criterio() const;
    // The proposal for the title the search names; false after a refusal, which has shown
    // its message and emptied the search box.
    bool PropoePagamento();
    void PagamentoGravado();
    void GravaIdentificacaoCredito(bool excluindo);
    bool PodeBaixar() const;

    void EdPesquisaChange(ui::TObject* Sender);
    void EdPesquisaExit(ui::TObject* Sender);
    void EdPesquisaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void btnPesquisaTituloClick(ui::TObject* Sender);
    void B_BaixarClick(ui::TObject* Sender);
    void B_BaixarDetalhesClick(ui::TObject* Sender);
    void B_ModificaClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void DBGrid_TituloDblClick(ui::TObject* Sender);
    void Q_TituloNewRecord(data::TDataSet& DataSet);
    void Q_TituloBeforePost(data::TDataSet& DataSet);
    void Q_TituloBeforeDelete(data::TDataSet& DataSet);

    std::optional<PagamentoProposto> pagamentoProposto_;
    bool somenteLeitura_ = false;
};

}  // namespace purchasing
