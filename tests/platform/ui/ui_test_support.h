// Shared by the toolkit's tests: the process's QApplication (made once, as the host makes
// it) and a dialog script whose failures fail the running test.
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
