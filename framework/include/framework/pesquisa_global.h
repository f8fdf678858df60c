// The lookup whose statement the caller writes: the caller puts its SELECT into Query, with
// the parameter :WordSearch in its condition when WordSearch is set, binds its own
// parameters, sets ResultField and calls Open. The search binds :WordSearch from the typed
// text, upper-cased and trimmed, by the chosen match mode; a title click sorts through
// CliqueTituloGrid. Keys: Enter in the search panel searches and moves to the grid; in the
// grid F3 searches, Enter confirms and Esc cancels.
#pragma once

#include <functional>

#include <vector>

#include "framework/pesquisa_janela.h"
#include "ui/label.h"
#include "ui/radio_button.h"

namespace framework {

class TF_PesquisaGlobal : public LookupWindow {
    UI_CLASS(TF_PesquisaGlobal, ui::TForm)
  public:
    explicit TF_PesquisaGlobal(ui::TComponent* owner);

    ui::TSpeedButton* B_Pesquisa = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TRadioButton* RadioButton1 = nullptr;
    ui::TRadioButton* RadioButton2 = nullptr;
    ui::TRadioButton* RadioButton3 = nullptr;

    // 1-based position of the column that Open returns.
    int ResultField = 1;
    // Whether the search panel shows and :WordSearch is bound.
    bool WordSearch = false;
    // Every column of the last confirmed row, in column order.
    std::vector<data::Variant> Results;

    // Shows the window modally: the value of column ResultField of the confirmed row (its
    // columns go to Results), or Null when the user cancels (Results stay as they were).
    data::Variant Open();
    // The index-th (1-based) value of Results.
    data::Variant GetResults(int index) const;

    void B_PesquisaClick(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);

  protected:
    bool Pesquisa() override;

  private:
    void LigaWordSearch();
};

// Opens a word-search lookup of its own over the statement, its other parameters bound by
// liga: the value of column resultField of the chosen row, or Null when cancelled.
data::Variant PesquisaPorPalavras(const std::string& sql, int resultField,
                                  const std::function<void(data::TQuery&)>& liga = {});

}  // namespace framework
