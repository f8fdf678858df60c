// The one wrapper around handler code. The class library lets an exception run up to the
// message loop, which hands it to the application: code that clicks a button itself sees the
// button handler's exception, the user's click sends it to Application.HandleException.
#include "handler_scope.h"
#include "ui/application.h"
#include "ui/events.h"

namespace ui {

namespace {

thread_local int handlerDepth = 0;

}  // namespace

EventLoopScope::EventLoopScope() : savedDepth_(handlerDepth) {
    handlerDepth = 0;
}

EventLoopScope::~EventLoopScope() {
    handlerDepth = savedDepth_;
}

bool RunHandler(TObject* sender, const std::function<void()>& body) {
    if (handlerDepth > 0) {
        ++handlerDepth;
        try {
            body();
        } catch (...) {
            --handlerDepth;
            throw;
        }
        --handlerDepth;
        return true;
    }
    ++handlerDepth;
    try {
        body();
        --handlerDepth;
        return true;
    } catch (const std::exception& e) {
        --handlerDepth;
        Application().HandleException(sender, e);
    } catch (...) {
        --handlerDepth;
        Application().HandleException(sender, std::runtime_error("Unknown exception"));
    }
    return false;
}

bool RunFromEventLoop(TObject* sender, const std::function<void()>& body) {
    if (handlerDepth > 0) {
        body();
        return true;
    }
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        Application().HandleException(sender, e);
    } catch (...) {
        Application().HandleException(sender, std::runtime_error("Unknown exception"));
    }
    return false;
}

}  // namespace ui
