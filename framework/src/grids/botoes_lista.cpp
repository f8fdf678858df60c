/*
 * Sets the enabled state of a list window's buttons from the dataset and two prohibition flags,
 * then copies each state to the matching menu item.
 */
#include "framework/botoes_lista.h"

namespace framework {

namespace {

// A hidden button keeps the enabled state it had, and its menu item copies that state.
void HabilitaSeVisivel(ui::TSpeedButton& button, bool enabled) {
    if (button.Visible())
        button.SetEnabled(enabled);
}

}  // namespace

void AtivaBotoesDaLista(const BotoesDaLista& botoes, const data::TDataSet& lista, bool semInclusao,
                        bool semExclusao) {
    const bool temRegistro = lista.Active() && !lista.IsEmpty();
    HabilitaSeVisivel(botoes.novo, !semInclusao);
    HabilitaSeVisivel(botoes.altera, temRegistro);
    HabilitaSeVisivel(botoes.imprime, temRegistro);
    HabilitaSeVisivel(botoes.exclui, temRegistro && !semExclusao);
    botoes.novo1.Enabled = botoes.novo.Enabled();
    botoes.altera1.Enabled = botoes.altera.Enabled();
    botoes.exclui1.Enabled = botoes.exclui.Enabled();
    botoes.imprime1.Enabled = botoes.imprime.Enabled();
}

}  // namespace framework
