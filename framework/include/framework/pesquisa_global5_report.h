// The lookup of the report filters: it wraps the caller's SELECT and offers the word search
// of the single-match lookup, and can also let the user tick several rows (the statement's
// first field SEL, 1 ticked) and filter and colour the rows by an active flag (1 active,
// 0 inactive; a field after all displayed ones). The caller fills parametrosPesquisa before
// every Open: the window resets it whenever a use ends.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/data_source.h"
#include "data/query.h"
#include "framework/pesquisa_sql.h"
#include "framework/pesquisa_style.h"
#include "framework/tool_bar_panel.h"
#include "rtl/string_list.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/cx_grid.h"
#include "ui/cx_styles.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/menus.h"
#include "ui/panel.h"
#include "ui/radio_button.h"
#include "ui/speed_button.h"

namespace framework {

// The default members are the values after a reset.
struct TParametrosPesquisa {
    std::string Sql;
    // Multi-select: the position, from 0 over the statement's fields (SEL is 0), of the
    // field returned for each ticked row.
    int ResultField = 1;
    // 1-based positions in the search field list (the fields without SEL and without the
    // active field) and in the operator list.
    int DefaultField = 2;
    int DefaultOperator = 3;
    // Upper case; empty: "ATIVO" when the statement mentions it anywhere.
    std::string nomeCampoAtivo;
    // Not consulted: the window always shows its search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    // Hides the "Ativos"/"Inativos" boxes; the rows are still filtered by the flag.
    bool EscondeCheckAtivoInativo = false;
};

class TF_PesquisaGlobal5Report : public ui::TForm {
    UI_CLASS(TF_PesquisaGlobal5Report, ui::TForm)
  public:
    static constexpr int kColunasExibidas = 9;

    explicit TF_PesquisaGlobal5Report(ui::TComponent* owner);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localiza;
    ui::TPanel* pnlPesquisa;
    ui::TComboBox* ComboBox1;
    ui::TComboBox* ComboBox2;
    ui::TEdit* Word_Search;
    ui::TRadioButton* RadioMaiuscula;
    ui::TRadioButton* RadioMinuscula;
    ui::TRadioButton* RadioIdentico;
    ui::TPanel* pnlAtivo;
    ui::TCheckBox* chkAtivos;
    ui::TCheckBox* chkInativos;
    ui::TPanel* pnlMultiplasSelecao;
    ui::TSpeedButton* btnSelecionarTodos;
    ui::TSpeedButton* btnDesmarcarTodos;
    ui::TSpeedButton* btnInverterSelecao;
    ui::TcxGrid* cxGrid1;
    ui::TcxGridDBTableView* cxGrid1DBTableView1;
    ui::TcxGridDBColumn* grdColunSelecionado;
    std::array<ui::TcxGridDBColumn*, kColunasExibidas> grdColunas;
    ui::TcxGridDBColumn* grdAtivo;
    ui::TcxStyleRepository* cxStyleRepository1;
    ui::TcxStyle* stlSelecionado;
    ui::TcxStyle* stlInativo;
    ui::TcxStyle* stlAtivo;
    // Enter, Esc and F3 anywhere; Enter in the search text searches instead.
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;
    ui::TMenuItem* Localizar1;
    ui::TPopupMenu* PopupMenu2;
    ui::TMenuItem* Pesquisar1;
    // Ticks stay in the cache: nothing ever applies them.
    std::unique_ptr<data::TQuery> Query;
    data::TDataSource DataSource1{"DataSource1"};

    // Shows the window modally on parametrosPesquisa. Confirmed: in multi-select mode the
    // field ResultField of every ticked row, or every field of the only row; otherwise every
    // field of the current row. Null when the user cancels or when anything fails (the
    // failure goes to the application's error handling first).
    std::unique_ptr<rtl::TStringList> Open();

    // The search of "&Localizar", F3, Enter in the search text and the situation boxes;
    // false when it ended the action (a message, a confirmation, two or more rows).
    bool Localiza();

  private:
    enum class Marcacao { Todos, Nenhum, Inverte };

    void Prepara();
    void LigaColunas(int campos);
    void AjustaLarguras(int colunasVisiveis);
    void ListaCampos();
    std::unique_ptr<rtl::TStringList> Escolhidos();
    void FormShow();
    void SituacaoClick();
    void Marca(Marcacao marcacao);
    void GradeDblClick();
    void ConteudoEstilo(int RecordIndex, ui::TcxStyle*& Style);
    CaixaPesquisa Caixa() const;
    bool EncerraPorLinhas();

    std::string sql_;
    std::string campoAtivo_;
    bool multipla_ = false;
    bool marcandoSituacao_ = false;
};

}  // namespace framework
