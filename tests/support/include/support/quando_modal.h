// Waits for a window of one class that its owner shows modally and acts on it, as a user
// would once it is on the screen.
#pragma once

#include <gtest/gtest.h>
#include <QTimer>

#include <functional>

#include "ui/component.h"
#include "ui/form.h"

namespace support {

// The owner's window of class T shown modally, or one of its windows' own (a window that a
// road made and freed itself opens it); null when none is.
template <class T>
T* JanelaModal(ui::TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<T*>(owner.Components(i)); form && form->Modal())
            return form;
    }
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<ui::TCustomForm*>(owner.Components(i)))
            if (T* dentro = JanelaModal<T>(*form))
                return dentro;
    }
    return nullptr;
}

// Runs `action` on the owner's window of class T once it is shown modally: a single window's
// creation already runs the event loop, before its caller has filled it, so the first turn of
// the loop may come too early. Looks for 5 s at most.
template <class T>
void QuandoModal(ui::TComponent& owner, std::function<void(T&)> action, int tentativas = 500) {
    QTimer::singleShot(10, [&owner, action, tentativas] {
        if (T* form = JanelaModal<T>(owner))
            return action(*form);
        if (tentativas > 0)
            QuandoModal<T>(owner, action, tentativas - 1);
        else
            ADD_FAILURE() << "no modal window came";
    });
}

}  // namespace support
