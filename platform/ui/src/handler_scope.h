// The depth of handler code on the stack. RunHandler catches only at depth 0, the event loop;
// a nested event loop (a modal window, a message box) starts again at depth 0, so that no
// exception ever leaves through Qt's event loop.
#pragma once

#include <functional>

namespace ui {

class TObject;

// What Qt calls on its own (an event of a widget, a signal's slot, a queued call) around the
// handlers it may run: at event-loop level what escapes goes to the application's handler and
// the call answers false; inside handler code it travels on. It counts no depth of its own,
// so a handler run inside reports its exception as a handler called by the loop does.
bool RunFromEventLoop(TObject* sender, const std::function<void()>& body);

class EventLoopScope {
  public:
    EventLoopScope();
    ~EventLoopScope();
    EventLoopScope(const EventLoopScope&) = delete;
    EventLoopScope& operator=(const EventLoopScope&) = delete;

  private:
    int savedDepth_;
};

}  // namespace ui
