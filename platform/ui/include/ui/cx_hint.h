// The pack's hint controller: one hint window per controller, shown at a screen point with the
// controller's colour, font and rounded corners, and hidden by code (a window that shows a hint
// runs its own timer over HidePause to take it away).
#pragma once

#include <memory>
#include <string>

#include "ui/component.h"
#include "ui/types.h"

namespace ui {

class TcxHintStyleController : public TComponent {
    UI_CLASS(TcxHintStyleController, TComponent)
  public:
    explicit TcxHintStyleController(TComponent* owner);
    ~TcxHintStyleController() override;

    // How long a hint stays up, in milliseconds, for the windows that time it.
    int HidePause = 5000;
    TColor Color = static_cast<TColor>(0xE1FFFF);
    TFont Font;
    bool Rounded = false;

    // Shows the text at the screen point, replacing any hint up; an empty text hides it.
    void ShowHint(int x, int y, const std::string& text);
    void HideHint();
    bool HintShown() const;
    // The text and the screen point of the hint up, for whoever checks what the user sees.
    const std::string& HintText() const { return text_; }
    TPoint HintPosition() const { return position_; }
    void Assign(const TComponent& source) override;

  private:
    class Window;
    std::unique_ptr<Window> window_;
    std::string text_;
    TPoint position_;
};

}  // namespace ui
