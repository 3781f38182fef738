/*
 * Tests for the delivered help folder and the two help windows. The folder path comes from an
 * environment variable, with a compiled-in default. Every .htm page in it is scanned for src and
 * href references. Each reference must point to a file in the same folder and, where it names one,
 * to an anchor on that page. Each src target must also load as an image. The tips file, the framed
 * help window's geometry and width fit, and the web window's timed close are checked on the same
 * folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "periphery/frmHelp.h"
#include "periphery/frmWebLx.h"
#include "presentation/GradientPanel.h"

namespace mako68 {
namespace {

// When MAKO68_PROGRAM_DIR is unset, the folder compiled in as MAKO68_BUILT_PROGRAM_DIR is used, so
// the tests can run against either a build tree or another copy.
QString HelpFolder() {
    return qEnvironmentVariable("MAKO68_PROGRAM_DIR", MAKO68_BUILT_PROGRAM_DIR) +
           QStringLiteral("/help");
}

QString Text(const QString& path) {
    // A missing or unreadable file gives an empty string, which callers treat as a failure rather
    // than as an empty page.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool HasAnchor(const QString& page, const QString& anchor) {
    // Escaping makes characters such as dots in the anchor match literally; only double-quoted id
    // or name attributes are recognised.
    const QString quoted = QRegularExpression::escape(anchor);
    return QRegularExpression(QStringLiteral("(id|name)=\"") + quoted + QStringLiteral("\""))
        .match(page)
        .hasMatch();
}

TEST(HelpFiles, EveryPictureAndLinkOfTheDeliveredPagesResolves) {
    const QDir help(HelpFolder());
    const QStringList pages = help.entryList({QStringLiteral("*.htm")}, QDir::Files);
    for (const char* needed : {"HelpSysm.htm", "HelpEdit.htm", "Contact.htm"}) {
        EXPECT_TRUE(pages.contains(QString::fromLatin1(needed))) << needed;
    }
    // Group 1 holds the attribute name and group 2 the target; single-quoted or unquoted values
    // are not seen.
    const QRegularExpression reference(QStringLiteral("(src|href)=\"([^\"]*)\""));
    int pictures = 0;
    for (const QString& name : pages) {
        const QString page = Text(help.filePath(name));
        ASSERT_FALSE(page.isEmpty()) << name.toStdString();
        for (const auto& match : reference.globalMatch(page)) {
            const QString target = match.captured(2);
            const std::string where = QString(name + QStringLiteral(": ") + target).toStdString();
            ASSERT_FALSE(target.isEmpty()) << where;
            // Mail links point outside the folder by design, so they are neither resolved nor
            // counted.
            if (target.startsWith(QStringLiteral("mailto:"))) continue;
            EXPECT_FALSE(target.contains(QStringLiteral("://"))) << where << " leaves the folder";
            // The split is at the first '#': "page.htm#top" gives file "page.htm" and anchor
            // "top", while "#top" gives an empty file, which means the page itself.
            const QString file = target.section(u'#', 0, 0);
            const QString anchor = target.section(u'#', 1);
            const QString path = file.isEmpty() ? help.filePath(name) : help.filePath(file);
            EXPECT_TRUE(QFile::exists(path)) << where;
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(HasAnchor(Text(path), anchor)) << where;
            }
            // Only src targets count as pictures, and each must decode to a non-null QImage, not
            // merely exist.
            if (match.captured(1) == QStringLiteral("src")) {
                ++pictures;
                EXPECT_FALSE(QImage(path).isNull()) << where;
            }
        }
    }
    // Guards against a reference pattern that matches nothing and so lets the loop pass vacuously.
    EXPECT_GT(pictures, 0);
}

TEST(HelpFiles, TheTipsFileHoldsAtLeastTwentyTips) {
    const QStringList lines =
        Text(HelpFolder() + QStringLiteral("/Help_Day")).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 20);
}

TEST(frmHelp, ShowsTheGuideInsideItsFramedPanel) {
    frmHelp help(HelpFolder() + QStringLiteral("/HelpSysm.htm"), 0xFF9080, 0xF0F0F0);
    EXPECT_EQ(help.size(), QSize(608, 422));
    EXPECT_EQ(help.Phelp()->geometry(), help.rect());
    // The panel fills the window while the browser is inset by 8 pixels on every side: 608 - 2 * 8
    // = 592 and 422 - 2 * 8 = 406.
    EXPECT_EQ(help.WHelp()->geometry(), QRect(8, 8, 592, 406));
    EXPECT_TRUE(help.WHelp()->toPlainText().contains(QStringLiteral("使用说明")));
    // Every picture fits the view: the guide reads without scrolling sideways.
    help.show();
    // The scroll range is only settled after the widget is shown and its pending events have run.
    QApplication::processEvents();
    EXPECT_EQ(help.WHelp()->horizontalScrollBar()->maximum(), 0);
}

TEST(frmWebLx, APageThatLoadedStaysAndOneThatDidNotClosesAfterTheWait) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Contact.htm"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><p>联系</p></body></html>");
    file.close();
    const struct {
        QString page;
        bool stays;
    } cases[] = {{page, true}, {dir.filePath(QStringLiteral("missing.htm")), false}};
    for (const auto& c : cases) {
        frmWebLx web(c.page);
        web.show();
        EXPECT_EQ(web.Timer1().interval(), 5000);
        EXPECT_TRUE(web.Timer1().isActive());
        EXPECT_EQ(web.Loaded(), c.stays);
        // Shortening the interval lets the timed close happen well inside the five-second limit of
        // qWaitFor.
        web.Timer1().setInterval(1);  // the wait, shortened
        // qWaitFor keeps the event loop running, so the timer can fire and the window can act on
        // it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !web.Timer1().isActive(); }, 5000));
        EXPECT_EQ(web.isVisible(), c.stays) << c.page.toStdString();
    }
}

}  // namespace
}  // namespace mako68
