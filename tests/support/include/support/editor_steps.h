// Drives a record editor as a user would: its opening shows it modally, and each step runs as
// the user's next action once it shows. The tests of the editor bases and of the business
// editors share it.
#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/record_editor.h"

namespace support {

// Runs the opening; once the editor shows, each step in turn. An editor still open after the
// last step fails the test (with `why`, when given, in the message) and is closed unsaved.
inline void WhileEditorOpen(framework::RecordEditor& editor, const std::function<void()>& opening,
                            std::vector<std::function<void()>> steps,
                            const std::function<std::string()>& why = {}) {
    QObject context;  // drops the steps still waiting when the opening returns
    std::size_t next = 0;
    std::function<void()> runNext = [&] {
        if (next < steps.size()) {
            steps[next++]();
            QTimer::singleShot(0, &context, runNext);
        } else if (editor.Modal()) {
            ADD_FAILURE() << "the editor is still open after the last step"
                          << (why ? ": " + why() : std::string());
            editor.NO_Update = true;
            editor.Close();
        }
    };
    QTimer::singleShot(0, &context, runNext);
    opening();
    EXPECT_EQ(next, steps.size()) << "the editor closed before the last step";
}

}  // namespace support
