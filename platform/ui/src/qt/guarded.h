// What Qt calls back on its own (a signal's slot, a queued call) runs through the one
// exception wrapper, as a handler does, so that nothing raised there crosses Qt's event loop:
// QObject::connect(box, &QCheckBox::toggled, Guarded(this, [this](bool on) { ... })) makes a
// slot of the same arguments that reports to the application what the body raises.
#pragma once

#include <utility>

#include "handler_scope.h"

namespace ui {

namespace guarded_detail {

template <class F, class R, class C, class... Args>
auto Wrap(TObject* sender, F body, R (C::*)(Args...) const) {
    return [sender, body = std::move(body)](Args... args) {
        RunFromEventLoop(sender, [&] { body(std::forward<Args>(args)...); });
    };
}

}  // namespace guarded_detail

template <class F>
auto Guarded(TObject* sender, F body) {
    return guarded_detail::Wrap(sender, std::move(body), &F::operator());
}

}  // namespace ui
