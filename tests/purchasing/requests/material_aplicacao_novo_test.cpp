// The new direct-application material window on the request editor's road: the code the
// database proposes, the family and group typed and checked, "&Ok" writing the material,
// "&Cancela", Esc and a refused confirmation leaving nothing, and a missing field refused with
// what was typed kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "purchasing/requests/material_aplicacao_novo.h"
#include "quando_modal.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/input.h"

namespace {

using purchasing::TF_Material_Aplicacao_Novo;

// Drives the window in two ways and compares the material table before and after. Through create,
// the confirmation is answered, the window opens modally and a callback types and clicks in it;
// the call then returns the new code, or 0 when nothing was written. Tests of refusals show the
// window without a modal loop, so they can check it after each step and must free it themselves.
// In both, an expected dialog is queued before the action that raises it.
class MaterialAplicacaoNovoTest : public support::ModuleTest {
  protected:
    double nextCode() {
        return Session()
            .queryValue("SELECT MAX(CODIGO_MATERIAL) + 1 FROM ZEVRA_MAT.MATERIAL")
            .asReal();
    }
    double materials() {
        return Session().queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.MATERIAL").asReal();
    }
    // The editor's road, with the window driven by act once it shows.
    double create(std::function<void(TF_Material_Aplicacao_Novo&)> act) {
        dialogs.Expect(ui::DialogKind::Confirmation, "Deseja criar um novo material ?", ui::mrYes);
        // The callback has to be registered before the next call, which does not return until the
        // modal window closes.
        purchasing_test::QuandoModal<TF_Material_Aplicacao_Novo>(ui::Application(), std::move(act));
        return purchasing::CriaMaterialAplicacaoDireta(&ui::Application());
    }
    // Fills the required data as a user would. Each focus change leaves the previous edit, and
    // leaving is what runs its check, so the last move back to the name makes the group be checked
    // and its caption set.
    static void fill(TF_Material_Aplicacao_Novo& w, const std::string& name) {
        ui::TypeText(*w.DBEdit1, name);
        // The unit goes straight into the dataset field, with no control involved.
        w.Q_Material->FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("UN");
        ui::FocusByUser(*w.DBEdit2);
        ui::TypeText(*w.DBEdit2, "30");
        ui::FocusByUser(*w.DBEdit3);
        ui::TypeText(*w.DBEdit3, "1");
        ui::FocusByUser(*w.DBEdit1);
    }
};

TEST_F(MaterialAplicacaoNovoTest, OkWritesTheMaterialWithTheProposedCode) {
    // Read before the window writes its row, which would itself raise the maximum.
    const double expected = nextCode();
    std::string code, family, group;
    bool codeLocked = false, nameFocused = false;
    // The state is copied out inside the callback because closing the window clears the family
    // caption.
    const double made = create([&](TF_Material_Aplicacao_Novo& w) {
        code = w.DBEdit4->Text();
        codeLocked = !w.DBEdit4->Enabled();
        nameFocused = w.DBEdit1->Focused();
        fill(w, "ROLAMENTO 6204 2RS");
        family = w.Label_Familia->Caption();
        group = w.Label_Grupo->Caption();
        ui::ClickControl(*w.B_Sair);
    });
    // The cast drops the decimals: to_string on a double of 9003 would give "9003.000000".
    EXPECT_EQ(code, std::to_string(static_cast<int>(expected)));
    EXPECT_TRUE(codeLocked);
    EXPECT_TRUE(nameFocused);
    EXPECT_EQ(family, "Manutenção e limpeza");
    EXPECT_EQ(group, "Rolamentos e transmissão");
    EXPECT_EQ(made, expected);
    auto rows = Session().query(
        "SELECT NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, CODIGO_GRUPO, APLICACAO_DIRETA "
        "FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :1",
        {expected});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].text(), "ROLAMENTO 6204 2RS");
    EXPECT_EQ(rows[0][1].text(), "UN");
    EXPECT_EQ(rows[0][2].asInteger(), 30);
    EXPECT_EQ(rows[0][3].asInteger(), 1);
    EXPECT_EQ(rows[0][4].asInteger(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MaterialAplicacaoNovoTest, CancelEscAndNoLeaveNoMaterial) {
    const double before = materials();
    EXPECT_EQ(create([](TF_Material_Aplicacao_Novo& w) {
                  fill(w, "CANCELADO");
                  ui::ClickControl(*w.SpeedButton1);
              }),
              0);
    EXPECT_EQ(create([](TF_Material_Aplicacao_Novo& w) {
                  fill(w, "DESISTIDO");
                  ui::PressKey(*w.DBEdit1, ui::VK_ESCAPE);
              }),
              0);
    // Answering No opens no window, so the function is called directly, without the callback that
    // create registers.
    dialogs.Expect(ui::DialogKind::Confirmation, "Deseja criar um novo material ?", ui::mrNo);
    EXPECT_EQ(purchasing::CriaMaterialAplicacaoDireta(&ui::Application()), 0);
    EXPECT_EQ(materials(), before);
}

// Shown modelessly: the rules are the window's own (a modal loop offscreen reports a refused
// exit twice).
TEST_F(MaterialAplicacaoNovoTest, WrongOrMissingDataIsRefusedAndWhatWasTypedStays) {
    const double before = materials();
    auto* w = ui::CreateForm<TF_Material_Aplicacao_Novo>(nullptr);
    w->Show();
    ui::TypeText(*w->DBEdit1, "ESCOVA");
    ui::FocusByUser(*w->DBEdit2);
    ui::TypeText(*w->DBEdit2, "99");
    dialogs.Expect(ui::DialogKind::Error, "Família não cadastrada!");
    ui::FocusByUser(*w->DBEdit3);
    // The refused exit brings the focus back to the family edit, and the wrong 99 is still there
    // to correct.
    EXPECT_EQ(w->ActiveControl(), w->DBEdit2);
    EXPECT_EQ(w->DBEdit2->Text(), "99");

    // "&Ok" checks the edit being left first.
    dialogs.Expect(ui::DialogKind::Error, "Família não cadastrada!");
    ui::ClickControl(*w->B_Sair);
    // Selecting everything makes the 30 replace the 99 instead of being added to it.
    w->DBEdit2->SelectAll();
    ui::TypeText(*w->DBEdit2, "30");
    // With the family now valid, the missing unit is the next refusal. The group is still empty as
    // well, yet the unit is what is reported.
    dialogs.Expect(ui::DialogKind::Error, "Informe a unidade de medida!");
    ui::ClickControl(*w->B_Sair);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->DBEdit1->Text(), "ESCOVA");
    EXPECT_EQ(w->Label_Familia->Caption(), "Manutenção e limpeza");
    EXPECT_EQ(dialogs.Pending(), 0u);

    ui::ClickControl(*w->SpeedButton1);
    EXPECT_EQ(w->current_material, 0);
    EXPECT_EQ(w->Label_Familia->Caption(), "") << "closing clears the names";
    w->Free();
    EXPECT_EQ(materials(), before);
}

TEST_F(MaterialAplicacaoNovoTest, AUserWhoMayNotInsertCannotWriteIt) {
    Connect("BRUNO");
    const double before = materials();
    auto* w = ui::CreateForm<TF_Material_Aplicacao_Novo>(nullptr);
    w->Show();
    EXPECT_FALSE(w->B_Sair->Enabled());
    ui::TypeText(*w->DBEdit1, "ESCOVA");
    // Click is called directly although the button is disabled; the window must stay open and the
    // row count unchanged.
    w->B_Sair->Click();
    EXPECT_TRUE(w->Visible());
    w->Free();
    EXPECT_EQ(materials(), before);
}

TEST_F(MaterialAplicacaoNovoTest, TheUnboundDeleteAsksAndRemovesOnlyOnYes) {
    const double code = create([](TF_Material_Aplicacao_Novo& w) {
        fill(w, "PROVISORIO");
        ui::ClickControl(*w.B_Sair);
    });
    // Counted after the material was created, so a confirmed delete leaves exactly one fewer.
    const double before = materials();
    dialogs.Expect(ui::DialogKind::Confirmation, "Deseja excluir este registro ?", ui::mrNo);
    EXPECT_FALSE(purchasing::ExcluiMaterialAplicacaoDireta(code));
    EXPECT_EQ(materials(), before);
    dialogs.Expect(ui::DialogKind::Confirmation, "Deseja excluir este registro ?", ui::mrYes);
    EXPECT_TRUE(purchasing::ExcluiMaterialAplicacaoDireta(code));
    EXPECT_EQ(materials(), before - 1);
    // No dialog is queued here: for this user the function must return false before asking
    // anything.
    Connect("DANIEL");
    EXPECT_FALSE(purchasing::ExcluiMaterialAplicacaoDireta(101)) << "may not delete: not asked";
}

}  // namespace
