/*
 * Extends the field search window for statements that carry a ROWID column and for searches that
 * find a single row. ROWID stays in the query, so it can still be the result, but it is hidden in
 * the grid and taken out of the list of fields to search. After a search, Localizado confirms the
 * window by itself when one row is left.
 */
#include "framework/pesquisa_global5.h"

#include "rtl/strings.h"

namespace framework {

namespace {

bool EhRowid(const std::string& campo) {
    return rtl::UpperCase(campo) == "ROWID";
}

const FieldLookupProfile kPesquisaGlobal5{
    .name = "F_PesquisaGlobal5",
    .operadores = {kOperadoresPesquisa5.begin(), kOperadoresPesquisa5.end()},
    .buttons = {{"B_Localiza", "&Localizar", "Localiza um registro"}},
    .searchButton = "B_Localiza",
    .menus = MenusDaPesquisa("&Localizar"),
};

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::TComponent* owner)
    : TF_PesquisaGlobal5(owner, kPesquisaGlobal5) {}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::TComponent* owner, const FieldLookupProfile& profile)
    : FieldSearchLookup(owner, profile) {
    B_Localiza = BotaoPesquisa();
    B_Localiza->SetEnabled(false);
    Word_Search->SetPopupMenu(PopupMenu2);
    Word_Search->OnChange = [this](ui::TObject* sender) { Word_SearchChange(sender); };
    // Each search opens the query again, so the column is hidden after every opening and not just
    // the first.
    Query->AfterOpen = [this](data::TDataSet&) { EscondeRowid(); };
    OnShow = [this](ui::TObject* sender) { FormShow(sender); };
}

data::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style,
                                       const std::string& OrderField) {
    // FormShow reads Tag to choose the focus, so it is set before Abre shows the window.
    Tag = Style == pgWordSearch ? 1 : 0;
    return Abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobal5::FormShow(ui::TObject*) {
    if (Tag != 1) {
        FocaAoMostrar(nullptr);
        return;
    }
    FocaAoMostrar(Word_Search);
    Word_Search->SelectAll();
}

void TF_PesquisaGlobal5::Word_SearchChange(ui::TObject*) {
    B_Localiza->SetEnabled(!Word_Search->Text().empty());
}

void TF_PesquisaGlobal5::PreencheCampos(int defaultField) {
    FieldSearchLookup::PreencheCampos(defaultField);
    std::vector<std::string> campos = ComboBox1->Items();
    int rowid = -1;
    for (int i = 0; i < static_cast<int>(campos.size()); ++i) {
        if (EhRowid(campos[i]))
            rowid = i;
    }
    if (rowid < 0)
        return;
    const int escolhido = ComboBox1->ItemIndex();
    campos.erase(campos.begin() + rowid);
    ComboBox1->SetItems(campos);
    // Entries after ROWID move up by one: with ROWID at index 0 and index 2 chosen, the selection
    // becomes 1. If ROWID itself was the default, nothing stays selected.
    ComboBox1->SetItemIndex(escolhido == rowid ? -1 : escolhido - (escolhido > rowid ? 1 : 0));
}

bool TF_PesquisaGlobal5::Localizado() {
    if (Query->IsEmpty())
        return true;
    Query->First();
    // Reaching the end after one step shows that there was a single row, without counting them
    // all. The return to the first row matters because OK takes the value from the current one.
    Query->Next();
    const bool unica = Query->Eof();
    Query->First();
    if (unica)
        B_OK->Click();
    return false;
}

void TF_PesquisaGlobal5::EscondeRowid() {
    for (int i = 0; i < Query->FieldCount(); ++i) {
        data::TField& campo = Query->Fields()[i];
        if (EhRowid(campo.FieldName()))
            campo.SetVisible(false);
    }
    DBGrid1->Columns().Changed();
}

}  // namespace framework
