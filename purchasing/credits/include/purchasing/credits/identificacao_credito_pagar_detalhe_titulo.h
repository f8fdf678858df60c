// TF_IdentificacaoCreditoPagarDetalheTitulo, the payment editor of the credit detail window:
// it shows the proposal for a title, lets the user change the amounts and accounts that the
// company's financial parameters allow, and saves the payment through the editor protocol.
// Tag 0 is a detailed new payment; 1 a quick payment (saved unseen) or a change of accounts.
#pragma once

#include <array>

#include "framework/detail_grid2.h"
#include "purchasing/credits/identificacao_credito_pagar_detalhe_titulo_form.h"
#include "purchasing/credits/titulo_credito.h"

namespace purchasing {

class TF_IdentificacaoCreditoPagarDetalheTitulo
    : public framework::TF_DetailGrid2,
      public TF_IdentificacaoCreditoPagarDetalheTituloComponents {
    UI_CLASS(TF_IdentificacaoCreditoPagarDetalheTitulo, framework::TF_DetailGrid2)
  public:
    explicit TF_IdentificacaoCreditoPagarDetalheTitulo(ui::TComponent* owner);

    // The credit's company: its parameters and its accounts (with those of its head office).
    double EmpresaCredito = 0;

    // Net value from the amounts, then each account filled or emptied by its amount.
    void Atualiza_Valor();
    // The gross value and the four amounts editable, or read-only for a change of accounts.
    void ValoresEditaveis(bool editaveis);

    void FormShow(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void ValorExit(ui::TObject* Sender);
    // A non-zero amount without an account gets the default account; a zero amount loses its
    // account; a non-zero amount with an account keeps it.
    void PreencheContaPadrao(SlotConta slot);
    // The account fields' rules (the fields are in the form).
    void LigaEmpresa(ui::TObject* Sender, data::TQuery& pesquisa);
    void DescreveConta(ui::TObject* Sender, const data::Variant& numero, data::Variant& descricao);
    void ContaDescrita(ui::TObject* Sender, const data::Variant& texto);

    std::array<ui::TDBEdit*, kSlots> contas_{};
    std::array<ui::TSpeedButton*, kSlots> botoesConta_{};
    std::array<ui::TDBEdit*, kSlots> valores_{};
    std::array<framework::TCampoCodigo*, kSlots> camposConta_{};
    // The default account numbers of the parameters (v_conta_acrescimo1 ... v_conta_desconto2).
    std::array<double, kSlots> contaPadrao_{};
};

}  // namespace purchasing
