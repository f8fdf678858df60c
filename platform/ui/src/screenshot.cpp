// The widget paints itself into a pixmap (Qt's grab), so no screen is needed.
#include "ui/screenshot.h"

#include <QPixmap>

#include <rtl/exceptions.h>

#include "qt/peer.h"
#include "ui/control.h"
#include "ui/window_picture.h"

namespace ui {

void SaveScreenshot(const TControl& control, const std::string& pngPath) {
    QWidget* widget = control.GetPeer().Widget();
    widget->ensurePolished();
    const QImage picture = widget->isWindow() ? WindowPicture(*widget) : widget->grab().toImage();
    if (picture.isNull() || !picture.save(ToQString(pngPath), "PNG")) {
        throw rtl::Exception("Cannot write the screenshot " + pngPath);
    }
}

}  // namespace ui
