/*
 * Provides the common part of the lookup windows in which the user picks a field, an operator and
 * a letter case. The constructor lays out the controls from a profile, and Abre runs the
 * statement, shows the window modally and returns the chosen row's value, or null when it is not
 * confirmed. Each search goes through Pesquisa, which changes the open window's query and leaves
 * it to Localizado to say how the search ends.
 */
#include "framework/pesquisa_campos.h"

#include "rtl/exceptions.h"
#include "ui/screen.h"

namespace framework {

FieldSearchLookup::FieldSearchLookup(ui::TComponent* owner, const FieldLookupProfile& profile)
    : LookupWindow(owner, profile.name, profile.menus) {
    AddToolButtons(profile.buttons);
    botaoPesquisa_ = Button(profile.searchButton);
    botaoPesquisa_->OnClick = [this](ui::TObject*) { Pesquisa(); };

    ComboBox1 = Coloca<ui::TComboBox>(*Panel_Pesquisa, "ComboBox1", 8, 8, 180);
    ComboBox1->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2 = Coloca<ui::TComboBox>(*Panel_Pesquisa, "ComboBox2", 196, 8, 100);
    ComboBox2->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2->SetItems(profile.operadores);
    Word_Search->SetBounds(304, 8, 320, kAlturaControle);
    const auto opcao = [this](const char* optionName, int left, const char* caption) {
        auto* option = Coloca<ui::TRadioButton>(*Panel_Pesquisa, optionName, left, 36, 110);
        option->SetCaption(caption);
        return option;
    };
    RadioMaiuscula = opcao("RadioMaiuscula", 8, "&Maiúsculas");
    RadioMinuscula = opcao("RadioMinuscula", 120, "Mi&núsculas");
    RadioIdentico = opcao("RadioIdentico", 232, "&Idêntico");
    RadioMaiuscula->SetChecked(true);

    SetPopupMenu(PopupMenu1);
    DBGrid1->OnTitleClick = [this](ui::TObject*, ui::TColumn* column) { OrdenaPorTitulo(*column); };
}

data::Variant FieldSearchLookup::Abre(const std::string& sql, int resultField, int defaultField,
                                      int defaultOperator, pgStyle style,
                                      const std::string& orderField) {
    FechaAoSair fecha(*Query);
    // The search text belongs to the statement it was typed for: another one starts empty.
    if (sql != consultaDaPesquisa_) {
        Word_Search->SetText("");
        consultaDaPesquisa_ = sql;
    }
    Query->Close();
    // The statement is set anew at each opening, which discards the conditions left by searches in
    // an earlier showing.
    Query->SQL().Assign(EnvolvePesquisa(sql, orderField));
    Query->Open();
    ConfereColuna(resultField);
    const bool comPesquisa = style == pgWordSearch;
    MostraPesquisa(comPesquisa);
    botaoPesquisa_->SetVisible(comPesquisa);
    if (comPesquisa) {
        PreencheCampos(defaultField);
        // Callers count operators from 1 and the combo box from 0, so 1 picks the first entry and
        // 0 leaves none selected.
        ComboBox2->SetItemIndex(defaultOperator - 1);
    }
    if (ShowModal() != ui::mrOk)
        return data::Variant::Null();
    return ValorDaColuna(resultField);
}

void FieldSearchLookup::PreencheCampos(int defaultField) {
    std::vector<std::string> campos;
    for (int i = 0; i < Query->FieldCount(); ++i)
        campos.push_back(Query->Fields()[i].FieldName());
    ComboBox1->SetItems(campos);
    // Entry n of the list is column n of the query, so a defaultField of 2 selects index 1, the
    // second column.
    ComboBox1->SetItemIndex(defaultField - 1);
}

bool FieldSearchLookup::Pesquisa() {
    {
        // The inner block restores the cursor before Localizado, which may close the window.
        ui::HourGlass hourGlass;
        // This can happen without the user clearing anything: TF_PesquisaGlobal5 selects no field
        // when the default one was ROWID.
        if (ComboBox1->ItemIndex() < 0)
            throw rtl::Exception("Escolha o campo da pesquisa.");
        AplicaPesquisa(*Query, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(), Caixa());
        Query->Open();
    }
    return Localizado();
}

CaixaPesquisa FieldSearchLookup::Caixa() const {
    if (RadioMinuscula->Checked())
        return CaixaPesquisa::Minusculas;
    if (RadioIdentico->Checked())
        return CaixaPesquisa::Identico;
    // Upper case is also the answer when no radio button is checked.
    return CaixaPesquisa::Maiusculas;
}

void FieldSearchLookup::OrdenaPorTitulo(const ui::TColumn& column) {
    ui::HourGlass hourGlass;
    // The order is applied through the query, which is opened again, so the rows are fetched anew.
    OrdenaPesquisa(*Query, column.FieldName);
    Query->Open();
}

}  // namespace framework
