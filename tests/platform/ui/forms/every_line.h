// The window of every_line.form: a base that builds a panel of its own, as the framework's
// bases build their tool bars, and the handlers the form binds, which record their senders.
#pragma once

#include <string>
#include <vector>

#include <ui/data_components.h>
#include <ui/form.h>
#include <ui/panel.h>

#include "forms/every_line_form.h"

namespace ui_test {

class TEveryLineBase : public ui::TForm {
    UI_CLASS(TEveryLineBase, ui::TForm)
  public:
    explicit TEveryLineBase(ui::TComponent* owner) : ui::TForm(owner) {
        pnlBase = new ui::TPanel(this);
        pnlBase->SetName("pnlBase");
        pnlBase->SetParent(this);
        pnlBase->SetAlign(ui::TAlign::alClient);
    }
    ui::TPanel* pnlBase = nullptr;
    // Parts a base holds by reference, as the browse bases hold their main query.
    ui::TQuery& Q_Base = *ui::NewComponent<ui::TQuery>(*this, "Q_Base");
    ui::TDataSource& DS_Base = *ui::NewComponent<ui::TDataSource>(*this, "DS_Base");
};

class TEveryLineForm : public TEveryLineBase, public TEveryLineFormComponents {
    UI_CLASS(TEveryLineForm, TEveryLineBase)
  public:
    explicit TEveryLineForm(ui::TComponent* owner) : TEveryLineBase(owner) { BuildComponents(); }

    // "Handler:Sender" for each handler that ran.
    std::vector<std::string> ran;

  private:
    void BuildComponents();
    void Ran(const char* handler, const std::string& sender) {
        ran.push_back(std::string(handler) + ":" + sender);
    }
    void FormShow(ui::TObject*) { Ran("FormShow", Name()); }
    void OKClick(ui::TObject* sender) {
        Ran("OKClick", static_cast<ui::TComponent*>(sender)->Name());
    }
    void edtNomeExit(ui::TObject* sender) {
        Ran("edtNomeExit", static_cast<ui::TComponent*>(sender)->Name());
    }
    void Q_ClienteAfterOpen(data::TDataSet& dataSet) { Ran("Q_ClienteAfterOpen", dataSet.Name()); }
};

}  // namespace ui_test
