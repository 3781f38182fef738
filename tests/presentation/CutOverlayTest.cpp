/*
 * Tests for the cut overlay on a diagram page. CutPixels counts pixels of the cut colour in a grab
 * of the drawing box. The tests compare that count with the box geometry as the overlay is
 * switched on and off. The listed sequence is checked against DecomposePage run on the same plan.
 * The usable offcut size is driven through the panel's spin box. One layout that straight
 * through-cuts cannot divide checks the message shown for it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QSpinBox>

#include "PlanFixtures.h"
#include "presentation/CutOverlay.h"
#include "presentation/DiagramPage.h"

namespace mako68 {
namespace {

// Pixels of the cut lines' colour in a grab of the box.
int CutPixels(QWidget* box) {
    // Only pixels exactly equal to kCutLineColour count, so blended edge pixels are ignored.
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kCutLineColour) ++count;
        }
    }
    return count;
}

// One page on 2440 x 1220: two rows of three 600 x 400 parts, the rest offcut.
struct CutsPage : testing::Test {
    CutsPage() {
        m = test::PlanOf(2440, 1220, {{600, 400}}, {"01X030210001000"});
        // Two utilisation entries are filled with the same text.
        m.PageUtilText.assign(2, "48.3%");
        page.setPlan(&m);
        // The layout size is set before drawing, since the box geometry is compared later.
        page.layOut(800, 514);
        page.drawPage(1);
    }
    PlanModel m;
    DiagramPage page;
};

TEST_F(CutsPage, OffByDefaultAndTheLayoutStaysAsItWas) {
    EXPECT_FALSE(page.cutsShown());
    EXPECT_FALSE(page.printCuts());
    EXPECT_FALSE(page.cutPanel()->isVisibleTo(&page));
    // The geometry is kept so that hiding the cuts can be shown to restore it exactly.
    const QRect before = page.box()->geometry();
    EXPECT_EQ(CutPixels(page.box()), 0);

    page.setCutsShown(true);
    EXPECT_TRUE(page.cutPanel()->isVisibleTo(&page));
    EXPECT_LT(page.box()->width(), before.width());  // the list takes room on the right
    EXPECT_LE(page.box()->geometry().right(), page.cutPanel()->geometry().left());
    EXPECT_GT(CutPixels(page.box()), 0);

    page.setCutsShown(false);
    EXPECT_EQ(page.box()->geometry(), before);
    EXPECT_EQ(CutPixels(page.box()), 0);
}

TEST_F(CutsPage, ListsTheSequenceOfTheShownPageWithTheUsersOffcutSize) {
    page.setCutsShown(true);
    // The sequence is computed separately to build the expected header from its cut count and
    // stage count.
    const CutSequence sequence = DecomposePage(m, 1);
    ASSERT_TRUE(sequence.guillotine);
    QStringList items;
    for (int i = 0; i < page.cutList()->count(); ++i) items << page.cutList()->item(i)->text();
    EXPECT_EQ(items.front(), QString::number(sequence.cuts.size()) + QStringLiteral(" 刀, ") +
                                 QString::number(sequence.stages) + QStringLiteral(" 级"));
    EXPECT_TRUE(items.join('\n').contains(QStringLiteral("(可用)")));
    // Raising the usable size above every offcut leaves none usable.
    page.cutPanel()->findChild<QSpinBox*>(QStringLiteral("MinOffcutLength"))->setValue(3000);
    items.clear();
    for (int i = 0; i < page.cutList()->count(); ++i) items << page.cutList()->item(i)->text();
    EXPECT_FALSE(items.join('\n').contains(QStringLiteral("(可用)")));
    EXPECT_EQ(page.usableOffcut().minLength, 3000);
}

TEST(CutOverlay, OutlinesThePieceNoStraightCutDivides) {
    // A pinwheel of four 600 x 400 parts around a hole: no cut runs through the sheet.
    PlanModel m = test::PlanOf(1000, 1000, {{600, 400}},
                               {"01X010110001000"
                                "01Y010112581000"
                                "01X010111901258"
                                "01Y010110001190"});
    DiagramPage page;
    page.setPlan(&m);
    page.layOut(800, 514);
    page.drawPage(1);
    page.setCutsShown(true);
    // The sequence exists once cuts are shown, even though the layout is not guillotine.
    ASSERT_TRUE(page.box()->cutSequence());
    EXPECT_FALSE(page.box()->cutSequence()->guillotine);
    EXPECT_GT(CutPixels(page.box()), 0);
    // The first list item reports that through-saw cuts cannot finish the page, instead of giving
    // a cut count.
    EXPECT_TRUE(page.cutList()->item(0)->text().startsWith(QStringLiteral("无法用直通锯切完成")));
}

}  // namespace
}  // namespace mako68
