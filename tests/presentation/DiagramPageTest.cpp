/*
 * Drives a DiagramPage through its public calls and synthetic Qt events, then checks what it shows
 * and what it signals. The ThreePages fixture runs its calls in a fixed order: it builds a
 * three-page plan, passes the page the plan's address, a material-text callback and the overall
 * caption, lays the page out, resets the captions and draws page 1. Each test therefore starts on
 * page 1 with the figures filled. The plan stays a member of the fixture, and a change to it after
 * setPlan shows in later drawing and tips. The tests turn pages by label clicks, by mouse buttons
 * and by keys. They check that currentPage, the box's page, the captions and the pageTurned,
 * planListRequested and settingsRequested signals stay in step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "PlanFixtures.h"
#include "presentation/DiagramPage.h"

namespace mako68 {
namespace {

using test::PlanOf;
using namespace Qt::Literals::StringLiterals;

// A press and a release of `button` in the middle of `w`.
void Click(QWidget* w, Qt::MouseButton button) {
    // The centre is in widget coordinates, and the global position is mapped from that same point,
    // so handlers that read either position agree.
    const QPointF at = QRectF(w->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A press carries the button in its buttons state; a release carries none, as a real
        // release does.
        QMouseEvent event(type, at, w->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the effect can be checked on return without running an
        // event loop.
        QCoreApplication::sendEvent(w, &event);
    }
}

// Three pages on a 2440 x 1220 sheet; page p holds p pieces of kind 1 (600 x 400).
struct ThreePages : testing::Test {
    ThreePages() {
        // The three codes differ only in the column count, characters 3 and 4, so page p lays out
        // p cells of kind 1.
        m = PlanOf(2440, 1220, {{600, 400}},
                   {"01X010110001000", "01X020110001000", "01X030110001000"});
        for (int p = 1; p <= 3; ++p) {
            // Sheets per page are 10, 20 and 30, which LabYLSL shows for whichever page is drawn.
            m.PageSheets[p] = 10 * p;
            // These strings are indexed by page from 1, so four slots hold pages 1 to 3.
            m.PageUtilText.resize(4);
            // Gives 8.0%, 16.0% and 24.0% for pages 1 to 3.
            m.PageUtilText[p] = std::to_string(8 * p) + ".0%";
        }
        // 60 is 10 + 20 + 30, and it comes back in the LabYLZSts tooltip.
        m.TotalSheets = 60;
        page.setPlan(&m);
        // Supplies the name, length, width and the LabJF value; length and width are shown joined
        // as 2440×1220.
        page.setMaterialSource([] {
            return MaterialTexts{QStringLiteral("白橡"), QStringLiteral("2440"),
                                 QStringLiteral("1220"), QStringLiteral("3")};
        });
        page.setOverallUtilCaption(QStringLiteral("87.50%"));
        // With 800 x 514 the box and panel get the geometry that DrawPageFillsTheFigures checks.
        page.layOut(800, 514);
        // Resetting before the first draw leaves the button reading 1 and Pages reading 第 1 页.
        page.resetPageCaptions();
        page.drawPage(1);
    }
    // Returns the text of the label that has this object name.
    QString Text(const char* name) const { return page.label(name)->text(); }

    PlanModel m;
    DiagramPage page;
};

// LabYLSL and LabCLlyl come from PageSheets[1] and PageUtilText[1], and the material labels come
// from the source callback.
TEST_F(ThreePages, DrawPageFillsTheFigures) {
    EXPECT_EQ(Text("LabCLMC"), QStringLiteral("白橡"));
    EXPECT_EQ(Text("LabCLLW"), QStringLiteral("2440×1220"));
    EXPECT_EQ(Text("LabJF"), QStringLiteral("3"));
    EXPECT_EQ(Text("LabYLSL"), QStringLiteral("10"));
    EXPECT_EQ(Text("LabCLlyl"), QStringLiteral("8.0%"));
    EXPECT_EQ(page.label("LabZdLyLts")->toolTip(), QStringLiteral("总的利用率为：87.50%"));
    EXPECT_EQ(page.label("LabYLZSts")->toolTip(), QStringLiteral("用料总数为： 60"));
    EXPECT_EQ(page.box()->toolTip(), QStringLiteral("点击下料图可以显示方案清单列表"));
    EXPECT_EQ(page.pageButton()->toolTip(), QStringLiteral("按左右鼠标键可前后翻页"));

    // The box keeps its corner and takes the sheet's proportions within the space left above
    // the figures panel: 776 x 392 pixels, so the 2:1 sheet is fitted to the width.
    EXPECT_EQ(page.box()->pos(), QPoint(8, 8));
    // 388 is 776 / 2, which fits under the 392 available; the panel below keeps the same width of
    // 776.
    EXPECT_EQ(page.box()->size(), QSize(776, 388));
    EXPECT_EQ(page.infoPanel()->geometry(), QRect(8, 416, 776, 88));

    PlanList list;
    list.overallShown = true;
    list.overallText = "87.50%";
    list.totalSheetsText = "60";
    page.setOverallFigures(list);
    list.overallShown = false;
    list.overallText = " ";
    page.setOverallFigures(list);  // a one-page plan keeps the earlier figures
    // Both values are still those of the first call, the one where overallShown was true.
    EXPECT_EQ(Text("LabZLyL"), QStringLiteral("87.50%"));
    EXPECT_EQ(Text("LabCLzKs"), QStringLiteral("60"));
    // Formatted as 共 N 页, the same text PageNavigator::PageCountCaption gives.
    page.setPageCountCaption(3);
    EXPECT_EQ(Text("GjY"), QStringLiteral("共 3 页"));
}

// Walks the three pages forward and back with both labels and both mouse buttons. At each end the
// page must wrap, and every view of the current page must change together.
TEST_F(ThreePages, ButtonsAndLabelsWalkThePagesAndWrap) {
    std::vector<int> turned;
    QObject::connect(&page, &DiagramPage::pageTurned, [&turned](int p) { turned.push_back(p); });
    // Each step gives its input, the page expected after it and the button caption, which puts a
    // leading blank before a single digit.
    const struct {
        const char* how;
        int page;
        const char* caption;
    } steps[] = {
        {"后页", 2, " 2"}, {"right", 3, " 3"}, {"后页", 1, " 1"}, {"left", 3, " 3"},
        {"前页", 2, " 2"}, {"前页", 1, " 1"},  {"前页", 3, " 3"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.how);
        const QString how = QString::fromUtf8(s.how);
        // On the page button, the right button goes forward and the left goes back: right takes 2
        // to 3, and left takes 1 to 3.
        if (how == u"left" || how == u"right") {
            Click(page.pageButton(), how == u"left" ? Qt::LeftButton : Qt::RightButton);
        } else {
            // 前页 clicks LabQy and goes back; 后页 clicks LabHy and goes forward.
            Click(page.label(how == u"前页" ? "LabQy" : "LabHy"), Qt::LeftButton);
        }
        EXPECT_EQ(page.currentPage(), s.page);
        EXPECT_EQ(page.box()->page(), s.page);
        EXPECT_EQ(page.pageButton()->caption(), QString::fromLatin1(s.caption));
        // The padded caption sits between 第 and 页, so " 2" gives 第 2 页.
        EXPECT_EQ(Text("Pages"), u"第"_s + QString::fromLatin1(s.caption) + u" 页"_s);
        EXPECT_EQ(Text("LabYLSL"), QString::number(10 * s.page));
        EXPECT_EQ(page.box()->diagram().cells.size(), static_cast<std::size_t>(s.page));
        // Every turn must emit pageTurned with the new page. Clearing the list keeps each step's
        // check to its own signal.
        ASSERT_FALSE(turned.empty());
        EXPECT_EQ(turned.back(), s.page);
        turned.clear();
    }
    // After a reset the caption has no leading blank: 1 rather than " 1".
    page.resetPageCaptions();
    EXPECT_EQ(page.pageButton()->caption(), QStringLiteral("1"));
    EXPECT_EQ(Text("Pages"), QStringLiteral("第 1 页"));
}

// Fills every figure with a long text, such as a sixteen-character name, five-digit sizes, 32767
// sheets and 1200 pages. Each panel child must then sit inside the panel at no less than its size
// hint.
TEST_F(ThreePages, WidestFiguresAndEveryCommandFitThePanel) {
    page.setMaterialSource([] {
        return MaterialTexts{QStringLiteral("十六个字的板材名称十六个字的板材"),
                             QStringLiteral(" 28671"), QStringLiteral(" 28671"),
                             QStringLiteral("12.5")};
    });
    m.PageSheets[1] = 32767;
    m.PageUtilText[1] = "100.0%";
    PlanList list;
    list.overallShown = true;
    list.overallText = "100.00%";
    list.totalSheetsText = "32767";
    page.setOverallFigures(list);
    page.setPageCountCaption(1200);
    page.drawPage(1);
    // A four-digit caption, matching the 1200-page count set above.
    page.pageButton()->setCaption(QStringLiteral(" 1200"));
    page.show();
    // Lets the pending show and layout events run before any geometry is read.
    QCoreApplication::processEvents();

    const QRect inside = page.infoPanel()->rect();
    for (QWidget* w : page.infoPanel()->findChildren<QWidget*>()) {
        SCOPED_TRACE(w->objectName().toStdString());
        // findChildren also returns deeper descendants, and their geometry is relative to their
        // own parent rather than to the panel.
        EXPECT_TRUE(inside.contains(w->geometry()));
        EXPECT_GE(w->width(), w->sizeHint().width());
        EXPECT_GE(w->height(), w->sizeHint().height());
    }

    int settings = 0;
    QObject::connect(&page, &DiagramPage::settingsRequested, [&settings] { ++settings; });
    // Looked up by the object name ConfigP; a click on it must emit settingsRequested exactly
    // once.
    auto* config = page.infoPanel()->findChild<QPushButton*>(QStringLiteral("ConfigP"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->text(), QStringLiteral("打印参数设置"));
    config->click();
    EXPECT_EQ(settings, 1);
}

// The printing picture is a label inside the box that stays hidden until showPrintingPicture. Each
// of four actions must hide it again.
TEST_F(ThreePages, PrintingPictureGoesWithTheMouseOrAPageChange) {
    QLabel* picture = page.printingPicture();
    ASSERT_EQ(picture->parentWidget(), page.box());
    EXPECT_TRUE(picture->isHidden());
    // A move with no button held, as when the pointer only passes over.
    const auto move = [](QWidget* w) {
        const QPointF at = QRectF(w->rect()).center();
        QMouseEvent event(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    };
    const struct {
        const char* what;
        std::function<void()> hide;
    } ways[] = {
        {"mouse over the diagram", [&] { move(page.box()); }},
        {"mouse over the picture", [&] { move(picture); }},
        {"next page", [&] { Click(page.label("LabHy"), Qt::LeftButton); }},
        {"page button", [&] { Click(page.pageButton(), Qt::LeftButton); }},
    };
    // The picture is shown again for each way, so every way starts from the visible state.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        page.showPrintingPicture();
        EXPECT_FALSE(picture->isHidden());
        // Centred across the box and placed 4/10 of its height down. With the 388-pixel box that
        // is 1552 / 10 = 155 after integer division.
        EXPECT_EQ(picture->x(), (page.box()->width() - picture->width()) / 2);
        EXPECT_EQ(picture->y(), page.box()->height() * 4 / 10);
        way.hide();
        EXPECT_TRUE(picture->isHidden());
    }
}

// Only a left click on the box emits planListRequested; a right click emits nothing.
TEST_F(ThreePages, AClickOnTheDiagramAsksForThePlanList) {
    int requests = 0;
    QObject::connect(&page, &DiagramPage::planListRequested, [&requests] { ++requests; });
    Click(page.box(), Qt::LeftButton);
    EXPECT_EQ(requests, 1);
    Click(page.box(), Qt::RightButton);
    EXPECT_EQ(requests, 1);
}

TEST_F(ThreePages, HoveringAPartNamesItsKindSizeAndName) {
    // Changed in the fixture's plan after setPlan, and the tips below must show it.
    m.PartName[1] = "侧板";
    page.drawPage(2);
    DiagramBox* box = page.box();
    // The same mapping the renderer uses from sheet millimetres to box pixels, so sheet points
    // land on the drawn parts.
    const QTransform toBox = SheetToBox(QRectF(box->rect()), m.SheetLenK, m.SheetWidK);
    // Both (300, 200) and (900, 10) fall on one of page 2's two parts. (2000, 1000) lies off both,
    // so it gets the box's own tip.
    const struct {
        QPointF sheet;
        QString tip;
    } cases[] = {
        {{300, 200}, u"零件 1：600 × 400  侧板"_s},
        {{900, 10}, u"零件 1：600 × 400  侧板"_s},
        {{2000, 1000}, kDiagramBoxTip},  // beside the parts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box->tipAt(toBox.map(c.sheet).toPoint()), c.tip);
    }

    // Through the window system's tooltip event, as the pointer rests on the part.
    page.show();
    const QPoint at = toBox.map(QPointF(300, 200)).toPoint();
    // The ToolTip help event that the window system sends when the pointer rests; the box answers
    // it by showing the text through QToolTip.
    QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &help);
    EXPECT_EQ(QToolTip::text(), u"零件 1：600 × 400  侧板"_s);
    // Images are saved only when MAKO68_SHOT_DIR is set, and they play no part in the checks.
    if (const QString dir = qEnvironmentVariable("MAKO68_SHOT_DIR"); !dir.isEmpty()) {
        QImage shot = page.grab().toImage();
        QPainter painter(&shot);
        // The tip is a separate top-level window of class QTipLabel. It is grabbed on its own and
        // drawn over the page at its global position mapped back to the page.
        for (QWidget* tip : QApplication::topLevelWidgets()) {
            if (tip->isVisible() && tip->inherits("QTipLabel")) {
                painter.drawPixmap(page.mapFromGlobal(tip->pos()), tip->grab());
            }
        }
        painter.end();
        shot.save(dir + u"/diagram-tooltip.png"_s);
        // Rendered at a device pixel ratio of 4 for a larger image of the button.
        QPixmap button(page.pageButton()->size() * 4);
        button.setDevicePixelRatio(4);
        page.pageButton()->render(&button);
        button.save(dir + u"/page-button.png"_s);
    }
    // Hidden here so the tip does not carry into the next test.
    QToolTip::hideText();
}

// PageDown, Right and Down go forward, and PageUp, Left and Up go back. This must hold whether the
// focus is on the page itself or on the ComGoFaTz button inside it.
TEST_F(ThreePages, PageKeysTurnPagesWhereverTheFocusIsOnThePage) {
    page.show();
    page.activateWindow();
    // Keys reach the focus widget only in an active window, so the test stops if activation never
    // comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    page.setFocus();
    QWidget* button = page.findChild<QPushButton*>(u"ComGoFaTz"_s);
    const struct {
        Qt::Key key;
        QWidget* focus;
        int page;
    } steps[] = {
        {Qt::Key_PageDown, &page, 2},  {Qt::Key_Right, &page, 3}, {Qt::Key_Down, &page, 1},
        {Qt::Key_PageUp, &page, 3},    {Qt::Key_Left, button, 2}, {Qt::Key_Up, button, 1},
        {Qt::Key_PageDown, button, 2},
    };
    for (const auto& s : steps) {
        s.focus->setFocus();
        // Sends a press and a release of the key to the widget that holds the focus.
        QTest::keyClick(s.focus, s.key);
        EXPECT_EQ(page.currentPage(), s.page) << QKeySequence(s.key).toString().toStdString();
        EXPECT_EQ(page.box()->page(), s.page);
    }
}

}  // namespace
}  // namespace mako68
