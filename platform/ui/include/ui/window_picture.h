// A window's picture as a user sees it on a classic desktop: the client area that Qt paints
// offscreen, inside a frame with a title bar that carries the window's caption and its close
// box. Offscreen there is no window manager to draw the frame, so it is drawn here; the host's
// screenshots and the gallery use the same picture. A 300 x 200 window gives a 308 x 230
// picture: a 4-pixel border around, 22 pixels of title bar above.
#pragma once

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace ui {

inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBarHeight = 22;

// A window without a border (Qt::FramelessWindowHint) is its client area alone.
inline QImage WindowPicture(QWidget& window) {
    constexpr int border = kFrameBorder;
    constexpr int titleHeight = kTitleBarHeight;
    window.ensurePolished();
    const QPixmap client = window.grab();
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return client.toImage();
    QImage picture(client.width() + 2 * border, client.height() + 2 * border + titleHeight,
                   QImage::Format_RGB32);
    picture.fill(QColor(212, 208, 200));
    QPainter painter(&picture);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    painter.setPen(Qt::white);
    painter.drawLine(1, 1, picture.width() - 2, 1);
    painter.drawLine(1, 1, 1, picture.height() - 2);

    const QRect title(border, border, client.width(), titleHeight - 2);
    QLinearGradient active(title.topLeft(), title.topRight());
    active.setColorAt(0, QColor(10, 36, 106));
    active.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(title, active);
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(title.adjusted(6, 0, -30, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     window.windowTitle());

    const QRect close(title.right() - 19, title.top() + 3, 16, 14);
    painter.fillRect(close, QColor(212, 208, 200));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(close.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1.6));
    painter.drawLine(close.topLeft() + QPoint(4, 3), close.bottomRight() - QPoint(5, 4));
    painter.drawLine(close.topRight() + QPoint(-5, 3), close.bottomLeft() + QPoint(4, -4));

    painter.drawPixmap(border, border + titleHeight, client);
    return picture;
}

}  // namespace ui
