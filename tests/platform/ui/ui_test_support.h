// Shared by the toolkit's tests: a dialog script whose failures fail the running test (the
// process's QApplication comes from the test environment the suite links).
#pragma once

#include <gtest/gtest.h>

#include <ui/dialog_script.h>

namespace ui_test {

class ScriptedDialogs : public ui::DialogScript {
  public:
    ScriptedDialogs()
        : ui::DialogScript([](const std::string& message) { ADD_FAILURE() << message; }) {}
};

}  // namespace ui_test
