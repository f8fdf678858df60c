/*
 * Searches by words through a single parameter in a statement supplied by the caller. The caller
 * sets the query's text, WordSearch and ResultField and then calls Open, which runs the statement,
 * shows the window and returns one value of the chosen row. While the window is open, the search
 * button binds the parameter again and reruns the same statement. PesquisaPorPalavras does all of
 * this on a window created for one search.
 */
#include "framework/pesquisa_global.h"

#include "framework/clique_titulo_grid.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"

namespace framework {

namespace {

// A statement opened with WordSearch set must contain a parameter of this name, since
// LigaWordSearch looks it up before each run.
constexpr const char* kParametro = "WordSearch";

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::TComponent* owner)
    : LookupWindow(owner, "F_PesquisaGlobal", MenusDaPesquisa("&Pesquisar")) {
    B_Pesquisa = Coloca<ui::TSpeedButton>(*Panel_Pesquisa, "B_Pesquisa", 316, 8, 90);
    B_Pesquisa->SetCaption("&Pesquisar");
    B_Pesquisa->SetGlyph(ui::TStandardGlyph::sgLocaliza);
    B_Pesquisa->OnClick = [this](ui::TObject* sender) { B_PesquisaClick(sender); };
    Label1 = Coloca<ui::TLabel>(*Panel_Pesquisa, "Label1", 8, 38, 110);
    Label1->SetCaption("Modo de Pesquisa:");
    const auto opcao = [this](const char* name, int left, const char* caption, const char* hint) {
        auto* option = Coloca<ui::TRadioButton>(*Panel_Pesquisa, name, left, 36, 120);
        option->SetCaption(caption);
        option->SetHint(hint);
        option->SetShowHint(true);
        return option;
    };
    RadioButton1 = opcao("RadioButton1", 120, "Conteúdo",
                         "Considera o conteúdo do campo para executar a pesquisa");
    RadioButton2 = opcao("RadioButton2", 240, "Iniciado por",
                         "Considera o início do campo para executar a pesquisa");
    RadioButton3 = opcao("RadioButton3", 360, "Finalizado por",
                         "Considera o final do campo para executar a pesquisa");
    RadioButton1->SetChecked(true);

    Panel_Pesquisa->SetPopupMenu(PopupMenu2);
    DBGrid1->SetPopupMenu(PopupMenu1);
    DBGrid1->OnTitleClick = [this](ui::TObject*, ui::TColumn* column) {
        CliqueTituloGrid(*DBGrid1, *column);
    };
    OnShow = [this](ui::TObject* sender) { FormShow(sender); };
}

data::Variant TF_PesquisaGlobal::Open() {
    FechaAoSair fecha(*Query);
    MostraPesquisa(WordSearch);
    // With the text emptied, the first run binds "%%" or "%", which as a LIKE pattern matches all
    // text that is not null.
    Word_Search->SetText("");
    if (WordSearch)
        LigaWordSearch();
    Query->Close();
    Query->Open();
    ConfereColuna(ResultField);
    if (ShowModal() != ui::mrOk)
        return data::Variant::Null();
    // The whole row is kept, not just the result field, so that GetResults can answer for the
    // other columns. Results changes only on confirmation; after a cancel it still holds the
    // previous choice.
    std::vector<data::Variant> values;
    for (int i = 0; i < Query->FieldCount(); ++i)
        values.push_back(Query->Fields()[i].Value());
    Results = std::move(values);
    // ResultField counts from 1: a value of 1 returns Results[0].
    return Results[ResultField - 1];
}

data::Variant TF_PesquisaGlobal::GetResults(int index) const {
    // Before the first confirmed choice Results is empty, so every index throws.
    if (index < 1 || index > static_cast<int>(Results.size())) {
        throw rtl::Exception("GetResults: índice " + std::to_string(index) + " fora de 1 a " +
                             std::to_string(Results.size()));
    }
    return Results[index - 1];
}

void TF_PesquisaGlobal::B_PesquisaClick(ui::TObject*) {
    Pesquisa();
}

void TF_PesquisaGlobal::FormShow(ui::TObject*) {
    FocaAoMostrar(WordSearch ? Word_Search : nullptr);
}

bool TF_PesquisaGlobal::Pesquisa() {
    LigaWordSearch();
    // Opening a query that is already open would keep the old rows, so it is closed for the new
    // value to take effect.
    Query->Close();
    Query->Open();
    return true;
}

void TF_PesquisaGlobal::LigaWordSearch() {
    // The pattern is in upper case, so lower-case data is found only if the statement compares
    // without regard to case. Typing " silva " gives "%SILVA%", "SILVA%" or "%SILVA", depending on
    // the mode.
    const std::string texto = rtl::Trim(rtl::AnsiUpperCase(Word_Search->Text()));
    std::string valor = "%" + texto + "%";
    if (RadioButton2->Checked())
        valor = texto + "%";
    else if (RadioButton3->Checked())
        valor = "%" + texto;
    data::TParam& parametro = Query->ParamByName(kParametro);
    parametro.SetDataType(data::TFieldType::ftString);
    parametro.SetAsString(valor);
}

data::Variant PesquisaPorPalavras(const std::string& sql, int resultField,
                                  const std::function<void(data::TQuery&)>& liga) {
    // The window has no owner, so both the normal path and the exception path have to free it.
    auto* pesquisa = ui::CreateForm<TF_PesquisaGlobal>(nullptr);
    try {
        pesquisa->Query->SQL().SetText(sql);
        if (liga)
            liga(*pesquisa->Query);
        pesquisa->WordSearch = true;
        pesquisa->ResultField = resultField;
        // The value is held in a local because the window and its query are gone once Free has
        // run.
        const data::Variant valor = pesquisa->Open();
        pesquisa->Free();
        return valor;
    } catch (...) {
        pesquisa->Free();
        throw;
    }
}

}  // namespace framework
