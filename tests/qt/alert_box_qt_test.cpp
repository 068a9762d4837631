// The alert box on the real host: every line shows whole, on one row.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetricsF>
#include <QTimer>

#include "app/app.h"
#include "app/message_dialog.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"

namespace vrk {
namespace {

// Puts up one alert box per sample text and measures its static controls while it is open. The
// checks are queued first, because ShowAlert runs the box modally and returns only when it closes.
// They then run inside its loop, compare each control's font metrics with its width, and press OK,
// which lets ShowAlert return. The count of lines found there is checked afterwards.
TEST(AlertBoxOnQt, EveryLineFitsOneRowOfItsControl) {
    QtHost host(true);
    App app(host);
    const std::string texts[] = {
        "Ein Fehler ist beim Laden aufgetreten:|Zugriff auf Datei wurde verweigert!",
        "Die Datei enth\xE4lt keinen sauberen Textabschlu\xDF.|Soll trotzdem versucht werden, die Datei zu lesen?",
        "WWWWWWWWWWWWWWWWWWWW mmmmmmmmmm|iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii lllllllll",
        "kurz",
        // Near the screen's width: rounding must not add up to a second row.
        "Der Text ist zu lang: Zeile 16300 hat 32000 Zeichen, mehr als die eingestellte Breite erlaubt, und wird geteilt.",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        int lines = 0;
        QTimer::singleShot(0, [&] {
            QtDialog* d = host.ActiveModalDialog();
            ASSERT_NE(d, nullptr);
            for (QWidget* w : d->findChildren<QWidget*>()) {
                auto* line = dynamic_cast<StaticControl*>(w);
                // The cast gives null for child widgets of other kinds, such as the button, so
                // only text lines are counted and measured.
                if (!line) continue;
                ++lines;
                SCOPED_TRACE(line->Text().toStdString());
                const QFontMetricsF m(line->font());
                // Even where wrapping were allowed the line would need no second row.
                const QRectF need = m.boundingRect(QRectF(0, 0, line->width(), 1000),
                                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap |
                                                       Qt::TextShowMnemonic,
                                                   line->Text());
                // Halfway between one row and two: with a font 16 high the limit is 24, so one row
                // passes and a wrapped text of 32 fails.
                EXPECT_LT(need.height(), 1.5 * m.height());
                EXPECT_LE(need.width(), line->width());
                EXPECT_LE(line->geometry().right(), d->width());
            }
            std::string error;
            // Pressed last, since the controls must still exist while they are measured.
            EXPECT_TRUE(d->UserClick(d->FindControl("\"&OK\"", error), error)) << error;
        });
        EXPECT_EQ(ShowAlert(app, MessageKind::Error, text, 1, "&OK"), 1);
        // One bar parts two lines, so "kurz" must give 1 and the first text 2. Without this, a box
        // with no static controls would pass unmeasured.
        EXPECT_EQ(lines, static_cast<int>(std::count(text.begin(), text.end(), '|')) + 1);
    }
}

}  // namespace
}  // namespace vrk
