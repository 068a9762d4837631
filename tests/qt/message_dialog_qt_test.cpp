// The message dialog on the real host: every line shows whole, however
// long it is, and nothing covers it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTimer>

#include "app/app.h"
#include "app/message_dialog.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"

namespace vrk {
namespace {

// Showing the dialog blocks the test, so the checks are queued beforehand and run inside the
// dialog's own event loop. They end by clicking the button, which lets ShowMessage return.
TEST(MessageDialogOnQt, EveryLineShowsWholeAndNothingCoversIt) {
    QtHost host(true);
    App app(host);
    const std::string deep = "/home/benutzer/.local/state/ein-recht-langer-verzeichnisname/noch-eine-ebene/vrk/rescue/";
    std::string deeper = "/home/benutzer";
    // Six levels of 42 characters after the 14 of the start make a path of 266 characters without
    // a blank, so it can only wrap in the middle of a name.
    for (int i = 1; i <= 6; ++i) deeper += "/verzeichnis-mit-einem-sehr-langen-namen-" + std::to_string(i);
    // A bar separates the lines of a message. The literal is split after \xF6 because the f that
    // follows is a hex digit too and would be read into the escape.
    const std::string texts[] = {
        "eins|zwei",
        "VRK wurde beendet, ohne den Text zu sichern.|Er liegt in|" + deep + "unbenannt-20260504-030201.txt|Jetzt \xF6" "ffnen?",
        // Wider than the screen: the path goes on in further rows.
        "VRK wurde beendet, ohne den Text zu sichern.|Er liegt in|" + deeper + "/unbenannt-20260504-030201.txt|Jetzt \xF6" "ffnen?",
        // Six lines, the last one (below the buttons) long as well.
        "1|2|3|4|5|" + deeper,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Declared outside the timer's function so that the count outlives the dialog and can be
        // tested afterwards.
        int checked = 0;
        QTimer::singleShot(0, [&] {
            QtDialog* d = host.ActiveModalDialog();
            ASSERT_NE(d, nullptr);
            std::vector<QWidget*> shown;
            for (QWidget* w : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible()) shown.push_back(w);
            for (QWidget* w : shown) {
                EXPECT_TRUE(d->rect().contains(w->geometry())) << w->metaObject()->className();
                auto* line = dynamic_cast<StaticControl*>(w);
                if (!line || line->Text().isEmpty()) continue;
                ++checked;
                SCOPED_TRACE(line->Text().toStdString());
                // Measures the text at the control's real width with height to spare, so the
                // result is the height that all its wrapped rows need.
                const QFontMetricsF m(line->font());
                const QRectF need = m.boundingRect(QRectF(0, 0, line->width(), 10000),
                                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere |
                                                       Qt::TextShowMnemonic,
                                                   line->Text());
                EXPECT_LE(need.height(), line->height());
                EXPECT_LE(need.width(), line->width());
                for (QWidget* other : shown) {
                    if (other == w) continue;
                    EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                        << "covered by " << other->metaObject()->className();
                }
            }
            std::string error;
            EXPECT_TRUE(d->UserClick(d->FindControl("\"&OK\"", error), error)) << error;
        });
        EXPECT_EQ(ShowMessage(app, MessageKind::Information, "Meldung", text, "", "&OK"), 1);
        // Even the shortest message has two lines, so a smaller count means that lines were
        // missing or the checks never ran.
        EXPECT_GE(checked, 2);
    }
}

}  // namespace
}  // namespace vrk
