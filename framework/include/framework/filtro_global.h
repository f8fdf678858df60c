// "Filtro": the criterion editor. The user writes a WHERE condition (helped by the field list
// and the operator buttons) and picks sort fields; the dialog returns a statement that wraps
// the browse window's initial statement.
//
// How a caller uses it (created for one use, freed afterwards):
//   auto* f = ui::CreateForm<TF_FiltroGlobal>(nullptr);
//   f->SQL_MAINTABLE = initialSql;
//   f->MemoWhere->SetText(lastCriterion);
//   f->CONDICAO_EXTRA = extraCondition;
//   SetCommaText(*f->ListFieldOrderSelect, lastSort);
//   std::string sql = f->Filtro(query, oculto);  // the query's own text when cancelled
//   then read f->ParametersCount and f->ParametersValues (each row: kValor, kNome, kTipo,
//   the data type as an integer), f->MemoWhere->Text(), CommaText(*f->ListFieldOrderSelect)
//   and f->CONDICAO_EXTRA; free the dialog; when sql differs from the query's text ignoring
//   case, put it in the query, set each parameter by name (data type, then value) and open.
// With oculto nothing is shown: the caller's criterion and sort are confirmed at once, and a
// refused criterion shows its message and stops the caller's action silently.
//
// The criterion is SQL by design, but it may not end the statement or comment out its rest:
// a ";", "--" or "/*" outside quotes is refused before anything runs.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/query.h"
#include "data/variant.h"
#include "framework/filter_form.h"
#include "ui/check_box.h"
#include "ui/data_components.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/memo.h"
#include "ui/page_control.h"

namespace framework {

// The items of a list box as comma text, and back.
std::string CommaText(const ui::TCustomListBox& list);
void SetCommaText(ui::TCustomListBox& list, std::string_view text);

class TF_FiltroGlobal : public TFilter {
    UI_CLASS(TF_FiltroGlobal, TFilter)
  public:
    explicit TF_FiltroGlobal(ui::TComponent* owner);

    // The columns of a row of ParametersValues.
    enum { kValor = 0, kNome = 1, kTipo = 2 };

    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;
    std::string ResultCommand;
    std::vector<std::array<data::Variant, 3>> ParametersValues;
    int ParametersCount = 0;
    data::TQuery* MTable = nullptr;
    std::string StrWhere;

    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TS_Criterio = nullptr;
    ui::TTabSheet* TS_Classificacao = nullptr;
    ui::TListBox* ListFieldWhere = nullptr;
    ui::TMemo* MemoWhere = nullptr;
    ui::TSpeedButton* B_Limpar = nullptr;
    ui::TSpeedButton* B_Restaurar = nullptr;
    ui::TGroupBox* GB_Operadores = nullptr;
    ui::TListBox* ListFieldOrder = nullptr;
    ui::TListBox* ListFieldOrderSelect = nullptr;
    ui::TSpeedButton* B_Adiciona = nullptr;
    ui::TSpeedButton* B_Remove = nullptr;
    ui::TCheckBox* ckDesc = nullptr;
    ui::TQuery* Query1 = nullptr;

    std::string Filtro(data::TQuery& MainTable, bool Oculto);
    std::string Expressao(const std::string& titulo, const std::string& operador);
    std::string ExpressaoLike(int opcao);

    void B_OKClick(ui::TObject* Sender) override;
    void AdicionaClick(ui::TObject* Sender);
    void RemoveClick(ui::TObject* Sender);

  private:
    void Acrescenta(const std::string& texto);
    void PeriodoClick();
    // The chosen field of ListFieldWhere, empty when none.
    std::string CampoEscolhido() const;
    // The value formatted for the chosen field; false after the date message.
    bool Formata(const std::string& valor, std::string& formatado) const;
    // Builds ResultCommand and checks it on the database; false after its message.
    bool Confirma();
    void BuildCriterioPage();
    void BuildClassificacaoPage();
};

}  // namespace framework
