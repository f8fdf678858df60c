// TF_CotacaoCompraDetalheParticipante: the supplier picker of the quotation editor. Two lists of
// the suppliers not yet participating, the suggested ones (registered for the process's
// materials or for their families and groups) and all the others, each with its search bar;
// OK adds the rows marked in the list whose grid has the focus, one by one through the
// editor's InsereFornecedor, and closes.
#pragma once

#include "framework/filter_form.h"
#include "purchasing/quotation/cotacao_compra_detalhe_participante_form.h"
#include "purchasing/quotation/editor_participantes.h"

namespace purchasing {

class TF_CotacaoCompraDetalheParticipante : public framework::TFilter,
                                            public TF_CotacaoCompraDetalheParticipanteComponents {
    UI_CLASS(TF_CotacaoCompraDetalheParticipante, framework::TFilter)
  public:
    explicit TF_CotacaoCompraDetalheParticipante(ui::TComponent* owner);

    // The editor whose process the suppliers join; set before the window shows.
    EditorParticipantes* editor = nullptr;

    void B_OKClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void FormShow(ui::TObject* Sender);
    void B_PesquisaSugeridoClick(ui::TObject* Sender);
    void B_PesquisaTodosClick(ui::TObject* Sender);
    void Word_Search1KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void Word_Search2KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBGrid1KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBGrid2KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBGrid1DblClick(ui::TObject* Sender);
    void DBGrid2DblClick(ui::TObject* Sender);
    void DBGrid1TitleClick(ui::TObject* Sender, ui::TColumn* Column);
    void DBGrid2TitleClick(ui::TObject* Sender, ui::TColumn* Column);
    void ListaEnter(ui::TObject* Sender);

    void AbreLista(data::TQuery& lista);
    // The list the user last worked in (its grid or its search bar), whichever button then
    // confirms: the OK button takes the focus from the grid as it is clicked. None yet:
    // "Todos".
    bool sugeridosEscolhidos_ = false;
    void Pesquisa(data::TQuery& lista, ui::TComboBox& campo, ui::TComboBox& operador,
                  ui::TEdit& palavra, bool sugeridos);
    void Ordena(data::TQuery& lista, ui::TColumn* coluna);
    // Refuses the supplier under the editor's BRC rules.
    void VerificaBRC(double fornecedor, const std::string& razaoSocial);
    void AdicionaMarcados(ui::TDBGrid& grade, data::TQuery& lista);
};

}  // namespace purchasing
