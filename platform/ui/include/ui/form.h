// Forms: modeless (Show) or modal (ShowModal, a nested event loop that ends when ModalResult
// is set), closed through OnCloseQuery and OnClose with their close action. The form runs the
// focus protocol of its controls (exit checks that may refuse, enter events) and dispatches
// keys: menu shortcuts first, then the form's key preview, then the focused control.
#pragma once

#include <memory>
#include <utility>

#include "ui/win_control.h"

namespace ui {

class TMainMenu;

class TScrollingWinControl : public TWinControl {
    UI_CLASS(TScrollingWinControl, TWinControl)
  protected:
    using TWinControl::TWinControl;
};

class TCustomForm : public TScrollingWinControl {
    UI_CLASS(TCustomForm, TScrollingWinControl)
  public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // Fires OnCreate; the toolkit calls it once the whole form is constructed (CreateForm).
    void AfterConstruction();

    void SetVisible(bool visible) override;
    void Show();
    void Hide() { SetVisible(false); }
    TModalResult ShowModal();
    void Close();
    // Writes what is typed into the focused control, then asks OnCloseQuery.
    bool CloseQuery();
    // Frees the form once the event that asked for it has finished.
    void Release();
    bool Modal() const { return modalLoop_ != nullptr; }
    bool Active() const { return active_; }

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    // Moves the focus by the tab order from `current` (or from the start); Enter as Tab.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;

    bool KeyPreview = false;
    // The main menu, drawn as the window's menu bar above the client area; call MenuChanged
    // after changing its items while it is set.
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    void MenuChanged();
    TPosition Position = TPosition::poDesigned;
    void SetBorderStyle(TFormBorderStyle style);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderIcons(unsigned icons);
    unsigned BorderIcons() const { return borderIcons_; }
    // Alpha blending: with it on, the window shows AlphaBlendValue (0 clear, 255 opaque).
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool alphaBlend);
    int AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(int value);
    void SetWindowState(TWindowState state);
    TWindowState WindowState() const { return windowState_; }
    // A picture file shown as the window's icon.
    void SetIconFile(const std::string& path);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TShortCutEvent OnShortCut;

    // Called by the toolkit's Qt side.
    void FocusArrived(TWinControl* control);
    bool DispatchKeyDown(TWinControl* target, Word& key, TShiftState shift);
    bool DispatchKeyPress(TWinControl* target, Char& key);
    void ControlRemoved(TControl* control);
    void Activate();
    void Deactivate();
    // Moves the focus as the class library does: exit events from the old control up to the
    // common parent, enter events down to the new one; a refused exit keeps the old focus.
    bool SetFocusedControl(TWinControl* control);

  protected:
    void BeforeDestruction() override;
    void Notification(TComponent* component) override;
    void DoShow();
    void DoHide();
    void DoClose(TCloseAction& action);
    bool IsShortCut(TWinControl* target, TShortCut shortCut);

  private:
    bool WritePendingValue();
    void CloseModal();
    void ApplyWindowFlags();
    void FocusWidgetOf(TWinControl* control);

    TWinControl* activeControl_ = nullptr;
    TMainMenu* menu_ = nullptr;
    TModalResult modalResult_ = mrNone;
    class ModalLoop;
    ModalLoop* modalLoop_ = nullptr;
    bool active_ = false;
    bool changingFocus_ = false;
    bool releasePending_ = false;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    void ApplyOpacity();
    TWindowState windowState_ = TWindowState::wsNormal;
    std::shared_ptr<bool> alive_;
};

class TForm : public TCustomForm {
    UI_CLASS(TForm, TCustomForm)
  public:
    using TCustomForm::TCustomForm;
};

// Names the form as the class library names a form made again under the same owner while the
// first lives: the second instance of "F_Teste" is "F_Teste_1", the third "F_Teste_2".
void SetFormName(TCustomForm& form, const std::string& name);

// Creates a form and fires its OnCreate once every constructor has run.
template <class T, class... Args>
T* CreateForm(TComponent* owner, Args&&... args) {
    T* form = new T(owner, std::forward<Args>(args)...);
    form->AfterConstruction();
    return form;
}

}  // namespace ui
