/*
 * Builds one variant of the lookup window by configuration alone: a profile of operators, buttons
 * and menu items goes to the TF_PesquisaGlobal5 constructor, and two members are then looked up by
 * name.
 */
#include "framework/pesquisa_global_xe.h"

namespace framework {

namespace {

FieldLookupProfile PesquisaGlobalXE(const char* name) {
    return {
        .name = name,
        .operadores = {kOperadoresPesquisa5.begin(), kOperadoresPesquisa5.end()},
        .buttons = {{"Separador1"},
                    {"B_Localiza", "&Localizar", "Localiza um registro"},
                    {"B_Tabela", "&Tabela", "", false}},
        .searchButton = "B_Localiza",
        .menus = {{{"Pesquisar1", "&Localizar", ui::ShortCut(ui::VK_F3)},
                   {"N1", "-"},
                   {"OK1", "OK", ui::ShortCut(ui::VK_RETURN)},
                   {"Cancela1", "Cancela", ui::ShortCut(ui::VK_ESCAPE)}},
                  {"Localizar1", "Localizar", ui::ShortCut(ui::VK_RETURN)}},
    };
}

}  // namespace

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(ui::TComponent* owner)
    : TF_PesquisaGlobalXE(owner, "F_PesquisaGlobalXE") {}

// The names looked up must match entries of the profile; the base is constructed first, so the
// lookups run after it has received that profile.
TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(ui::TComponent* owner, const char* name)
    : TF_PesquisaGlobal5(owner, PesquisaGlobalXE(name)),
      Localizar1(Item("Localizar1")),
      B_Tabela(Button("B_Tabela")) {}

}  // namespace framework
