// Quintoral_3's lookup: TF_PesquisaGlobal5 under the module's names and texts. Its menus read
// "&Localizar" (F3), "OK" and "Cancela", with a separator before OK; the search text's Enter
// item is Localizar1; the tool bar adds a divider before B_Localiza and the hidden B_Tabela.
// It runs on the module's own connection, as every query of the module does, and keeps its
// rows in its one query, which reads them all at opening. TF_PesquisaGlobal7 is the same
// window under a second name, made and freed with the module and never opened.
#pragma once

#include "framework/pesquisa_global5.h"

namespace framework {

class TF_PesquisaGlobalXE : public TF_PesquisaGlobal5 {
    UI_CLASS(TF_PesquisaGlobalXE, TF_PesquisaGlobal5)
  public:
    explicit TF_PesquisaGlobalXE(ui::TComponent* owner);

    ui::TMenuItem* const Localizar1;
    ui::TSpeedButton* const B_Tabela;

  protected:
    TF_PesquisaGlobalXE(ui::TComponent* owner, const char* name);
};

class TF_PesquisaGlobal7 : public TF_PesquisaGlobalXE {
    UI_CLASS(TF_PesquisaGlobal7, TF_PesquisaGlobalXE)
  public:
    explicit TF_PesquisaGlobal7(ui::TComponent* owner)
        : TF_PesquisaGlobalXE(owner, "F_PesquisaGlobal7") {}
};

}  // namespace framework
