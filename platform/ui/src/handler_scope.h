// The depth of handler code on the stack. RunHandler catches only at depth 0, the event loop;
// a nested event loop (a modal window, a message box) starts again at depth 0, so that no
// exception ever leaves through Qt's event loop.
#pragma once

namespace ui {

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
