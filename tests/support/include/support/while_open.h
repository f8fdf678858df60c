// Drives a modal record editor as a user does: the opening shows it, and once it shows each
// step runs in turn as the user's next action. An editor still open after the last step fails
// the test and is closed unsaved; one that closed before the last step fails it too.
#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

#include "framework/record_editor.h"

namespace support {

// A step waits while `busy` says the window is still loading (a loading overlay turns the
// event loop before the window's data are in), for a minute at most: data that never come
// (a query that failed to open) fail the test and close the editor unsaved, where the wait
// would never end. Editor is a record editor of any generation.
template <class Editor>
void WhileOpen(Editor& editor, const std::function<void()>& opening,
               std::vector<std::function<void()>> steps, const std::function<bool()>& busy = {}) {
    QObject context;  // drops the steps still waiting when the opening returns
    std::size_t next = 0;
    const auto loadedBy = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::function<void()> runNext = [&] {
        if (busy && busy() && std::chrono::steady_clock::now() > loadedBy) {
            ADD_FAILURE() << "the window is still loading after a minute";
            editor.NO_Update = true;
            editor.Close();
        } else if (busy && busy()) {
            QTimer::singleShot(10, &context, runNext);
        } else if (next < steps.size()) {
            steps[next++]();
            QTimer::singleShot(0, &context, runNext);
        } else if (editor.Modal()) {
            ADD_FAILURE() << "the editor is still open after the last step";
            editor.NO_Update = true;
            editor.Close();
        }
    };
    QTimer::singleShot(0, &context, runNext);
    opening();
    EXPECT_EQ(next, steps.size()) << "the editor closed before the last step";
}

}  // namespace support
