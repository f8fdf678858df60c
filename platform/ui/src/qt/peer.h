// The Qt side of a control: the widget that draws it and the event filter that turns the
// widget's focus, key and mouse events into the control's firing methods. Each control class
// makes its peer in its own source file; this base covers what every widget shares.
#pragma once

#include <QFont>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "ui/types.h"

namespace ui {

class TControl;

class Peer : public QObject {
  public:
    // The peer owns the widget; `input` is the inner widget that takes the keyboard, when the
    // widget is a composite (the line edit of a spin box).
    explicit Peer(QWidget* widget, QWidget* input = nullptr);
    ~Peer() override;

    void Attach(TControl* control);
    TControl* Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    QWidget* Input() const { return input_; }
    // A child widget that takes the focus in the control's place (a radio group's buttons):
    // focus arriving in it is focus arriving in the control, which then hands the focus to it
    // (the input's focus proxy), and its keys are the control's.
    void AddFocusPart(QWidget* part);
    // Where the control's keys arrive: the part it hands the focus to, else its input.
    QWidget* KeyboardWidget() const;
    // Where child controls go (the inner area of a scroll box or a tab sheet).
    virtual QWidget* ClientArea() const { return widget_; }
    // Places the widget in its parent (a form also lays out its menu bar and client area).
    virtual void SetGeometry(int left, int top, int width, int height);
    virtual void SetText(const std::string& text) {}
    virtual std::string Text() const { return {}; }
    virtual void SetReadOnly(bool readOnly) {}
    // Controls that fire OnClick from the mouse themselves (labels, panels, images).
    void SetClickOnMouseRelease(bool on) { clickOnMouse_ = on; }
    // Set by the control: what runs when the user changes the widget's value.
    std::function<void()> changed;

  protected:
    // Every event Qt delivers to the control's widgets; true swallows it. It runs through the
    // one exception wrapper (eventFilter), so nothing a handler raises crosses Qt's loop.
    virtual bool Filter(QObject* watched, QEvent* event);

  private:
    bool eventFilter(QObject* watched, QEvent* event) final;
    bool FilterKey(QEvent* event);

    QPointer<QWidget> widget_;
    QWidget* input_;
    TControl* control_ = nullptr;
    bool clickOnMouse_ = false;
};

QString ToQString(const std::string& text);
QFont ToQFont(const TFont& font);
std::string FromQString(const QString& text);
// Left, right or centred, and vertically centred.
Qt::Alignment ToQtAlignment(TAlignment alignment);

}  // namespace ui
