// Frames: a panel described by its own form file, listed in a window's form as any component.
// One window shows the frame twice: each copy owns parts of the same names and shows its own
// rows, and the window finds the copies, never their parts.
#include <gtest/gtest.h>

#include <memory>

#include <data/database.h>
#include <db/session.h>

#include "forms/frame_host.h"
#include "support/temp_dir.h"
#include "support/test_store.h"

namespace {

class FrameForm : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = db::Session::create(support::freshEmptyDatabase(dir_, "frames.db"));
        session_->execute(
            "CREATE TABLE ZEVRA.CLIENTE (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(30))");
        session_->execute("INSERT INTO ZEVRA.CLIENTE (ID, NOME) VALUES (1, 'Ana')");
        session_->execute("INSERT INTO ZEVRA.CLIENTE (ID, NOME) VALUES (2, 'Bruno')");
        database_ = std::make_unique<data::TDatabase>("Data_Base");
        database_->Attach(*session_);
        host = ui::CreateForm<ui_test::TFrameHost>(nullptr);
    }
    void TearDown() override { host->Free(); }

    support::TempDir dir_;
    std::unique_ptr<db::Session> session_;
    std::unique_ptr<data::TDatabase> database_;
    ui_test::TFrameHost* host = nullptr;
};

TEST_F(FrameForm, EachCopyOwnsItsPartsAndShowsItsOwnRow) {
    EXPECT_EQ(host->FindComponent("frameAna"), host->frameAna);
    EXPECT_EQ(host->FindComponent("Q_Cliente"), nullptr) << "the parts are the frame's own";
    EXPECT_EQ(host->frameAna->FindComponent("Q_Cliente"), host->frameAna->Q_Cliente);
    EXPECT_NE(host->frameAna->Q_Cliente, host->frameBruno->Q_Cliente);
    EXPECT_EQ(host->frameAna->edtNome->Parent(), host->frameAna);
    EXPECT_EQ(host->frameAna->Align(), ui::TAlign::alLeft);
    EXPECT_EQ(host->frameAna->Width(), 300);
    EXPECT_EQ(host->frameBruno->Align(), ui::TAlign::alClient);
    EXPECT_EQ(host->frameAna->lblNome->Caption(), "Nome");

    host->Show();
    host->frameAna->Mostra(1);
    host->frameBruno->Mostra(2);
    EXPECT_EQ(host->frameAna->edtNome->Text(), "Ana");
    EXPECT_EQ(host->frameBruno->edtNome->Text(), "Bruno");
}

}  // namespace
