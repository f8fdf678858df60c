// Which record buttons of a grid-pack browse window may be used: new with the insert right;
// change and print while the list has a row; delete while it has one and with the delete
// right. A hidden button keeps the state it has, and each menu item takes its button's.
#pragma once

#include "data/dataset.h"
#include "ui/menus.h"
#include "ui/speed_button.h"

namespace framework {

struct BotoesDaLista {
    ui::TSpeedButton& novo;
    ui::TSpeedButton& altera;
    ui::TSpeedButton& exclui;
    ui::TSpeedButton& imprime;
    ui::TMenuItem& novo1;
    ui::TMenuItem& altera1;
    ui::TMenuItem& exclui1;
    ui::TMenuItem& imprime1;
};

// True means forbidden.
void AtivaBotoesDaLista(const BotoesDaLista& botoes, const data::TDataSet& lista, bool semInclusao,
                        bool semExclusao);

}  // namespace framework
