// The lookup of the report filters: it wraps the caller's SELECT and offers the word search
// of the single-match lookup, and can also let the user tick several rows (the statement's
// first field SEL, 1 ticked) and filter and colour the rows by an active flag (1 active,
// 0 inactive; a field after all displayed ones). The caller fills parametrosPesquisa before
// every Open: the window resets it whenever a use ends.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/pesquisa_global5_report_form.h"
#include "framework/pesquisa_sql.h"
#include "framework/pesquisa_style.h"
#include "framework/window_frame.h"
#include "rtl/string_list.h"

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

// The components are pesquisa_global5_report.form's; the query keeps its ticks in the cache,
// which nothing applies.
class TF_PesquisaGlobal5Report : public FramedWindow, public TF_PesquisaGlobal5ReportComponents {
    UI_CLASS(TF_PesquisaGlobal5Report, ui::TForm)
  public:
    static constexpr int kColunasExibidas = 9;

    explicit TF_PesquisaGlobal5Report(ui::TComponent* owner);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    std::array<ui::TcxGridDBColumn*, kColunasExibidas> grdColunas;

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

    void BuildComponents();
    void Prepara();
    void LigaColunas(int campos);
    void AjustaLarguras(int colunasVisiveis);
    void ListaCampos();
    std::unique_ptr<rtl::TStringList> Escolhidos();
    void Marca(Marcacao marcacao);
    CaixaPesquisa Caixa() const;
    bool EncerraPorLinhas();

    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void Pesquisar1Click(ui::TObject* Sender);
    void Word_SearchChange(ui::TObject* Sender);
    void SituacaoClick(ui::TObject* Sender);
    void btnSelecionarTodosClick(ui::TObject* Sender);
    void btnDesmarcarTodosClick(ui::TObject* Sender);
    void btnInverterSelecaoClick(ui::TObject* Sender);
    void cxGrid1DblClick(ui::TObject* Sender);
    void cxGrid1DBTableView1StylesGetContentStyle(ui::TObject* Sender, int RecordIndex,
                                                  ui::TcxGridColumn* Item, ui::TcxStyle*& Style);

    std::string sql_;
    std::string campoAtivo_;
    bool multipla_ = false;
    bool marcandoSituacao_ = false;
};

}  // namespace framework
