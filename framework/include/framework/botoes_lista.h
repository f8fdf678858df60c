// The record buttons of a grid-pack browse window follow its list: new with the insert right;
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

// A browse base of either generation whose list's opening, posts and deletes run
// Ativa_Desativa_Botoes, which each base writes with its own buttons and rights.
template <class Base>
class ListaComBotoes : public Base {
  public:
    virtual void MainTableAfterOpen(data::TDataSet&) { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterPost(data::TDataSet&) { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterDelete(data::TDataSet&) { Ativa_Desativa_Botoes(); }
    virtual void Ativa_Desativa_Botoes() = 0;

  protected:
    using Base::Base;

    void SegueALista(data::TDataSet& lista) {
        lista.AfterOpen = [this](data::TDataSet& set) { MainTableAfterOpen(set); };
        lista.AfterPost = [this](data::TDataSet& set) { MainTableAfterPost(set); };
        lista.AfterDelete = [this](data::TDataSet& set) { MainTableAfterDelete(set); };
    }
};

}  // namespace framework
