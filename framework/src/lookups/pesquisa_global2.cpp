/*
 * Configures the common field search window with nine operators and a single search button, and
 * forwards Open to Abre without an order field.
 */
#include "framework/pesquisa_global2.h"

namespace framework {

namespace {

// DefaultOperator counts from 1 in the order of this list, so 4 selects "=". Reordering the
// entries would change what the callers' numbers mean.
const FieldLookupProfile kPesquisaGlobal2{
    .name = "F_PesquisaGlobal2",
    .operadores = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"},
    .buttons = {{"B_Pesquisa", "&Pesquisar"}},
    .searchButton = "B_Pesquisa",
    .menus = MenusDaPesquisa("&Pesquisar"),
};

}  // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::TComponent* owner)
    : FieldSearchLookup(owner, kPesquisaGlobal2) {
    B_Pesquisa = BotaoPesquisa();
    Panel_Pesquisa->SetPopupMenu(PopupMenu2);
    OnShow = [this](ui::TObject* sender) { FormShow(sender); };
}

data::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style) {
    return Abre(SQL, ResultField, DefaultField, DefaultOperator, Style, "");
}

void TF_PesquisaGlobal2::FormShow(ui::TObject*) {
    FocaAoMostrar(Word_Search);
}

}  // namespace framework
