// The options dialogs as the real host draws them: check boxes and radio
// buttons on the dialog's own grey, a disabled one in grey, the texts
// beside an edit field on the line of its text, and a template's note in
// the syntax dialog whole.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QTimer>

#include "app/app.h"
#include "app/special_options.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "syntax/syntax_dialog.h"
#include "syntax/templates.h"

namespace vrk {
namespace {

// The picture of the dialog the call opens, taken once it shows.
QImage PictureOf(QtHost& host, const std::function<void()>& open) {
    QImage picture;
    QTimer::singleShot(0, [&] {
        QtDialog* d = host.ActiveModalDialog();
        ASSERT_NE(d, nullptr);
        picture = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
        d->UserCancel();
    });
    open();
    return picture;
}

bool Red(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Ink(QRgb p) { return qGray(p) < 96; }

int Count(const QImage& img, const QRect& r, bool (*what)(QRgb)) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += what(img.pixel(x, y));
    return n;
}

// The lowest row of a rectangle that holds ink: the text's base line.
int BaseLine(const QImage& img, const QRect& r) {
    for (int y = r.bottom(); y >= r.top(); --y)
        if (Count(img, QRect(r.left(), y, r.width(), 1), Ink) > 0) return y;
    return -1;
}

TEST(DialogLookOnQt, SpecialOptionsShowTheirTogglesAndTextsAsTheyShould) {
    QtHost host(true);
    App app(host);
    app.flags.NoSaving = true;  // the backup controls are disabled
    const QImage shot = PictureOf(host, [&] { OpenSpecialOptions(app); });
    ASSERT_FALSE(shot.isNull());
    const QRgb dialogGrey = qRgb(192, 192, 192);
    // Right of their captions, inside the controls: the dialog's grey.
    for (const QPoint p : {QPoint(565, 140), QPoint(280, 130), QPoint(230, 190), QPoint(555, 80)})
        EXPECT_EQ(shot.pixel(p), dialogGrey) << p.x() << "," << p.y();
    // The enabled captions are red; the disabled ones are not.
    EXPECT_GT(Count(shot, QRect(350, 30, 210, 20), Red), 20);
    EXPECT_EQ(Count(shot, QRect(500, 150, 60, 40), Red), 0);   // *.BAK, *.DUP
    EXPECT_EQ(Count(shot, QRect(350, 150, 130, 20), Red), 0);  // "Backups erzeugen"
    // "Minuten" and the others stand on the line of their field's text.
    struct Beside {
        QRect text, field;
    };
    const Beside rows[] = {
        {{510, 210, 60, 20}, {473, 212, 24, 16}},  // Minuten
        {{20, 200, 120, 20}, {143, 202, 24, 16}},  // Leerzeichen f. TAB:
    };
    for (const Beside& b : rows) {
        const int text = BaseLine(shot, b.text), field = BaseLine(shot, b.field);
        ASSERT_GE(text, 0);
        ASSERT_GE(field, 0);
        EXPECT_LE(std::abs(text - field), 1) << b.text.x() << "," << b.text.y();
    }
}

TEST(DialogLookOnQt, TheSyntaxDialogShowsEveryShippedTemplatesNoteWhole) {
    QtHost host(true);
    App app(host);
    app.env.ProgramDir = VRK_RESOURCE_DIR;
    ScanTemplates(app);
    ASSERT_FALSE(app.syntax.TemplateCatalog.empty());
    app.settings.SyntaxHighlightning = true;
    for (const TemplateFile& file : std::vector<TemplateFile>(app.syntax.TemplateCatalog)) {
        SCOPED_TRACE(file.title);
        LoadTemplate(app, file.title);
        const QString note = QString::fromLatin1(app.syntax.Template.Note.c_str());
        ASSERT_FALSE(note.isEmpty());
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QtDialog* d = host.ActiveModalDialog();
            ASSERT_NE(d, nullptr);
            for (QWidget* w : d->findChildren<QWidget*>()) {
                auto* s = dynamic_cast<StaticControl*>(w);
                if (!s || s->Text() != note) continue;
                seen = true;
                const QRectF need = QFontMetricsF(s->font()).boundingRect(
                    QRectF(0, 0, s->width(), 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
                EXPECT_LE(need.width(), s->width());
                EXPECT_LE(need.height(), s->height());
                EXPECT_TRUE(d->rect().contains(s->geometry()));
            }
            d->UserCancel();
        });
        SyntaxDialog(app);
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace vrk
