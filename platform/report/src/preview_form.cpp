// The preview window's controls are made here in code, each placed on the tool bar from left
// to right; the viewer fills what the tool bar and the status line leave.
#include "report/preview_form.h"

#include <algorithm>
#include <functional>

#include "report/report_error.h"
#include "rtl/strings.h"

namespace report {

namespace {

constexpr ui::TShiftState kCtrl{false, true, false};

// The owner and the parent are separate arguments because they differ for tool bar controls: the
// form is the owner, while the panel is the parent they are placed in. The caller keeps the
// returned pointer for further set-up and does not delete it.
template <class T>
T* Make(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name) {
    T* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    return control;
}

// `left` is both input and output: the button is placed at it, then it moves on by the width and a
// gap of 2. The print button at 4 with width 70 leaves 76, and the constructor's extra 8 puts the
// next group at 84. Calls must therefore stay in the order the buttons appear.
ui::TSpeedButton* ToolButton(ui::TForm* form, ui::TPanel* bar, const std::string& name,
                             const std::string& caption, const std::string& hint, int& left,
                             int width, ui::TStandardGlyph glyph) {
    auto* button = Make<ui::TSpeedButton>(form, bar, name);
    button->Flat = true;
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetShowHint(true);
    button->SetBounds(left, 4, width, 24);
    button->SetGlyph(glyph);
    left += width + 2;
    return button;
}

// The menu item carries the shortcut as well as the menu entry, so one call gives both. The action
// takes no sender; the wrapper drops it and owns the moved callable for as long as the item keeps
// its handler.
void AddKey(ui::TPopupMenu* menu, const std::string& name, const std::string& caption,
            ui::TShortCut shortCut, std::function<void()> action) {
    auto* item = new ui::TMenuItem(menu);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->OnClick = [action = std::move(action)](ui::TObject*) { action(); };
    menu->Items().Add(item);
}

}  // namespace

// ApplyZoom matches the first three entries by position and reads the others as numbers. Keep
// those three in front, and let a new percentage start with its digits and lie within the viewer's
// limits of 5 to 800.
const std::vector<std::string>& TPreviewForm::ZoomChoices() {
    static const std::vector<std::string> choices = {"Largura da Página",
                                                     "Página Inteira",
                                                     "Tamanho Normal",
                                                     "10%",
                                                     "25%",
                                                     "50%",
                                                     "75%",
                                                     "100%",
                                                     "150%"};
    return choices;
}

// The controls are made first, then the shortcuts and handlers that refer to them, and the last
// step sets the buttons for a viewer without pages. PageChanged touches the page box, the viewer
// and five buttons, so it cannot run before all of them exist.
TPreviewForm::TPreviewForm(ui::TComponent* owner) : TForm(owner) {
    SetCaption("Visualização");
    Position = ui::TPosition::poScreenCenter;
    SetWindowState(ui::TWindowState::wsMaximized);
    SetBounds(0, 0, 900, 700);
    Printing.showDialog = true;

    ToolPanel = Make<ui::TPanel>(this, this, "ToolPanel");
    ToolPanel->SetHeight(32);
    ToolPanel->SetAlign(ui::TAlign::alTop);
    int left = 4;
    PrintButton = ToolButton(this, ToolPanel, "PrintButton", "&Imprime", "Imprimir o relatório",
                             left, 70, ui::TStandardGlyph::sgImprime);
    left += 8;
    FirstPageButton = ToolButton(this, ToolPanel, "FirstPageButton", "|<", "Primeira página", left,
                                 28, ui::TStandardGlyph::sgPrimeira);
    PriorPageButton = ToolButton(this, ToolPanel, "PriorPageButton", "<", "Página anterior", left,
                                 28, ui::TStandardGlyph::sgAnterior);
    NextPageButton = ToolButton(this, ToolPanel, "NextPageButton", ">", "Próxima página", left, 28,
                                ui::TStandardGlyph::sgProxima);
    LastPageButton = ToolButton(this, ToolPanel, "LastPageButton", ">|", "Última página", left, 28,
                                ui::TStandardGlyph::sgUltima);
    left += 8;
    PageLabel = Make<ui::TLabel>(this, ToolPanel, "PageLabel");
    PageLabel->SetCaption("Paginação");
    PageLabel->SetBounds(left, 9, 62, 16);
    left += 64;
    PageBox = Make<ui::TEdit>(this, ToolPanel, "PageBox");
    PageBox->SetHint("Ir para a página ...");
    PageBox->SetShowHint(true);
    PageBox->SetBounds(left, 5, 50, 22);
    left += 60;
    ZoomLabel = Make<ui::TLabel>(this, ToolPanel, "ZoomLabel");
    ZoomLabel->SetCaption("Zoom");
    ZoomLabel->SetBounds(left, 9, 36, 16);
    left += 38;
    ZoomBox = Make<ui::TComboBox>(this, ToolPanel, "ZoomBox");
    ZoomBox->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ZoomBox->SetItems(ZoomChoices());
    ZoomBox->SetBounds(left, 5, 140, 22);
    left += 150;
    CloseButton = ToolButton(this, ToolPanel, "CloseButton", "&Sair", "Fechar a janela", left, 60,
                             ui::TStandardGlyph::sgSair);

    StatusPanel = Make<ui::TPanel>(this, this, "StatusPanel");
    StatusPanel->SetHeight(22);
    StatusPanel->SetAlign(ui::TAlign::alBottom);
    StatusLabel = Make<ui::TLabel>(this, StatusPanel, "StatusLabel");
    StatusLabel->SetBounds(8, 3, 400, 16);

    Viewer = Make<TReportViewer>(this, this, "Viewer");
    Viewer->SetAlign(ui::TAlign::alClient);

    KeysMenu = new ui::TPopupMenu(this);
    KeysMenu->SetName("KeysMenu");
    AddKey(KeysMenu, "PrintItem", "Imprime", ui::ShortCut('P', kCtrl), [this] { PrintReport(); });
    AddKey(KeysMenu, "GoToPageItem", "Ir para página ...", ui::ShortCut('G', kCtrl),
           [this] { PageBox->SetFocus(); });
    AddKey(KeysMenu, "ZoomItem", "Zoom", ui::ShortCut('Z', kCtrl), [this] { ZoomBox->SetFocus(); });
    AddKey(KeysMenu, "CloseItem", "Sair", ui::ShortCut(ui::VK_ESCAPE), [this] { Close(); });
    SetPopupMenu(KeysMenu);

    PrintButton->OnClick = [this](ui::TObject*) { PrintReport(); };
    FirstPageButton->OnClick = [this](ui::TObject*) { Viewer->FirstPage(); };
    PriorPageButton->OnClick = [this](ui::TObject*) { Viewer->PriorPage(); };
    NextPageButton->OnClick = [this](ui::TObject*) { Viewer->NextPage(); };
    LastPageButton->OnClick = [this](ui::TObject*) { Viewer->LastPage(); };
    CloseButton->OnClick = [this](ui::TObject*) { Close(); };
    // The focus goes back to the page box because its key handler passes scroll keys on to the
    // viewer; left in the zoom list, the arrow keys would not scroll the page.
    ZoomBox->OnChange = [this](ui::TObject*) {
        ApplyZoom(ZoomBox->Text());
        PageBox->SetFocus();
    };
    // Characters below 0x20, such as backspace, pass so that editing still works; other typed
    // characters that are not digits are dropped by setting the key to 0.
    PageBox->OnKeyPress = [](ui::TObject*, ui::Char& key) {
        if (key >= 0x20 && (key < '0' || key > '9')) {
            key = 0;
        }
    };
    // Enter is handled before the viewer sees the key. The viewer then takes the paging and arrow
    // keys, so Home, End, Left and Right move the page and not the caret in the box. A key that
    // was used is set to 0 to stop further handling.
    PageBox->OnKeyDown = [this](ui::TObject*, ui::Word& key, ui::TShiftState shift) {
        if (key == ui::VK_RETURN) {
            GoToTypedPage();
            key = 0;
        } else if (Viewer->ScrollKey(key, shift)) {
            key = 0;
        }
    };
    PageBox->OnExit = [this](ui::TObject*) { GoToTypedPage(); };
    Viewer->OnPageChange = [this](ui::TObject*) { PageChanged(); };
    Viewer->OnStatusChange = [this](ui::TObject*) {
        StatusLabel->SetCaption(Viewer->StatusText());
    };
    // The fitted zoom is measured from the viewport, so it is chosen when the window shows.
    // ApplyZoom is called directly to bring the viewer in line with list entry 0, whether or not
    // setting the index raises OnChange.
    OnShow = [this](ui::TObject*) {
        ZoomBox->SetItemIndex(0);
        ApplyZoom(ZoomChoices().front());
    };
    PageChanged();
}

// Attaching comes first: it prepares the pages, so an error in the report is thrown before the
// modal window opens.
void TPreviewForm::Execute(Report& report) {
    Attach(report);
    ShowModal();
}

// The form is made without an owner, so this function must free it, both after a normal close and
// before passing on an exception.
void PreviewReport(Report& report) {
    auto* form = ui::CreateForm<TPreviewForm>(nullptr);
    try {
        form->Execute(report);
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
}

// The viewer keeps the address and not a copy, so the report has to outlive its use there.
void TPreviewForm::Attach(Report& report) {
    Viewer->SetReport(&report);
}

void TPreviewForm::ApplyZoom(const std::string& choice) {
    const auto& choices = ZoomChoices();
    if (choice == choices[0]) {
        Viewer->SetZoomMode(ZoomMode::PageWidth);
    } else if (choice == choices[1]) {
        Viewer->SetZoomMode(ZoomMode::WholePage);
    } else if (choice == choices[2]) {
        Viewer->SetZoomPercentage(100);
    } else if (std::find(choices.begin(), choices.end(), choice) != choices.end()) {
        // stoi stops at the percent sign, so "75%" gives 75. The search above has already refused
        // text that is not in the list.
        Viewer->SetZoomPercentage(std::stoi(choice));
    } else {
        throw EReportError("'" + choice + "' is not a zoom of the preview");
    }
}

// At most nine digits are converted, so the largest value, 999999999, still fits a 32-bit int and
// stoi cannot overflow. Empty or longer input leaves the page as it is.
void TPreviewForm::GoToTypedPage() {
    const std::string typed = rtl::Trim(PageBox->Text());
    if (!typed.empty() && typed.size() < 10) {
        Viewer->GotoPage(std::stoi(typed));
    }
    // GotoPage raises no event when the page stays the same, so the box is rewritten here. On the
    // last page of 12, a typed 99 is limited to 12 and the box must go back from 99 to 12.
    PageChanged();
}

// Page 1 of 3 disables the two backward buttons and enables the two forward ones. With no pages
// both numbers are 0, which disables all four and printing, while the box shows 1.
void TPreviewForm::PageChanged() {
    const int page = Viewer->PageNo();
    const int count = Viewer->PageCount();
    PageBox->SetText(std::to_string(std::max(page, 1)));
    FirstPageButton->SetEnabled(page > 1);
    PriorPageButton->SetEnabled(page > 1);
    NextPageButton->SetEnabled(page < count);
    LastPageButton->SetEnabled(page < count);
    PrintButton->SetEnabled(count > 0);
}

void TPreviewForm::PrintReport() {
    // Ctrl+P reaches this method without going through the button, so the button's disabled state
    // does not replace this check.
    if (Viewer->PageCount() > 0) {
        Viewer->Print(Printing);
    }
}

}  // namespace report
