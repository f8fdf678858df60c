// The remaining standard controls as windows use them: masks keep or drop their literals,
// numeric edits refuse letters, list boxes and list views report picks, memo lines change the
// text line by line, splitters resize their neighbour, tool bars place their buttons, status
// bars show panels, and a form's main menu becomes its menu bar above the client area.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>
#include <QTreeWidget>

#include <ui/form.h>
#include <ui/form_builder.h>
#include <ui/input.h>
#include <ui/list_box.h>
#include <ui/list_view.h>
#include <ui/mask_edit.h>
#include <ui/memo.h>
#include <ui/menus.h>
#include <ui/numeric_edit.h>
#include <ui/panel.h>
#include <ui/speed_button.h>
#include <ui/splitter.h>
#include <ui/status_bar.h>
#include <ui/tool_bar.h>

#include "qt/peer.h"

namespace {

using namespace ui;

// Puts controls on a 400 by 300 form, works them through typed keys, Qt signals or their own
// setters, and reads the result from the control or from the Qt widget behind it, reached through
// GetPeer. SetUp makes a new form for each test, Place adds a control with that form as both owner
// and parent, and TearDown frees the form. Tests that type or need a visible window show the form
// themselves.
class MoreControls : public ::testing::Test {
  protected:
    void SetUp() override {
        form = CreateForm<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override { form->Free(); }
    template <class T>
    T* Place() {
        auto* control = new T(form);
        control->SetParent(form);
        return control;
    }
    TForm* form = nullptr;
};

// The keys typed into an edit with this mask, and what Text() must then return.
struct MaskCase {
    const char* name;
    const char* mask;
    const char* typed;
    const char* text;
};

TEST_F(MoreControls, MaskEditKeepsOrDropsItsLiterals) {
    // A mask has three parts split by semicolons: the pattern, whether Text keeps the literals (1)
    // or drops them (0), and the character shown for a blank. So 18122026 reads back with its
    // slashes under 1, while 01310100 comes back without the dash under 0.
    const MaskCase cases[] = {
        {"date keeps slashes", "!99/99/0000;1;_", "18122026", "18/12/2026"},
        {"postal code drops the dash", "00000-000;0;_", "01310100", "01310100"},
        {"partly typed leaves blanks out", "00000-000;0;_", "0131", "0131"},
        {"no mask is a plain edit", "", "abc", "abc"},
    };
    form->Show();
    for (const MaskCase& c : cases) {
        // Each case gets a new edit, so no text or mask carries over from the one before.
        auto* edit = Place<TMaskEdit>();
        edit->SetEditMask(c.mask);
        edit->SetFocus();
        TypeText(*edit, c.typed);
        EXPECT_EQ(edit->Text(), c.text) << c.name;
    }
}

TEST_F(MoreControls, NumericEditTakesOnlyANumber) {
    auto* edit = Place<TNumericEdit>();
    form->Show();
    edit->SetFocus();
    // The letters a and x are dropped, and so is the second comma, because the number already has
    // its decimal separator: what remains is -12,50.
    TypeText(*edit, "-12a,5,0x");
    EXPECT_EQ(edit->Text(), "-12,50");
    EXPECT_DOUBLE_EQ(edit->Value(), -12.5);
    edit->SetValue(1234.5);
    // A value set by code is written with two decimals and no thousands separator.
    EXPECT_EQ(edit->Text(), "1234,50");
}

TEST_F(MoreControls, ListBoxAndListViewReportThePick) {
    auto* list = Place<TListBox>();
    list->SetItems({"Impresso", "E-Mail", "Web"});
    list->SetMultiSelect(true);
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    list->SetItemIndex(1);  // by code: no click
    EXPECT_EQ(clicks, 0);
    auto* widget = static_cast<QListWidget*>(list->GetPeer().Widget());
    // Emitting Qt's own signal stands in for the user's click, which must reach OnClick exactly
    // once.
    emit widget->itemClicked(widget->item(2));
    EXPECT_EQ(clicks, 1);
    list->SetSelected(0, true);
    EXPECT_TRUE(list->Selected(0));
    // The three items have indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(list->Selected(3), rtl::Exception);

    auto* view = Place<TListView>();
    view->SetColumns({{"Arquivo", 120}, {"Tamanho", 60, TAlignment::taRightJustify}});
    TListItem& item = view->Add();
    item.Caption = "pedido.pdf";
    item.SubItems = {"12 KB"};
    // Caption and SubItems are filled in after Add, so the view is refreshed before the Qt tree is
    // read. Column 0 holds the caption and column 1 the first subitem.
    view->Refresh();
    auto* tree = static_cast<QTreeWidget*>(view->GetPeer().Widget());
    EXPECT_EQ(tree->topLevelItem(0)->text(1), "12 KB");
    EXPECT_EQ(view->Selected(), nullptr);
    view->SetItemIndex(0);
    EXPECT_EQ(view->Selected(), &view->Items(0));
}

TEST_F(MoreControls, MemoLinesChangeTheText) {
    auto* memo = Place<TMemo>();
    memo->Lines().Add("Linha 1");
    memo->Lines().Add("Linha 2");
    // Index 1 puts the new line before the present second one.
    memo->Lines().Insert(1, "Meio");
    EXPECT_EQ(memo->Text(), "Linha 1\r\nMeio\r\nLinha 2");
    EXPECT_EQ(memo->Lines().Count(), 3);
    memo->Lines().Delete(0);
    EXPECT_EQ(memo->Lines()[0], "Meio");
    // The two texts differ: the memo's Text joins lines with \r\n and has no ending break, while
    // Lines().Text() ends each line with \n.
    EXPECT_EQ(memo->Lines().Text(), "Meio\nLinha 2\n");
    memo->Lines().Clear();
    EXPECT_EQ(memo->Lines().Count(), 0);
}

TEST_F(MoreControls, SplitterResizesItsNeighbourWithinMinSize) {
    auto* left = Place<TPanel>();
    left->SetAlign(TAlign::alLeft);
    left->SetWidth(100);
    auto* splitter = Place<TSplitter>();
    splitter->SetLeft(200);  // right of the panel, although placed in the child order first
    auto* rest = Place<TPanel>();
    rest->SetAlign(TAlign::alClient);
    ASSERT_EQ(splitter->ResizedControl(), left);
    int moved = 0;
    splitter->OnMoved = [&](TObject*) { ++moved; };
    // The panel goes from 100 to 140 and the splitter follows to 140; the client panel starts at
    // 143, after the splitter's 3 pixels.
    splitter->MoveBy(40);
    splitter->Moved();
    EXPECT_EQ(left->Width(), 140);
    EXPECT_EQ(splitter->Left(), 140);
    EXPECT_EQ(rest->Left(), 143);
    // 140 less 500 would be negative, so the width stops at MinSize.
    splitter->MoveBy(-500);
    EXPECT_EQ(left->Width(), splitter->MinSize);
    // MoveBy ran twice but Moved once, so only Moved fires OnMoved.
    EXPECT_EQ(moved, 1);
}

// A form's line "alBottom:4" gives the splitter its height, though it starts aligned left.
TEST_F(MoreControls, SplitterAlignedByAFormLineKeepsItsSize) {
    auto* rest = Place<TPanel>();
    rest->SetAlign(TAlign::alClient);
    auto* bottom = Place<TPanel>();
    // Here form:: is a scope, not the fixture's member: C++ ignores variables when it looks up a
    // name before ::.
    form::Align(bottom, TAlign::alBottom, 120);
    auto* splitter = Place<TSplitter>();
    form::Align(splitter, TAlign::alBottom, 4);
    EXPECT_EQ(splitter->Height(), 4);
    // The bottom panel was aligned first, so the splitter lands directly above it and resizes it,
    // not the client panel.
    EXPECT_EQ(splitter->ResizedControl(), bottom);
    EXPECT_EQ(splitter->Top() + 4, bottom->Top());
}

TEST_F(MoreControls, ToolBarPlacesItsButtonsInOrder) {
    auto* bar = Place<TToolBar>();
    bar->SetAlign(TAlign::alTop);
    auto* first = new TSpeedButton(form);
    // This position is not kept: the bar places buttons in the order they join it, so the first
    // goes to 0 and the second one ButtonWidth further.
    first->SetLeft(80);
    first->SetParent(bar);
    auto* second = new TSpeedButton(form);
    second->SetParent(bar);
    EXPECT_EQ(first->Left(), 0);
    EXPECT_EQ(second->Left(), bar->ButtonWidth);
    EXPECT_EQ(second->Height(), bar->ButtonHeight);
}

TEST_F(MoreControls, StatusBarShowsPanelsOrOneText) {
    auto* bar = Place<TStatusBar>();
    bar->SetPanels({{"Usuário: ANA", 120}, {""}});
    bar->SetPanelText(1, "Empresa 1");
    EXPECT_EQ(bar->Panels()[1].Text, "Empresa 1");
    EXPECT_EQ(bar->Top() + bar->Height(), 300);  // at the bottom
    bar->SetSimplePanel(true);
    bar->SetSimpleText("Gravando...");
    // In simple mode a single label is left in the widget, in place of the two panels.
    EXPECT_EQ(bar->GetPeer().Widget()->findChildren<QLabel*>().size(), 1);
    EXPECT_THROW(bar->SetPanelText(5, "x"), rtl::Exception);
}

TEST_F(MoreControls, NestedAlignedControlsFollowTheFormsWidth) {
    auto* top = Place<TPanel>();
    top->SetAlign(TAlign::alTop);
    auto* line = new TPanel(form);
    line->SetParent(top);
    line->SetAlign(TAlign::alBottom);
    line->SetHeight(2);
    int resizes = 0;
    line->OnResize = [&](TObject*) { ++resizes; };
    form->SetBounds(0, 0, 900, 300);
    form->Show();
    // The width is compared with the client area, where children are aligned, rather than with the
    // 900 given to the window.
    EXPECT_EQ(top->Width(), form->GetPeer().ClientArea()->width());
    EXPECT_EQ(line->Width(), top->Width());
    EXPECT_GT(resizes, 0);
}

// A shown window resized from code lays out its aligned children as a user's resize does.
TEST_F(MoreControls, ASizeSetByCodeOnAShownWindowRealignsItsChildren) {
    auto* client = Place<TPanel>();
    client->SetAlign(TAlign::alClient);
    form->SetBounds(0, 0, 600, 300);
    form->Show();
    form->SetBounds(0, 0, 900, 500);
    EXPECT_EQ(client->Width(), form->GetPeer().ClientArea()->width());
    EXPECT_EQ(client->Height(), form->GetPeer().ClientArea()->height());
    // Without this check, a panel and a client area both left at the old size would agree with
    // each other and pass.
    EXPECT_GT(client->Width(), 600);
}

// Every standard button has its picture (the icon theme comes with scripts/setup), above the
// caption on a tool bar's tall button, alone on a narrow one.
TEST_F(MoreControls, StandardButtonsCarryTheirPictures) {
    using G = TStandardGlyph;
    for (G glyph : {G::sgNovo, G::sgAltera, G::sgExclui, G::sgFiltro, G::sgLocaliza, G::sgImprime,
                    G::sgVisualiza, G::sgDetalhe, G::sgSair, G::sgOK, G::sgCancela, G::sgGrava,
                    G::sgPrimeira, G::sgAnterior, G::sgProxima, G::sgUltima, G::sgErro})
        EXPECT_FALSE(StandardGlyphPicture(glyph).empty()) << static_cast<int>(glyph);
    EXPECT_TRUE(StandardGlyphPicture(G::sgNone).empty());

    auto* novo = Place<TSpeedButton>();
    novo->SetCaption("&Novo");
    // Both buttons have a caption, so the size decides: 70 by 38 has room for picture and text, 28
    // by 24 for the picture alone.
    novo->SetBounds(0, 0, 70, 38);
    novo->SetGlyph(G::sgNovo);
    auto* tool = static_cast<QToolButton*>(novo->GetPeer().Widget());
    EXPECT_FALSE(tool->icon().isNull());
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    auto* proxima = Place<TSpeedButton>();
    proxima->SetCaption(">");
    proxima->SetBounds(0, 0, 28, 24);
    proxima->SetGlyph(G::sgProxima);
    EXPECT_EQ(static_cast<QToolButton*>(proxima->GetPeer().Widget())->toolButtonStyle(),
              Qt::ToolButtonIconOnly);
}

// A window's own picture goes beside the caption, travels to a run-time copy and gives way to
// a standard one.
TEST_F(MoreControls, AButtonsOwnPictureIsShownAndCopied) {
    const std::vector<std::uint8_t> figura = StandardGlyphPicture(TStandardGlyph::sgOK);
    auto* enviar = Place<TSpeedButton>();
    enviar->SetCaption("Enviar Proposta");
    enviar->SetBounds(0, 0, 190, 26);
    // A standard picture is set first so that the test can see the window's own one replace it:
    // Glyph() must fall back to sgNone.
    enviar->SetGlyph(TStandardGlyph::sgImprime);
    enviar->SetGlyphPicture(figura);
    auto* tool = static_cast<QToolButton*>(enviar->GetPeer().Widget());
    EXPECT_FALSE(tool->icon().isNull());
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(enviar->Glyph(), TStandardGlyph::sgNone);

    auto* copia = Place<TSpeedButton>();
    copia->Assign(*enviar);
    EXPECT_EQ(copia->GlyphPicture(), figura);
    EXPECT_FALSE(static_cast<QToolButton*>(copia->GetPeer().Widget())->icon().isNull());

    // The same rule the other way round: choosing a standard picture empties the button's own.
    copia->SetGlyph(TStandardGlyph::sgSair);
    EXPECT_TRUE(copia->GlyphPicture().empty());
}

TEST_F(MoreControls, MainMenuIsDrawnAsTheMenuBarAboveTheClientArea) {
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&Arquivo");
    menu->Items().Add(file);
    auto* quit = new TMenuItem(form);
    quit->SetCaption("&Sair");
    file->Add(quit);
    int quits = 0;
    quit->OnClick = [&](TObject*) { ++quits; };
    auto* top = Place<TPanel>();
    top->SetAlign(TAlign::alTop);
    form->SetMenu(menu);
    form->Show();
    auto* bar = form->GetPeer().Widget()->findChild<QMenuBar*>();
    // These are ASSERTs because the lines below use the bar and its first action, which would
    // crash if either were absent.
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&Arquivo");
    // Triggering the Qt action of the submenu's first entry must run the OnClick of the matching
    // menu item.
    bar->actions()[0]->menu()->actions()[0]->trigger();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(top->Top(), 0);  // client coordinates start under the bar
    EXPECT_GE(form->GetPeer().ClientArea()->y(), bar->height());
    form->SetMenu(nullptr);
    // The bar is read again after the menu is removed, so this relies on it being hidden, not
    // deleted.
    EXPECT_FALSE(bar->isVisible());
}

}  // namespace
