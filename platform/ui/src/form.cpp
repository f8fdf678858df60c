// A form is a top-level Qt widget. The modal loop follows the class library's: run events
// until ModalResult is set, then ask OnCloseQuery and OnClose; a close action of caNone clears
// ModalResult and the loop goes on. Release frees the form only after the modal loop it runs
// has ended.
#include "ui/form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include <rtl/exceptions.h>

#include "handler_scope.h"
#include "qt/cell_editor.h"
#include "qt/guarded.h"
#include "qt/menu_builder.h"
#include "qt/peer.h"
#include "ui/field_data_link.h"
#include "ui/menus.h"
#include "ui/screen.h"

namespace ui {

namespace {

// The window's close button and activation reach the form's own protocol. The controls sit
// in a client area under the menu bar (when the form has a main menu).
class FormPeer : public Peer {
  public:
    FormPeer()
        : Peer(new QWidget(nullptr, Qt::Window)),
          bar_(new QMenuBar(Widget())),
          client_(new QWidget(Widget())) {
        bar_->hide();
    }
    void SetText(const std::string& text) override { Widget()->setWindowTitle(ToQString(text)); }
    QWidget* ClientArea() const override { return client_; }
    void SetGeometry(int left, int top, int width, int height) override {
        Peer::SetGeometry(left, top, width, height);
        LayOut(width, height);
    }
    void ShowMenu(const TMainMenu* menu) {
        if (menu != nullptr) {
            BuildMenuBar(*bar_, const_cast<TMainMenu*>(menu)->Items());
        }
        bar_->setVisible(menu != nullptr);
        LayOut(Widget()->width(), Widget()->height());
    }

  protected:
    // Ignoring the close event and returning true keeps Qt from hiding the window itself;
    // form->Close() decides through its own queries whether it goes.
    bool Filter(QObject* watched, QEvent* event) override {
        auto* form = static_cast<TCustomForm*>(Control());
        if (watched == Widget()) {
            switch (event->type()) {
                case QEvent::Resize:
                    LayOut(Widget()->width(), Widget()->height());
                    break;
                case QEvent::Close:
                    event->ignore();
                    form->Close();
                    return true;
                case QEvent::WindowActivate:
                    if (form->Visible()) {
                        form->Activate();
                    }
                    break;
                case QEvent::WindowDeactivate:
                    form->Deactivate();
                    break;
                default:
                    break;
            }
        }
        return Peer::Filter(watched, event);
    }

  private:
    // isVisibleTo answers for the bar even while the window is still hidden. With a 640x480 window
    // and a bar 22 high, the client area is 640x458 at y = 22; its height never goes below 0.
    void LayOut(int width, int height) {
        const int barHeight = bar_->isVisibleTo(Widget()) ? bar_->sizeHint().height() : 0;
        bar_->setGeometry(0, 0, width, barHeight);
        client_->setGeometry(0, barHeight, width, std::max(height - barHeight, 0));
    }

    QMenuBar* bar_;
    QWidget* client_;
};

// A control counts as inside itself: when focus moves from a child to its own container, that
// container is neither left nor entered again.
bool IsInside(const TControl* control, const TControl* container) {
    for (const TControl* c = control; c != nullptr; c = c->Parent()) {
        if (c == container) {
            return true;
        }
    }
    return false;
}

}  // namespace

class TCustomForm::ModalLoop {
  public:
    void Exec() { loop_.exec(); }
    void Quit() { loop_.quit(); }

  private:
    QEventLoop loop_;
};

TCustomForm::TCustomForm(TComponent* owner)
    : TScrollingWinControl(owner, std::make_unique<FormPeer>()),
      alive_(std::make_shared<bool>(true)) {
    TControl::SetVisible(false);
    SetTabStop(false);
    SetBounds(0, 0, 640, 480);
    // The toolkit's one font, which every control of the window takes from it unless the
    // window or the control sets another.
    SetFont(Font());
}

// The alive_ flag is cleared first, so a timer queued by Release finds the form gone.
// DestroyControls runs while members such as activeControl_ still exist.
TCustomForm::~TCustomForm() {
    *alive_ = false;
    if (Screen().ActiveForm() == this) {
        Screen().SetActiveForm(nullptr);
    }
    DestroyControls();
}

void TCustomForm::AfterConstruction() {
    if (OnCreate) {
        RunHandler(this, [&] { OnCreate(this); });
    }
}

void TCustomForm::BeforeDestruction() {
    if (OnDestroy) {
        RunHandler(this, [&] { OnDestroy(this); });
    }
}

// The flag drops before OnHide runs, so hiding the form again from that handler returns at the
// Visible() check instead of recursing.
void TCustomForm::SetVisible(bool visible) {
    if (visible) {
        Show();
        return;
    }
    if (!Visible()) {
        return;
    }
    TControl::SetVisible(false);
    DoHide();
    GetPeer().Widget()->hide();
    Deactivate();
}

// OnShow runs before the window appears, so a size, Position or window state set there takes
// effect in this call, and hiding the form there cancels the rest.
void TCustomForm::Show() {
    QWidget* window = GetPeer().Widget();
    if (Visible()) {
        window->raise();
        window->activateWindow();
        Activate();
        return;
    }
    TControl::SetVisible(true);
    DoShow();
    if (!Visible()) {
        return;
    }
    if (Position == TPosition::poScreenCenter || Position == TPosition::poDesktopCenter ||
        Position == TPosition::poMainFormCenter || Position == TPosition::poOwnerFormCenter) {
        // In a 1920x1040 area at (0, 0), a 640x480 form lands at left (1920 - 640) / 2 = 640 and
        // top (1040 - 480) / 2 = 280.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            SetBounds(area.x() + (area.width() - Width()) / 2,
                      area.y() + (area.height() - Height()) / 2, Width(), Height());
        }
    }
    if (windowState_ == TWindowState::wsMaximized) {
        window->showMaximized();
    } else if (windowState_ == TWindowState::wsMinimized) {
        window->showMinimized();
    } else {
        window->show();
    }
    Realign();
    Activate();
    TWinControl* first = activeControl_;
    if (first == nullptr) {
        first = FindNextControl(nullptr, true, true);
    }
    if (first != nullptr && first->CanFocus()) {
        // SetFocusedControl skips the enter steps for a control that is already active, so
        // activeControl_ is emptied to make DoEnter run.
        activeControl_ = nullptr;
        SetFocusedControl(first);
    }
}

void TCustomForm::DoShow() {
    if (OnShow) {
        RunHandler(this, [&] { OnShow(this); });
    }
}

void TCustomForm::DoHide() {
    if (OnHide) {
        RunHandler(this, [&] { OnHide(this); });
    }
}

// Show and Qt's activation event both come here; setting active_ before the handler keeps
// OnActivate to one run per activation.
void TCustomForm::Activate() {
    if (active_) {
        return;
    }
    active_ = true;
    Screen().SetActiveForm(this);
    if (OnActivate) {
        RunHandler(this, [&] { OnActivate(this); });
    }
}

void TCustomForm::Deactivate() {
    if (!active_) {
        return;
    }
    active_ = false;
    if (OnDeactivate) {
        RunHandler(this, [&] { OnDeactivate(this); });
    }
}

// modalLoop_ points to a local object and is also the loop condition. CloseModal clears it on
// closing, the catch block when Show fails.
TModalResult TCustomForm::ShowModal() {
    if (Visible() || Modal()) {
        throw rtl::Exception("Cannot make a visible window modal");
    }
    QWidget* window = GetPeer().Widget();
    window->setWindowModality(Qt::ApplicationModal);
    modalResult_ = mrNone;
    ModalLoop loop;
    modalLoop_ = &loop;
    try {
        Show();
    } catch (...) {
        modalLoop_ = nullptr;
        Hide();
        window->setWindowModality(Qt::NonModal);
        throw;
    }
    // Handler depth restarts at 0 for the nested loop, so an exception in a handler run from it
    // goes to Application().HandleException instead of unwinding into the caller of ShowModal.
    EventLoopScope scope;
    while (modalLoop_ != nullptr) {
        // OnShow may already have set a result. Quitting a loop that has not started does nothing,
        // so Exec has to be skipped then.
        if (modalResult_ == mrNone) {
            loop.Exec();
        }
        if (modalResult_ != mrNone) {
            CloseModal();
        }
    }
    window->setWindowModality(Qt::NonModal);
    // The timer of a Release made while modal returns without freeing, so it is queued again.
    // Deletion comes later, which leaves modalResult_ readable below.
    if (releasePending_) {
        Release();
    }
    return modalResult_;
}

// Any action but caNone ends the loop, so caMinimize hides the form here. After a refusal the
// result must return to mrNone, or ShowModal would ask again without running events.
void TCustomForm::CloseModal() {
    TCloseAction action = TCloseAction::caHide;
    if (!CloseQuery()) {
        action = TCloseAction::caNone;
    } else {
        DoClose(action);
    }
    if (action == TCloseAction::caNone) {
        modalResult_ = mrNone;
        return;
    }
    modalLoop_ = nullptr;
    Hide();
    if (action == TCloseAction::caFree) {
        Release();
    }
}

// Only records the result and tells the loop to quit; the close queries run in CloseModal after
// Exec has returned.
void TCustomForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (modalLoop_ != nullptr && result != mrNone) {
        modalLoop_->Quit();
    }
}

// Whatever way the window closes (a button, Esc, the title bar's close button), what was typed
// into the focused control reaches its field first, so the question whether to save sees it:
// a data edit writes its text, a grid cell's open editor hands its text to the grid. A value
// the field refuses keeps the window open with the typing.
bool TCustomForm::WritePendingValue() {
    // RunHandler returns false once it has reported an exception, which stops the close. Inside
    // another handler the exception passes through instead and ends the close that way.
    return RunHandler(this, [&] {
        if (auto* aware = dynamic_cast<DataAware*>(activeControl_)) {
            aware->DataLink().UpdateRecord();
        }
        CommitCellEditor(QApplication::focusWidget(), GetPeer().Widget());
    });
}

bool TCustomForm::CloseQuery() {
    if (!WritePendingValue()) {
        return false;
    }
    bool canClose = true;
    if (OnCloseQuery && !RunHandler(this, [&] { OnCloseQuery(this, canClose); })) {
        return false;
    }
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose && !RunHandler(this, [&] { OnClose(this, action); })) {
        action = TCloseAction::caNone;
    }
}

// A modal form only gets mrCancel here: CloseModal asks OnCloseQuery and OnClose later, so they
// are not run twice.
void TCustomForm::Close() {
    if (Modal()) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) {
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    DoClose(action);
    switch (action) {
        case TCloseAction::caNone:
            break;
        case TCloseAction::caHide:
            Hide();
            break;
        case TCloseAction::caMinimize:
            SetWindowState(TWindowState::wsMinimized);
            break;
        case TCloseAction::caFree:
            Hide();
            Release();
            break;
    }
}

// The zero timer lets a handler of the form release it and return to the event loop first. If two
// releases are queued, the second finds the alive_ flag false or gone and does not touch the form.
void TCustomForm::Release() {
    releasePending_ = true;
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, Guarded(nullptr, [this, alive] {
                           if (alive.expired() || !*alive.lock() || Modal()) {
                               return;
                           }
                           Free();
                       }));
}

// While the form is hidden the control is only remembered, without a CanFocus check; Show makes
// that check before focusing it.
void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control != nullptr && !IsInside(control, this)) {
        throw rtl::Exception("Invalid active control for " + Name());
    }
    if (!Visible()) {
        activeControl_ = control;
        return;
    }
    if (control != nullptr && !control->CanFocus()) {
        throw rtl::Exception("Cannot focus a disabled or invisible window");
    }
    SetFocusedControl(control);
}

void TCustomForm::FocusWidgetOf(TWinControl* control) {
    QWidget* widget = control != nullptr ? control->GetPeer().Input() : GetPeer().Widget();
    if (!widget->hasFocus()) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

// Leaves the old control, moves the focus, then enters the new one. A request made meanwhile, say
// from an exit handler, is refused unless it names the active control.
bool TCustomForm::SetFocusedControl(TWinControl* control) {
    if (control == this) {
        control = nullptr;
    }
    if (control == activeControl_) {
        if (Visible()) {
            FocusWidgetOf(control);
        }
        return true;
    }
    if (changingFocus_) {
        return false;
    }
    changingFocus_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{changingFocus_};

    TWinControl* old = activeControl_;
    const auto restore = [&] {
        if (Visible() && old != nullptr && old->CanFocus()) {
            FocusWidgetOf(old);
        }
    };
    // Exits run outwards up to the first container that also holds the new control; enters run
    // inwards. From Edit1 in Panel1 to Edit2 in Panel2 the order is Edit1, Panel1, then Panel2,
    // Edit2.
    for (TWinControl* c = old; c != nullptr && c != this && !IsInside(control, c);
         c = c->Parent()) {
        bool accepted = false;
        try {
            accepted = c->DoExit();
        } catch (...) {
            restore();
            throw;
        }
        if (!accepted) {
            restore();
            return false;
        }
    }
    activeControl_ = control;
    if (Visible()) {
        FocusWidgetOf(control);
    }
    std::vector<TWinControl*> entered;
    for (TWinControl* c = control; c != nullptr && c != this && !IsInside(old, c);
         c = c->Parent()) {
        entered.push_back(c);
    }
    std::reverse(entered.begin(), entered.end());
    for (TWinControl* c : entered) {
        c->DoEnter();
    }
    return true;
}

// Brings the form in step with focus that has already moved; if the old control refuses to exit,
// SetFocusedControl puts the focus back on it.
void TCustomForm::FocusArrived(TWinControl* control) {
    if (changingFocus_ || !Visible()) {
        return;
    }
    SetFocusedControl(control);
}

// Keeps activeControl_ from dangling; no exit step runs for the control that goes.
void TCustomForm::ControlRemoved(TControl* control) {
    if (control == activeControl_) {
        activeControl_ = nullptr;
    }
}

// Walks the tab order in a circle until it meets current again. A current that is not in the list
// starts the walk at the last entry: with A, B, C the first step gives (2 + 1) % 3 = 0, so A, or C
// when going backward.
TWinControl* TCustomForm::FindNextControl(TWinControl* current, bool goForward,
                                          bool checkTabStop) const {
    std::vector<TWinControl*> list = GetTabOrderList();
    if (list.empty()) {
        return nullptr;
    }
    if (!goForward) {
        std::reverse(list.begin(), list.end());
    }
    const auto start = std::find(list.begin(), list.end(), current);
    const std::size_t n = list.size();
    std::size_t index =
        start == list.end() ? n - 1 : static_cast<std::size_t>(start - list.begin());
    for (std::size_t step = 0; step < n; ++step) {
        index = (index + 1) % n;
        TWinControl* candidate = list[index];
        if (candidate == current) {
            break;
        }
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) {
            return candidate;
        }
    }
    return nullptr;
}

void TCustomForm::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop)) {
        next->SetFocus();
    }
}

// Popup menus are asked from the target outwards, then OnShortCut, then the main menu. A failing
// OnShortCut counts as handled, so the key goes no further.
bool TCustomForm::IsShortCut(TWinControl* target, TShortCut shortCut) {
    for (TControl* c = target; c != nullptr; c = c->Parent()) {
        if (c->PopupMenu() != nullptr && c->PopupMenu()->IsShortCut(shortCut)) {
            return true;
        }
    }
    bool handled = false;
    if (OnShortCut && !RunHandler(this, [&] { OnShortCut(this, shortCut, handled); })) {
        return true;
    }
    return handled || (menu_ != nullptr && menu_->IsShortCut(shortCut));
}

// True means the key is used up. Shortcuts come first unless the target claims the key, then the
// form if KeyPreview is set, then the target, then Tab navigation. Setting key to 0 ends the
// chain.
bool TCustomForm::DispatchKeyDown(TWinControl* target, Word& key, TShiftState shift) {
    if (!target->TakesKeyFirst(key, shift) && IsShortCut(target, ShortCut(key, shift))) {
        return true;
    }
    if (KeyPreview && target != this && (!KeyDown(key, shift) || key == 0)) {
        return true;
    }
    if (!target->KeyDown(key, shift) || key == 0) {
        return true;
    }
    if (key == VK_TAB && !shift.ctrl && !shift.alt) {
        RunHandler(target, [&] { SelectNext(activeControl_, !shift.shift, true); });
        return true;
    }
    return false;
}

bool TCustomForm::DispatchKeyPress(TWinControl* target, Char& key) {
    if (KeyPreview && target != this && (!KeyPress(key) || key == 0)) {
        return true;
    }
    return !target->KeyPress(key) || key == 0;
}

// CustomizeWindowHint turns off Qt's default title bar buttons. Without biSystemMenu none are
// added back, even if biMinimize is set; maximize also needs bsSizeable.
void TCustomForm::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
        case TFormBorderStyle::bsNone:
            flags |= Qt::FramelessWindowHint;
            break;
        case TFormBorderStyle::bsDialog:
        case TFormBorderStyle::bsSingle:
        case TFormBorderStyle::bsToolWindow:
            flags |=
                Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        default:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
    }
    if (borderStyle_ != TFormBorderStyle::bsNone && (borderIcons_ & biSystemMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if ((borderIcons_ & biMaximize) && borderStyle_ == TFormBorderStyle::bsSizeable) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    QWidget* window = GetPeer().Widget();
    // Changing the flags hides a Qt window, so one that was on screen has to be shown again.
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown) {
        window->show();
    }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TCustomForm::SetAlphaBlend(bool alphaBlend) {
    alphaBlend_ = alphaBlend;
    ApplyOpacity();
}

void TCustomForm::SetAlphaBlendValue(int value) {
    // Clamping keeps the opacity within 0 to 1: 300 is stored as 255, and 51 gives 0.2.
    alphaBlendValue_ = std::clamp(value, 0, 255);
    ApplyOpacity();
}

void TCustomForm::ApplyOpacity() {
    GetPeer().Widget()->setWindowOpacity(alphaBlend_ ? alphaBlendValue_ / 255.0 : 1.0);
}

void TCustomForm::SetBorderIcons(unsigned icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TCustomForm::SetWindowState(TWindowState state) {
    windowState_ = state;
    QWidget* window = GetPeer().Widget();
    // showMaximized would put a hidden window on screen without OnShow, so the state waits for
    // Show.
    if (!window->isVisible()) {
        return;
    }
    if (state == TWindowState::wsMaximized) {
        window->showMaximized();
    } else if (state == TWindowState::wsMinimized) {
        window->showMinimized();
    } else {
        window->showNormal();
    }
}

void TCustomForm::SetIconFile(const std::string& path) {
    GetPeer().Widget()->setWindowIcon(QIcon(ToQString(path)));
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    MenuChanged();
}

void TCustomForm::MenuChanged() {
    static_cast<FormPeer&>(GetPeer()).ShowMenu(menu_);
    Realign();
}

void TCustomForm::Notification(TComponent* component) {
    TScrollingWinControl::Notification(component);
    if (component == menu_) {
        SetMenu(nullptr);
    }
}

// Adds _1, _2 and so on until the owner has no such component: with Form1 and Form1_1 taken, the
// name becomes Form1_2.
void SetFormName(TCustomForm& form, const std::string& name) {
    std::string unique = name;
    for (int n = 1; form.Owner() && form.Owner()->FindComponent(unique); ++n)
        unique = name + "_" + std::to_string(n);
    form.SetName(unique);
}

}  // namespace ui
