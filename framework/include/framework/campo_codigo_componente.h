// A code field declared in a form file: the edit and button it binds, the lookup and the
// description as statements of the family's drawer, the message as a text; the window's own
// rules are handlers, as any component's events. For example:
//     include framework/campo_codigo_componente.h
//     framework::TCampoCodigo campoMoeda - Edit=edtMoeda Button=btnMoeda
//         LookupWindow=pjGlobalXE LookupSQL=@PesquisaMoedas DescriptionSQL=@DescricaoMoeda
//         NotFoundMessage="ATENÇÃO! Moeda não localizada." OnDescribed=MoedaDescrita
// The field takes over the edit's OnExit and OnKeyDown and the button's OnClick once the form
// is loaded (CampoCodigo does the work).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/query.h"
#include "data/variant.h"
#include "framework/campo_codigo.h"
#include "ui/component.h"
#include "ui/db_edit.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/speed_button.h"

namespace framework {

// The shared lookup a code field opens, each with its own defaults for the searched column
// and the operator; pjPalavras is a word-search lookup of its own over a statement that holds
// :WORDSEARCH (PesquisaPorPalavras), pjGlobal the module's word-search lookup over such a
// statement (NaPesquisaGlobal).
enum class TJanelaPesquisa { pjGlobal5, pjGlobal2, pjGlobalXE, pjPalavras, pjGlobal };

class TCampoCodigo : public ui::TComponent {
    UI_CLASS(TCampoCodigo, ui::TComponent)
  public:
    explicit TCampoCodigo(ui::TComponent* owner);
    ~TCampoCodigo() override;

    void SetEdit(ui::TDBEdit* edit) { edit_ = edit; }
    void SetButton(ui::TSpeedButton* button) { button_ = button; }
    void SetLabel(ui::TLabel* label) { label_ = label; }
    // The lookup's statement (its first column is the code, by default) and where it opens.
    void SetLookupSQL(std::string sql) { lookupSql_ = std::move(sql); }
    void SetLookupWindow(TJanelaPesquisa window) { window_ = window; }
    void SetResultField(int field) { resultField_ = field; }
    void SetDefaultField(int field) { defaultField_ = field; }
    void SetDefaultOperator(int op) { defaultOperator_ = op; }
    // The description's statement: binds the code as :CODIGO (as the module binds values) and
    // reads the description first; no row is an unknown code.
    void SetDescriptionSQL(std::string sql) { descriptionSql_ = std::move(sql); }
    void SetNotFoundMessage(std::string message) { message_ = std::move(message); }
    void SetMessageType(ui::TMsgDlgType type) { messageType_ = type; }
    // A zero code counts as empty (the default).
    void SetZeroIsEmpty(bool zero) { zeroIsEmpty_ = zero; }
    // False: after the message the focus goes back, but leaving is not refused.
    void SetRefuseExit(bool refuse) { refuseExit_ = refuse; }
    // False (where leaving is not refused): after the message the focus moves on.
    void SetReturnFocus(bool back) { returnFocus_ = back; }
    // A found code whose description is empty (Null) counts as found, with an empty text.
    void SetEmptyDescriptionFound(bool found) { emptyFound_ = found; }
    // True: an unknown code shows no message and describes as an empty text.
    void SetUnknownIsEmpty(bool empty) { unknownIsEmpty_ = empty; }

    // The lookup's statement as it opens, for a window whose lookup follows the record.
    std::function<void(ui::TObject* Sender, std::string& sql)> OnLookupSQL;
    // Binds the word-search lookup's further parameters (pjPalavras, pjGlobal).
    std::function<void(ui::TObject* Sender, data::TQuery& query)> OnLookupParams;
    // A description that no statement gives (a code read with the record's context): Null for
    // an unknown code. Takes the place of DescriptionSQL.
    std::function<void(ui::TObject* Sender, const data::Variant& code, data::Variant& description)>
        OnDescribe;
    // The description's statement as it runs, for a reading that follows the record.
    std::function<void(ui::TObject* Sender, std::string& sql)> OnDescriptionSQL;
    // Binds the description statement's further parameters.
    std::function<void(ui::TObject* Sender, data::TQuery& query)> OnDescriptionParams;
    // The row the description statement read, before it counts: a rule that refuses the code
    // shows its message and raises rtl::EAbort.
    std::function<void(ui::TObject* Sender, data::TDataSet& read)> OnRead;
    // A rule on a typed code before it is looked up, in the manner of OnRead.
    std::function<void(ui::TObject* Sender, const data::Variant& code)> BeforeDescribe;
    // A rule on a known code, after it was read.
    std::function<void(ui::TObject* Sender, const data::Variant& code)> OnCheck;
    // The description after every check (Null when cleared or not found).
    std::function<void(ui::TObject* Sender, const data::Variant& description)> OnDescribed;
    // The not-found message as it is shown, for a message that follows the record.
    std::function<void(ui::TObject* Sender, std::string& message)> OnMessage;
    std::function<void(ui::TObject* Sender)> OnNotFound;
    std::function<void(ui::TObject* Sender)> OnEmpty;

    // Takes over the edit and the button; an edit and a description are required.
    void Loaded() override;

    void Pesquisar();
    void Verificar();
    void SetSuspenso(bool suspenso);
    // The row the last description read, while it is current; null when none was found.
    data::TDataSet* Lido() const { return lido_.get(); }

    ui::TDBEdit* Edit() const { return edit_; }
    // The description's statement, as OnDescriptionSQL adapts it.
    std::string DescriptionText();
    ui::TSpeedButton* Button() const { return button_; }

  protected:
    // Hooks of a family's own kind of code field (the materials parameters fill columns of
    // their row): the configuration the field is made of, and the description of a code.
    virtual CampoCodigo::Config Configuracao();
    virtual data::Variant Descreve(const data::Variant& code);
    CampoCodigo& Campo() const;

  private:
    ui::TDBEdit* edit_ = nullptr;
    ui::TSpeedButton* button_ = nullptr;
    ui::TLabel* label_ = nullptr;
    std::string lookupSql_;
    TJanelaPesquisa window_ = TJanelaPesquisa::pjGlobal5;
    int resultField_ = 1;
    std::optional<int> defaultField_;
    std::optional<int> defaultOperator_;
    std::string descriptionSql_;
    std::string message_;
    ui::TMsgDlgType messageType_ = ui::TMsgDlgType::mtError;
    bool zeroIsEmpty_ = true;
    bool refuseExit_ = true;
    bool returnFocus_ = true;
    bool emptyFound_ = false;
    bool unknownIsEmpty_ = false;
    std::unique_ptr<data::TQuery> lido_;
    std::unique_ptr<CampoCodigo> campo_;
};

}  // namespace framework
