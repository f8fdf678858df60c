// The window of participant_panel.form: it copies the template panel for participant n with
// its datasets, as the quotation editor does, and its one exit handler, shared by every copy,
// tells the copies apart by the suffix of the sender's name.
#pragma once

#include <string>
#include <vector>

#include <ui/form.h>
#include <ui/template_copy.h>

#include "forms/participant_panel_form.h"

namespace ui_test {

class TParticipantPanel : public ui::TForm, public TParticipantPanelComponents {
    UI_CLASS(TParticipantPanel, ui::TForm)
  public:
    explicit TParticipantPanel(ui::TComponent* owner) : ui::TForm(owner) { BuildComponents(); }

    ui::TPanel* CopyForParticipant(int n) {
        return static_cast<ui::TPanel*>(ui::CopyTemplate(
            *pnlFornecedor,
            {Upd_Fornecedor, Q_Fornecedor, DS_Fornecedor, Q_PrazoPagamento, DS_PrazoPagamento},
            this, ScrollBox1, "_" + std::to_string(n)));
    }

    // The suffix of each edit that the user left.
    std::vector<std::string> exits;

  private:
    void BuildComponents();
    void edtMoedaExit(ui::TObject* sender) {
        exits.push_back(ui::NameSuffix(static_cast<ui::TComponent*>(sender)->Name()));
    }
};

}  // namespace ui_test
