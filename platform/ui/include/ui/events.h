// Event handler types. Every handler takes its sender first; a handler that may refuse or
// change what happens gets an out-parameter (a key set to 0 is swallowed, CanClose = false
// keeps a window open). Handlers are plain values: code reads, stores, swaps, removes and
// restores them, and may call one directly with any sender.
#pragma once

#include <exception>
#include <functional>

#include "ui/types.h"

namespace ui {

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;
// Mouse positions are in the sender's client coordinates.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;
using TShortCutEvent = std::function<void(TObject* Sender, TShortCut ShortCut, bool& Handled)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// Runs a piece of handler code for the toolkit. Called from the event loop (the outermost
// call), an exception goes to the application's exception handling and the answer is false;
// called from inside another handler, the exception travels on to that handler's caller, as
// it does when code clicks a button itself.
bool RunHandler(TObject* sender, const std::function<void()>& body);

}  // namespace ui
