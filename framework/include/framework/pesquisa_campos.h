// The base of the two lookups that wrap the caller's statement (pesquisa_sql.h) and search
// one of its fields: the field list ComboBox1, the operator list ComboBox2 (each window has
// its own order, which callers count in DefaultOperator), the value Word_Search and the
// case options. The search replaces the condition after the WHERE marker and keeps the sort;
// a title click replaces the sort, always ascending, and keeps the search. F3 searches and
// Esc cancels anywhere in the window; Enter confirms wherever PopupMenu2 does not take it.
#pragma once

#include <string>
#include <vector>

#include "framework/pesquisa_janela.h"
#include "framework/pesquisa_sql.h"
#include "framework/pesquisa_style.h"
#include "ui/combo_box.h"
#include "ui/radio_button.h"

namespace framework {

// What each of these lookups names: the window, its operators, the tool-bar buttons after
// B_OK and B_Cancela (one of them the search button) and the menus.
struct FieldLookupProfile {
    const char* name;
    std::vector<std::string> operadores;
    std::vector<FrameButton> buttons;
    const char* searchButton;
    LookupMenus menus;
};

class FieldSearchLookup : public LookupWindow {
  public:
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TRadioButton* RadioMaiuscula = nullptr;
    ui::TRadioButton* RadioMinuscula = nullptr;
    ui::TRadioButton* RadioIdentico = nullptr;

  protected:
    FieldSearchLookup(ui::TComponent* owner, const FieldLookupProfile& profile);

    // The search button of the tool bar.
    ui::TSpeedButton* BotaoPesquisa() const { return botaoPesquisa_; }

    // Wraps and opens the statement, prepares the search panel for the style and shows the
    // window modally: the value of column resultField of the confirmed row, or Null.
    data::Variant Abre(const std::string& sql, int resultField, int defaultField,
                       int defaultOperator, pgStyle style, const std::string& orderField);

    // Fills ComboBox1 with the statement's field names and selects the 1-based defaultField.
    virtual void PreencheCampos(int defaultField);
    // Runs after a search has opened the statement; false ends the search's action.
    virtual bool Localizado() { return true; }

    bool Pesquisa() override;

  private:
    CaixaPesquisa Caixa() const;
    void OrdenaPorTitulo(const ui::TColumn& column);

    ui::TSpeedButton* botaoPesquisa_ = nullptr;
    // The caller's statement of the last opening, whose search text the window keeps.
    std::string consultaDaPesquisa_;
};

}  // namespace framework
