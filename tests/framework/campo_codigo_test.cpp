// A code field on a small form: a user code, looked up in the demo users, whose description
// is the user's name.
#include <gtest/gtest.h>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/fields.h"
#include "framework/campo_codigo.h"
#include "framework/campo_codigo_componente.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global5.h"
#include "rtl/exceptions.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/input.h"

namespace {

using framework::CampoCodigo;

// Checks that a code edit, its lookup button and its description label stay in step, first with a
// CampoCodigo built from a Config and then with the TCampoCodigo component set up through its
// setters. A one-column client dataset in insert state holds the code through the edit's data
// source, so the tests can compare the stored value with the label and the active control. The
// default lookup is a lambda that counts its calls in lookups_ and returns chosen_, where null
// stands for a cancelled lookup. Tests that need another set-up replace or reset campo_ before
// they act on the edit. Where a real lookup window opens, a timer queued before the click drives
// it from inside its modal loop.
class CampoCodigoTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        record_.FieldDefs().Add("USUARIO", data::TFieldType::ftString, 30);
        record_.CreateDataSet();
        // Append gives the edit a current record to write to; without it typed text would have no
        // row to reach.
        record_.Append();
        source_.SetDataSet(&record_);
        form_ = ui::CreateForm<ui::TForm>(nullptr);
        form_->SetBounds(0, 0, 400, 200);
        edit_ = new ui::TDBEdit(form_);
        edit_->SetParent(form_);
        edit_->SetDataSource(&source_);
        edit_->SetDataField("USUARIO");
        botao_ = new ui::TSpeedButton(form_);
        botao_->SetParent(form_);
        rotulo_ = new ui::TLabel(form_);
        rotulo_->SetParent(form_);
        other_ = new ui::TEdit(form_);
        other_->SetParent(form_);
        // Designated initialisers must follow the declaration order of Config's members, and a
        // member left out keeps its default.
        campo_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
            .edit = edit_,
            .botao = botao_,
            .rotulo = rotulo_,
            .pesquisa =
                [this] {
                    // The count tells a lookup that did not open from one that opened and returned
                    // null.
                    ++lookups_;
                    return chosen_;
                },
            .descricao = framework::DescricaoEm("ZEVRA.USUARIO", "NOME", "USUARIO"),
            .mensagemNaoEncontrado = "Usuário não cadastrado!"});
        form_->Show();
    }

    // The field object goes before the form, because it was given raw pointers to controls that
    // the form owns.
    void TearDown() override {
        campo_.reset();
        form_->Free();
        ModuleTest::TearDown();
    }

    // Moving on to other_ is what sets off the check of the typed code. When the code is refused,
    // the focus is back in edit_ by the time this returns.
    void Type(const std::string& text) {
        ui::FocusByUser(*edit_);
        ui::TypeText(*edit_, text);
        ui::FocusByUser(*other_);
    }

    // Reads the record and not the edit's text, so it shows what has reached the dataset.
    std::string Code() const { return record_.FieldByName("USUARIO").AsString(); }

    // The dataset and its source are fixture members, so they outlive the form that TearDown
    // frees.
    data::TClientDataSet record_{"CDS_Registro"};
    data::TDataSource source_{"DS_Registro"};
    ui::TForm* form_ = nullptr;
    ui::TDBEdit* edit_ = nullptr;
    ui::TSpeedButton* botao_ = nullptr;
    ui::TLabel* rotulo_ = nullptr;
    ui::TEdit* other_ = nullptr;
    std::unique_ptr<CampoCodigo> campo_;
    data::Variant chosen_ = data::Variant::Null();
    int lookups_ = 0;
};

// The lambda's answer takes the whole road: CARLA goes into the record, its name is read from
// ZEVRA.USUARIO into the label, and the focus ends in the edit although the button was clicked.
TEST_F(CampoCodigoTest, TheLookupWritesTheCodeAndTheDescription) {
    chosen_ = data::Variant(std::string("CARLA"));
    ui::ClickControl(*botao_);
    EXPECT_EQ(Code(), "CARLA");
    EXPECT_EQ(rotulo_->Caption(), "Carla Mendes");
    EXPECT_EQ(form_->ActiveControl(), edit_);
}

TEST_F(CampoCodigoTest, F3InTheEditOpensTheLookup) {
    chosen_ = data::Variant(std::string("ANA"));
    ui::FocusByUser(*edit_);
    ui::PressKey(*edit_, ui::VK_F3);
    EXPECT_EQ(lookups_, 1);
    EXPECT_EQ(rotulo_->Caption(), "Ana Ribeiro");
}

// chosen_ is still null here, so the lookup runs once and its answer must neither overwrite BRUNO
// nor blank the label.
TEST_F(CampoCodigoTest, ACancelledLookupChangesNothing) {
    Type("BRUNO");
    ui::ClickControl(*botao_);
    EXPECT_EQ(lookups_, 1);
    EXPECT_EQ(Code(), "BRUNO");
    EXPECT_EQ(rotulo_->Caption(), "Bruno Costa");
}

TEST_F(CampoCodigoTest, AnUnknownTypedCodeWarnsAndKeepsTheFocus) {
    // Expected before typing, because the message comes up during the change of focus inside Type.
    dialogs.Expect(ui::DialogKind::Error, "Usuário não cadastrado!");
    Type("NINGUEM");
    EXPECT_EQ(form_->ActiveControl(), edit_);
    EXPECT_EQ(rotulo_->Caption(), "");
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// An empty code is not an unknown one: the label is cleared, no dialog is scripted and the focus
// may move on to other_.
TEST_F(CampoCodigoTest, AnEmptyCodeClearsTheDescriptionWithoutAQuestion) {
    Type("DANIEL");
    EXPECT_EQ(rotulo_->Caption(), "Daniel Souza");
    ui::FocusByUser(*edit_);
    edit_->SelectAll();
    ui::PressKey(*edit_, ui::VK_DELETE);
    ui::FocusByUser(*other_);
    EXPECT_EQ(rotulo_->Caption(), "");
    EXPECT_EQ(form_->ActiveControl(), other_);
}

// F3 respects the state of the button, so disabling the button closes the keyboard road too.
TEST_F(CampoCodigoTest, ADisabledButtonOpensNothing) {
    botao_->SetEnabled(false);
    ui::FocusByUser(*edit_);
    ui::PressKey(*edit_, ui::VK_F3);
    EXPECT_EQ(lookups_, 0);
}

TEST_F(CampoCodigoTest, AFurtherRuleRefusesAKnownCode) {
    // EDUARDA is a registered user, so the not-found message does not apply and the refusal comes
    // from verificacao alone. Button and label are left out, which leaves a field that works on
    // its edit only.
    campo_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edit_,
        .pesquisa = [] { return data::Variant::Null(); },
        .descricao = framework::DescricaoEm("ZEVRA.USUARIO", "NOME", "USUARIO"),
        .mensagemNaoEncontrado = "Usuário não cadastrado!",
        .verificacao =
            [](const data::Variant& codigo) {
                if (data::VarToStr(codigo) == "EDUARDA") {
                    ui::MessageDlg("Usuário sem permissão!", ui::TMsgDlgType::mtWarning, ui::mbOK);
                    // The abort is what refuses the code; it raises a silent exception, so the
                    // warning above stays the one message shown.
                    rtl::Abort();
                }
            }});
    dialogs.Expect(ui::DialogKind::Warning, "Usuário sem permissão!");
    Type("EDUARDA");
    EXPECT_EQ(form_->ActiveControl(), edit_);
}

TEST_F(CampoCodigoTest, TheSharedLookupFindsTheCodeByItsDescription) {
    // Creates the window and fills the module's pointer, which the test dereferences below to
    // drive it.
    ui::Application().CreateForm(framework::Module().F_PesquisaGlobal5);
    campo_ = std::make_unique<CampoCodigo>(
        CampoCodigo::Config{.edit = edit_,
                            .botao = botao_,
                            .rotulo = rotulo_,
                            .pesquisa = framework::NaPesquisaGlobal5([] {
                                // The code is the first column, and it is the value that ends up
                                // in the field.
                                return std::string("SELECT USUARIO, NOME FROM ZEVRA.USUARIO");
                            }),
                            .descricao = framework::DescricaoEm("ZEVRA.USUARIO", "NOME", "USUARIO"),
                            .mensagemNaoEncontrado = "Usuário não cadastrado!"});
    framework::TF_PesquisaGlobal5& lookup = *framework::Module().F_PesquisaGlobal5;
    // Queued before the click, since the click returns only after the modal lookup has closed; the
    // timer fires once the lookup's event loop runs.
    QTimer::singleShot(0, [&lookup] {
        // The user types part of a name and presses Enter: one match confirms itself.
        lookup.Word_Search->SetText("mendes");
        ui::PressKey(*lookup.Word_Search, ui::VK_RETURN);
        // Without a result the search did not confirm itself. Cancelling lets the click return, so
        // the test fails on its checks instead of hanging.
        if (lookup.ModalResult() == ui::mrNone)
            lookup.SetModalResult(ui::mrCancel);
    });
    ui::ClickControl(*botao_);
    EXPECT_EQ(Code(), "CARLA");
    EXPECT_EQ(rotulo_->Caption(), "Carla Mendes");
}

// The same piece as a form declares it: a component whose description is a statement.
class CampoCodigoComponenteTest : public CampoCodigoTest {
  protected:
    // Drops the fixture's own field first, so that the component alone serves the edit. Loaded is
    // left to the caller, who can still add handlers and properties before it.
    framework::TCampoCodigo& Declara(const char* leitura) {
        campo_.reset();
        auto* campo = ui::NewComponent<framework::TCampoCodigo>(*form_, "campoUsuario");
        campo->SetEdit(edit_);
        campo->SetButton(botao_);
        campo->SetLabel(rotulo_);
        campo->SetDescriptionSQL(leitura);
        campo->SetNotFoundMessage("Usuário não cadastrado!");
        campo->OnDescribed = [this](ui::TObject*, const data::Variant& descricao) {
            // Keeps null apart from an empty text: an unknown code reports null, one that counts
            // as empty reports "".
            descritos_.push_back(data::VarIsNull(descricao) ? "<null>" : data::VarToStr(descricao));
        };
        return *campo;
    }
    std::vector<std::string> descritos_;
};

// The first column becomes the description; the second lets a handler check which row was read for
// :CODIGO.
constexpr const char* kNomeDoUsuario =
    "SELECT NOME, USUARIO FROM ZEVRA.USUARIO WHERE USUARIO = :CODIGO";

TEST_F(CampoCodigoComponenteTest, TheStatementDescribesTheCodeAndKeepsTheRowRead) {
    framework::TCampoCodigo& campo = Declara(kNomeDoUsuario);
    std::string lido;
    campo.OnRead = [&lido](ui::TObject*, data::TDataSet& linha) {
        lido = linha.FieldByName("USUARIO").AsString();
    };
    // Called by hand because no form is streamed in here; it comes after the handlers and settings
    // are in place.
    campo.Loaded();
    Type("BRUNO");
    EXPECT_EQ(rotulo_->Caption(), "Bruno Costa");
    EXPECT_EQ(lido, "BRUNO");
    ASSERT_NE(campo.Lido(), nullptr);
    EXPECT_EQ(campo.Lido()->FieldByName("NOME").AsString(), "Bruno Costa");

    dialogs.Expect(ui::DialogKind::Error, "Usuário não cadastrado!");
    Type("NINGUEM");
    EXPECT_EQ(form_->ActiveControl(), edit_);
    // The unknown code also drops the row kept from BRUNO, so a caller finds null and not the
    // previous user's data.
    EXPECT_EQ(campo.Lido(), nullptr);
    EXPECT_EQ(descritos_, (std::vector<std::string>{"Bruno Costa", "<null>"}));
}

TEST_F(CampoCodigoComponenteTest, AnUnknownCodeThatCountsAsEmptyAsksNothing) {
    framework::TCampoCodigo& campo = Declara(kNomeDoUsuario);
    // With this set, the same unknown code clears the label and lets the focus go on, and the
    // description reported is empty instead of null.
    campo.SetUnknownIsEmpty(true);
    campo.Loaded();
    Type("NINGUEM");
    EXPECT_EQ(rotulo_->Caption(), "");
    EXPECT_EQ(form_->ActiveControl(), other_);
    EXPECT_EQ(descritos_, (std::vector<std::string>{""}));
}

// A rule on the row read refuses the code as the field's own message does; the message may
// follow what was typed.
TEST_F(CampoCodigoComponenteTest, RulesAndMessagesAreTheWindowsHandlers) {
    framework::TCampoCodigo& campo = Declara(kNomeDoUsuario);
    campo.OnRead = [](ui::TObject*, data::TDataSet& linha) {
        if (linha.FieldByName("USUARIO").AsString() == "EDUARDA") {
            ui::MessageDlg("Usuário sem permissão!", ui::TMsgDlgType::mtWarning, ui::mbOK);
            rtl::Abort();
        }
    };
    campo.OnMessage = [this](ui::TObject*, std::string& mensagem) {
        // The typed code is already in the record when the message is asked for, so XYZ gives
        // "Usuário não cadastrado! (XYZ)".
        mensagem += " (" + Code() + ")";
    };
    campo.Loaded();
    dialogs.Expect(ui::DialogKind::Warning, "Usuário sem permissão!");
    Type("EDUARDA");
    EXPECT_EQ(form_->ActiveControl(), edit_);
    dialogs.Expect(ui::DialogKind::Error, "Usuário não cadastrado! (XYZ)");
    // The refusal left EDUARDA in the edit; selecting it makes XYZ replace it.
    edit_->SelectAll();
    ui::TypeText(*edit_, "XYZ");
    ui::FocusByUser(*other_);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// The module's word-search lookup runs the field's statement with the window's own binds.
TEST_F(CampoCodigoComponenteTest, TheWordSearchLookupTakesTheWindowsBinds) {
    ui::Application().CreateForm(framework::Module().F_PesquisaGlobal);
    framework::TCampoCodigo& campo = Declara(kNomeDoUsuario);
    campo.SetLookupWindow(framework::TJanelaPesquisa::pjGlobal);
    // Counted from 1: the lookup statement selects NOME first and USUARIO second, so 2 returns the
    // code.
    campo.SetResultField(2);
    campo.SetLookupSQL(
        "SELECT NOME, USUARIO FROM ZEVRA.USUARIO WHERE UPPER(NOME) LIKE :WordSearch "
        "AND USUARIO <> :EXCETO ORDER BY NOME");
    campo.OnLookupParams = [](ui::TObject*, data::TQuery& pesquisa) {
        // The window's own bind beside :WordSearch. With ANA left out, the list ordered by name
        // starts at Bruno Costa.
        pesquisa.ParamByName("EXCETO").SetAsString("ANA");
    };
    campo.Loaded();
    framework::TF_PesquisaGlobal& lookup = *framework::Module().F_PesquisaGlobal;
    QTimer::singleShot(0, [&lookup] {
        // Enter on the empty search word lists the rows, and Enter in the grid takes the first
        // one, BRUNO.
        ui::PressKey(*lookup.Word_Search, ui::VK_RETURN);
        ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
        if (lookup.ModalResult() == ui::mrNone)
            lookup.SetModalResult(ui::mrCancel);
    });
    ui::ClickControl(*botao_);
    EXPECT_EQ(Code(), "BRUNO");
    EXPECT_EQ(rotulo_->Caption(), "Bruno Costa");
}

// A missing statement is refused at loading and not at the first typed code.
TEST_F(CampoCodigoComponenteTest, AFieldWithoutItsDescriptionDoesNotLoad) {
    framework::TCampoCodigo& campo = Declara("");
    EXPECT_THROW(campo.Loaded(), rtl::Exception);
}

}  // namespace
