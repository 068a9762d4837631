#include "platform/qt/qt_screen_flush.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace vrk {
namespace {

enum class Display { Other, X11, Offscreen };

Display DisplayKind() {
    static const Display kind = [] {
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("xcb")) return Display::X11;
        if (name == QLatin1String("offscreen")) return Display::Offscreen;
        return Display::Other;
    }();
    return kind;
}

// Whether the memory at p is a shared mapping of this process. Qt's X11
// backing store shares its image with the server where it can: a flush
// then lets the server read the image as it is. Without that (a display
// over the network, an image whose colours are swapped on the way) a
// flush sends only the areas Qt painted itself, so pixels written past it
// would not arrive.
bool SharedMemory(const void* p) {
    static const void* known = nullptr;
    static bool shared = false;
    if (p == known) return shared;
    known = p;
    shared = false;
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    if (FILE* maps = std::fopen("/proc/self/maps", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, maps)) {
            unsigned long long from = 0, to = 0;
            char perms[5] = {};
            if (std::sscanf(line, "%llx-%llx %4s", &from, &to, perms) != 3) continue;
            if (at < from || at >= to) continue;
            shared = perms[3] == 's';
            break;
        }
        std::fclose(maps);
    }
    return shared;
}

// 32 bits a pixel, the colour in the low 24: an opaque pixel has the same
// bits in each of these.
bool PlainPixels(const QImage& image) {
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// The backing store image, when its pixels can be written into between
// Qt's paints and copied into one to one.
QImage* WritableStore(const QWidget& top) {
    QBackingStore* store = top.backingStore();
    QWindow* window = top.windowHandle();
    if (!store || !window || !window->isExposed() || store->size() != top.size()) return nullptr;
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    // A shared image would be copied by the first write, away from the pixels the display gets.
    if (image->isNull() || !image->isDetached() || image->devicePixelRatio() != 1.0 || !PlainPixels(*image))
        return nullptr;
    if (DisplayKind() == Display::X11 && !SharedMemory(image->constBits())) return nullptr;
    return image;
}

// Copies r (in w's coordinates; offset is w's place in the store) of w's
// picture into the store, row by row as drawing the picture there would
// (no painter to set up), and inverts the part of invert inside it as the
// painter's exclusive or with white does: the colour inverted, the alpha kept.
void CopyInto(QImage& store, const QPoint& offset, const QRect& r, const QImage& picture, const QRect& invert) {
    uchar* const to = store.bits();
    const qsizetype toStride = store.bytesPerLine();
    const uchar* const from = picture.constBits();
    const qsizetype fromStride = picture.bytesPerLine();
    const QRect in = QRect(r.topLeft() + offset, r.size()) & store.rect();
    const auto bytes = static_cast<std::size_t>(in.width()) * 4;
    for (int y = in.top(); y <= in.bottom(); ++y)
        std::memcpy(to + y * toStride + in.left() * 4, from + (y - offset.y()) * fromStride + (in.left() - offset.x()) * 4,
                    bytes);
    const QRect flip = QRect(invert.topLeft() + offset, invert.size()) & in;
    for (int y = flip.top(); y <= flip.bottom(); ++y) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(to + y * toStride) + flip.left();
        for (int x = 0; x < flip.width(); ++x) pixel[x] ^= 0x00ffffffu;
    }
}

// DirectArea(w, cell) == cell, told with rectangles only.
bool CellOpen(const QWidget& w, const QRect& cell) {
    if (DisplayKind() == Display::Other || !w.isVisible() || !w.updatesEnabled()) return false;
    if (!w.rect().contains(cell)) return false;
    for (const QObject* o : w.children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (child && !child->isWindow() && child->isVisible() && child->geometry().intersects(cell)) return false;
    }
    for (const QWidget* at = &w; !at->isWindow(); at = at->parentWidget()) {
        if (at->windowHandle()) return false;
        const QWidget* parent = at->parentWidget();
        const QPoint origin = w.mapFrom(parent, QPoint(0, 0));
        if (!QRect(origin, parent->size()).contains(cell)) return false;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(at)) + 1; i > 0 && i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && above->isVisible() &&
                above->geometry().translated(origin).intersects(cell))
                return false;
        }
    }
    return true;
}

}  // namespace

QRegion DirectArea(const QWidget& w, const QRegion& area) {
    if (DisplayKind() == Display::Other || !w.isVisible() || !w.updatesEnabled()) return {};
    const QWidget* top = w.window();
    if (!WritableStore(*top)) return {};
    QRegion open = area & w.rect();
    // Children lie over the widget; so do the widgets stacked above it or
    // above one of its parents (a parent's children are in stacking order).
    for (const QObject* o : w.children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (child && !child->isWindow() && child->isVisible()) open -= child->geometry();
    }
    for (const QWidget* at = &w; !at->isWindow() && !open.isEmpty(); at = at->parentWidget()) {
        // A widget with a window of its own shows its pixels there, not in the top window's.
        if (at->windowHandle()) return {};
        const QWidget* parent = at->parentWidget();
        const QPoint origin = w.mapFrom(parent, QPoint(0, 0));
        open &= QRect(origin, parent->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(at)) + 1; i > 0 && i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && above->isVisible()) open -= above->geometry().translated(origin);
        }
    }
    return open;
}

bool FlushDirect(QWidget& w, const QRegion& area, const QImage& picture, const QRect& invert) {
    if (picture.size() != w.size() || !PlainPixels(picture)) return false;
    // The widget may have changed since the area was found (its procedure painted in between).
    const QRegion open = DirectArea(w, area) & area;
    if (open.isEmpty()) return false;
    QWidget* top = w.window();
    QImage& store = *WritableStore(*top);
    const QPoint offset = w.mapTo(top, QPoint(0, 0));
    for (const QRect& r : open) CopyInto(store, offset, r, picture, invert);
    top->backingStore()->flush(open.translated(offset), top->windowHandle());
    return true;
}

bool FlushDirectCell(QWidget& w, const QRect& cell, const QImage& picture, const QRect& invert) {
    if (cell.isEmpty() || picture.size() != w.size() || !PlainPixels(picture) || !CellOpen(w, cell)) return false;
    QWidget* top = w.window();
    QImage* store = WritableStore(*top);
    if (!store) return false;
    const QPoint offset = w.mapTo(top, QPoint(0, 0));
    CopyInto(*store, offset, cell, picture, invert);
    top->backingStore()->flush(QRegion(cell.translated(offset)), top->windowHandle());
    return true;
}

}  // namespace vrk
