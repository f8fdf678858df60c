#include "host/console_cancel.h"

#include <atomic>

namespace host {
namespace {

std::atomic<db::Session*> cancelled{nullptr};
std::atomic<bool> running{false};

void onInterrupt(int signal) {
    db::Session* session = cancelled.load();
    if (session && running.load()) {
        session->interrupt();
        return;
    }
    // At the prompt: end as the program would without this handler.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

ConsoleCancel::ConsoleCancel(db::Session& session) {
    cancelled.store(&session);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // reading and printing go on after a cancel
    ::sigaction(SIGINT, &action, &previous_);
}

ConsoleCancel::~ConsoleCancel() {
    ::sigaction(SIGINT, &previous_, nullptr);
    cancelled.store(nullptr);
}

ConsoleCancel::Running::Running() {
    running.store(true);
}

ConsoleCancel::Running::~Running() {
    running.store(false);
}

}  // namespace host
