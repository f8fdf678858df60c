// Reads the preview window that a step opens under a window, then closes it: the step runs,
// and once the preview shows, `read` gets it (a step that shows none calls nothing).
#pragma once

#include <QTimer>

#include <functional>

#include "report/preview_form.h"
#include "ui/application.h"

namespace preview_test {

inline void ReadPreview(ui::TComponent& owner, const std::function<void()>& step,
                        const std::function<void(report::TPreviewForm&)>& read) {
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            if (auto* preview = dynamic_cast<report::TPreviewForm*>(owner.Components(i))) {
                read(*preview);
                preview->Close();
            }
        }
    });
    step();
    ui::Application().ProcessMessages();
}

}  // namespace preview_test
