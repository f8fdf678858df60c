// Each glyph is one row: the theme file it is read from, or none for the ones drawn here.
#include "ui/glyphs.h"

#include "qt/glyph_icon.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace ui {
namespace {

// An absolute path: where the theme is not installed, the files fail to open and their glyphs come
// back empty.
constexpr const char* kThemeFolder = "/usr/share/icons/Tango/";

// Rows are found by their glyph value, not by position, so their order is free.
struct GlyphRow {
    TStandardGlyph glyph;
    const char* file;  // under the theme folder; null: drawn
};

// clang-format off
constexpr GlyphRow kGlyphs[] = {
    {TStandardGlyph::sgNovo,      "16x16/actions/document-new.png"},
    {TStandardGlyph::sgAltera,    "16x16/apps/accessories-text-editor.png"},
    {TStandardGlyph::sgExclui,    "16x16/actions/edit-delete.png"},
    {TStandardGlyph::sgFiltro,    "16x16/actions/edit-find-replace.png"},
    {TStandardGlyph::sgLocaliza,  "16x16/actions/edit-find.png"},
    {TStandardGlyph::sgImprime,   "16x16/actions/document-print.png"},
    {TStandardGlyph::sgVisualiza, "16x16/actions/document-print-preview.png"},
    {TStandardGlyph::sgDetalhe,   "16x16/actions/document-properties.png"},
    {TStandardGlyph::sgSair,      "16x16/actions/system-log-out.png"},
    {TStandardGlyph::sgOK,        nullptr},
    {TStandardGlyph::sgCancela,   "16x16/actions/process-stop.png"},
    {TStandardGlyph::sgGrava,     "16x16/actions/document-save.png"},
    {TStandardGlyph::sgPrimeira,  "16x16/actions/go-first.png"},
    {TStandardGlyph::sgAnterior,  "16x16/actions/go-previous.png"},
    {TStandardGlyph::sgProxima,   "16x16/actions/go-next.png"},
    {TStandardGlyph::sgUltima,    "16x16/actions/go-last.png"},
    {TStandardGlyph::sgErro,      "32x32/status/dialog-error.png"},
};
// clang-format on

// A green tick, as the class library's OK buttons carry it.
std::vector<std::uint8_t> DrawnTick() {
    // The strokes run on a 16 by 16 canvas from (3, 8.5) down to (6.5, 12) and up to (13, 4). The
    // pen reaches 1.3 beyond each point, so the right end stops at 14.3, inside the picture.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    // Painting must be finished before the pixmap is saved.
    painter.end();
    // Encoded as PNG so that a drawn glyph comes back in the same form as one read from a file,
    // and GlyphIcon can load both alike.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// Empty when the glyph has no row or its file cannot be opened; callers must expect that, as no
// error is raised.
std::vector<std::uint8_t> StandardGlyphPicture(TStandardGlyph glyph) {
    for (const GlyphRow& row : kGlyphs) {
        if (row.glyph != glyph)
            continue;
        if (row.file == nullptr)
            return DrawnTick();
        QFile file(QString(kThemeFolder) + row.file);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return {bytes.begin(), bytes.end()};
    }
    return {};
}

QIcon GlyphIcon(TStandardGlyph glyph) {
    const std::vector<std::uint8_t> bytes = StandardGlyphPicture(glyph);
    QPixmap picture;
    picture.loadFromData(bytes.data(), static_cast<unsigned>(bytes.size()), "PNG");
    // Empty or unreadable bytes leave the pixmap null, and the caller then gets a null icon.
    return picture.isNull() ? QIcon() : QIcon(picture);
}

}  // namespace ui
