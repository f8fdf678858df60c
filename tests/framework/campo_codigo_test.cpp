// A code field on a small form: a user code, looked up in the demo users, whose description
// is the user's name.
#include <gtest/gtest.h>
#include <QTimer>

#include <memory>
#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/fields.h"
#include "framework/campo_codigo.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global5.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/dialog_script.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/input.h"

namespace {

using framework::CampoCodigo;

class CampoCodigoTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        record_.FieldDefs().Add("USUARIO", data::TFieldType::ftString, 30);
        record_.CreateDataSet();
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
        campo_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
            .edit = edit_,
            .botao = botao_,
            .rotulo = rotulo_,
            .pesquisa =
                [this] {
                    ++lookups_;
                    return chosen_;
                },
            .descricao = framework::DescricaoEm("ZEVRA.USUARIO", "NOME", "USUARIO"),
            .mensagemNaoEncontrado = "Usuário não cadastrado!"});
        form_->Show();
    }

    void TearDown() override {
        campo_.reset();
        form_->Free();
        ModuleTest::TearDown();
    }

    void Type(const std::string& text) {
        ui::FocusByUser(*edit_);
        ui::TypeText(*edit_, text);
        ui::FocusByUser(*other_);
    }

    std::string Code() const { return record_.FieldByName("USUARIO").AsString(); }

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

TEST_F(CampoCodigoTest, ACancelledLookupChangesNothing) {
    Type("BRUNO");
    ui::ClickControl(*botao_);
    EXPECT_EQ(lookups_, 1);
    EXPECT_EQ(Code(), "BRUNO");
    EXPECT_EQ(rotulo_->Caption(), "Bruno Costa");
}

TEST_F(CampoCodigoTest, AnUnknownTypedCodeWarnsAndKeepsTheFocus) {
    dialogs.Expect(ui::DialogKind::Error, "Usuário não cadastrado!");
    Type("NINGUEM");
    EXPECT_EQ(form_->ActiveControl(), edit_);
    EXPECT_EQ(rotulo_->Caption(), "");
    EXPECT_EQ(dialogs.Pending(), 0u);
}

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

TEST_F(CampoCodigoTest, ADisabledButtonOpensNothing) {
    botao_->SetEnabled(false);
    ui::FocusByUser(*edit_);
    ui::PressKey(*edit_, ui::VK_F3);
    EXPECT_EQ(lookups_, 0);
}

TEST_F(CampoCodigoTest, AFurtherRuleRefusesAKnownCode) {
    campo_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edit_,
        .pesquisa = [] { return data::Variant::Null(); },
        .descricao = framework::DescricaoEm("ZEVRA.USUARIO", "NOME", "USUARIO"),
        .mensagemNaoEncontrado = "Usuário não cadastrado!",
        .verificacao =
            [](const data::Variant& codigo) {
                if (data::VarToStr(codigo) == "EDUARDA") {
                    ui::MessageDlg("Usuário sem permissão!", ui::TMsgDlgType::mtWarning, ui::mbOK);
                    rtl::Abort();
                }
            }});
    dialogs.Expect(ui::DialogKind::Warning, "Usuário sem permissão!");
    Type("EDUARDA");
    EXPECT_EQ(form_->ActiveControl(), edit_);
}

TEST_F(CampoCodigoTest, TheSharedLookupFindsTheCodeByItsDescription) {
    ui::Application().CreateForm(framework::Module().F_PesquisaGlobal5);
    campo_ = std::make_unique<CampoCodigo>(
        CampoCodigo::Config{.edit = edit_,
                            .botao = botao_,
                            .rotulo = rotulo_,
                            .pesquisa = framework::NaPesquisaGlobal5([] {
                                return std::string("SELECT USUARIO, NOME FROM ZEVRA.USUARIO");
                            }),
                            .descricao = framework::DescricaoEm("ZEVRA.USUARIO", "NOME", "USUARIO"),
                            .mensagemNaoEncontrado = "Usuário não cadastrado!"});
    framework::TF_PesquisaGlobal5& lookup = *framework::Module().F_PesquisaGlobal5;
    QTimer::singleShot(0, [&lookup] {
        // The user types part of a name and presses Enter: one match confirms itself.
        lookup.Word_Search->SetText("mendes");
        ui::PressKey(*lookup.Word_Search, ui::VK_RETURN);
        if (lookup.ModalResult() == ui::mrNone)
            lookup.SetModalResult(ui::mrCancel);
    });
    ui::ClickControl(*botao_);
    EXPECT_EQ(Code(), "CARLA");
    EXPECT_EQ(rotulo_->Caption(), "Carla Mendes");
}

}  // namespace
