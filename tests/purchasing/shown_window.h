// The window of a class that a road under test makes and shows modally, reached from the event
// loop: act runs once the newest visible one under the application object is there (making a
// window runs the event loop already, so the first turn may come before it shows).
#pragma once

#include <QTimer>

#include <functional>

#include "ui/application.h"
#include "ui/form.h"

namespace purchasing_test {

// The newest visible one under owner, its windows' own windows searched too.
template <class Window>
Window* ShownWindow(ui::TComponent& owner = ui::Application()) {
    for (int i = owner.ComponentCount() - 1; i >= 0; --i) {
        ui::TComponent* component = owner.Components(i);
        if (auto* window = dynamic_cast<Window*>(component); window && window->Visible())
            return window;
        if (dynamic_cast<ui::TCustomForm*>(component))
            if (Window* inner = ShownWindow<Window>(*component))
                return inner;
    }
    return nullptr;
}

template <class Window>
void WhenShown(std::function<void(Window&)> act, int turnsLeft = 500) {
    QTimer::singleShot(turnsLeft == 500 ? 0 : 10, [act = std::move(act), turnsLeft]() mutable {
        if (Window* window = ShownWindow<Window>()) {
            act(*window);
        } else if (turnsLeft > 0) {
            WhenShown<Window>(std::move(act), turnsLeft - 1);
        }
    });
}

}  // namespace purchasing_test
