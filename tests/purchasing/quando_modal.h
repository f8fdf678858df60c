// Waits for a window of one class that its owner shows modally and acts on it, as a user
// would once it is on the screen.
#pragma once

#include <gtest/gtest.h>
#include <QTimer>

#include <functional>

#include "ui/component.h"

namespace purchasing_test {

// Runs `action` on the owner's window of class T once it is shown modally: a single window's
// creation already runs the event loop, before its caller has filled it, so the first turn of
// the loop may come too early. Looks for 5 s at most.
template <class T>
void QuandoModal(ui::TComponent& owner, std::function<void(T&)> action, int tentativas = 500) {
    QTimer::singleShot(10, [&owner, action, tentativas] {
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            if (auto* form = dynamic_cast<T*>(owner.Components(i)); form && form->Modal())
                return action(*form);
        }
        if (tentativas > 0)
            QuandoModal<T>(owner, action, tentativas - 1);
        else
            ADD_FAILURE() << "no modal window came";
    });
}

}  // namespace purchasing_test
