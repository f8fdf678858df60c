// Answers the module's dialogs in tests. The test states, in order, each dialog it expects
// (kind and exact text) and its answer; a dialog that was not expected, or that differs from
// the next expected one, is reported through the failure callback and answered with the
// dialog's escape (Cancel, else No, else OK), so nothing ever blocks. Expectations left over
// when the script ends are reported too. Every dialog asked is kept in Asked().
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace ui {

class DialogScript : public DialogProvider {
  public:
    using FailureReport = std::function<void(const std::string& message)>;

    explicit DialogScript(FailureReport reportFailure);
    ~DialogScript() override;
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    DialogScript& Expect(DialogKind kind, const std::string& text, int answer = mrOk,
                         const std::string& value = {});

    DialogAnswer Ask(const DialogRequest& request) override;
    const std::vector<DialogRequest>& Asked() const { return asked_; }
    std::size_t Pending() const { return expected_.size(); }

  private:
    struct Expected {
        DialogKind kind;
        std::string text;
        DialogAnswer answer;
    };

    FailureReport reportFailure_;
    DialogProvider* previous_;
    std::deque<Expected> expected_;
    std::vector<DialogRequest> asked_;
};

}  // namespace ui
