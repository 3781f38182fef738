/*
 * Tests for choosing tips, for the tip and about windows, and for their drawing. TipsFile writes a
 * tips file into a temporary folder of its own. Sequence supplies fixed random values, so a chosen
 * tip can be predicted. TipList turns a random value in [0, 1] into a one-based tip number. frmTip
 * shows that tip and paints bands from its outer to its inner colour. frmAbout builds its title
 * and version text from the values it is given.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "periphery/core/AboutTexts.h"
#include "periphery/core/TipList.h"
#include "periphery/frmAbout.h"
#include "periphery/frmTip.h"

namespace mako68 {
namespace {

// A tips file with `text` in a folder of its own.
class TipsFile {
public:
    // dir_ is constructed before this body runs, so path() already names a folder that the file
    // can be written into.
    explicit TipsFile(const QByteArray& text) {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString path() const { return dir_.filePath(QStringLiteral("Help_Day")); }

private:
    // The folder and the tips file in it live exactly as long as the TipsFile object.
    QTemporaryDir dir_;
};

// Cycles through fixed numbers in [0, 1).
TipList::Random Sequence(std::vector<double> values) {
    // The counter is shared, so every copy of the returned function advances the same position.
    // For example, {0.0, 0.7, 0.99} yields 0.0, 0.7, 0.99, 0.0 and so on.
    auto at = std::make_shared<std::size_t>(0);
    return [values, at] { return values[(*at)++ % values.size()]; };
}

TEST(TipList, ChoosesEveryTipByTheWholePartOfRandomTimesCountPlusOne) {
    // The blank line and the line of spaces are dropped, which leaves three tips.
    const TipsFile file("第一条\n第二条\n\n   \n第三条\n");
    const struct {
        double random;
        int number;
    } cases[] = {{0.0, 1}, {0.33, 1}, {0.34, 2}, {0.5, 2}, {0.67, 3}, {0.999999, 3}, {1.0, 3}};
    for (const auto& c : cases) {
        TipList tips([&] { return c.random; });
        ASSERT_TRUE(tips.LoadTips(file.path()));
        EXPECT_EQ(tips.Tips(), (QStringList{"第一条", "第二条", "第三条"}));
        EXPECT_EQ(tips.CurrentNumber(), c.number) << c.random;
        EXPECT_EQ(tips.CurrentTip(), tips.Tips()[c.number - 1]);
    }
    TipList none(Sequence({0.5}));
    // Both an empty path and a missing file report failure and leave the list empty.
    EXPECT_FALSE(none.LoadTips(QString()));
    EXPECT_FALSE(none.LoadTips(file.path() + QStringLiteral(".missing")));
    EXPECT_TRUE(none.Tips().isEmpty());
}

TEST(frmTip, OneTipAlwaysShowsAndNoTipsShowNothing) {
    const TipsFile one("只有这一条提示。\n");
    frmTip tip(one.path(), 0xFF9080, 0xF0F0F0, Sequence({0.0, 0.7, 0.99}));
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("日积月累"));
    // With a single tip, every random value in the sequence must map to that same tip, across four
    // clicks.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tip.TipText(), QStringLiteral("只有这一条提示。"));
        tip.findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
    }
    // An empty file and a file of newlines alone both yield no tips, and asking for the next tip
    // keeps the text empty.
    for (const QByteArray& text : {QByteArray(), QByteArray("\n\n")}) {
        const TipsFile empty(text);
        frmTip blank(empty.path(), 0xFF9080, 0xF0F0F0, Sequence({0.5}));
        EXPECT_EQ(blank.TipText(), QString());
        blank.NextTip();
        EXPECT_EQ(blank.TipText(), QString());
    }
    frmTip missing(QStringLiteral("/nonexistent/Help_Day"), 0xFF9080, 0xF0F0F0, Sequence({0.5}));
    EXPECT_EQ(missing.TipText(), QString());
}

TEST(frmTip, BackgroundBandsRunFromTheOuterToTheInnerFrameColour) {
    const TipsFile one("提示\n");
    const QColor outer(10, 20, 250);
    const QColor inner(250, 240, 10);
    frmTip tip(one.path(), ToWinColor(outer), ToWinColor(inner), Sequence({0.0}));
    const QImage image = tip.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), outer);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), outer);
    EXPECT_EQ(image.pixelColor(8, 8), inner);
    // Ring 4 lies halfway, every component rounded half to even.
    EXPECT_EQ(image.pixelColor(4, 4), QColor(130, 130, 130));
}

TEST(frmAbout, ShowsCaptionTitleAndVersion) {
    EXPECT_EQ(VersionText(6, 7, 0), QStringLiteral("版本 6.7.0"));
    // The numbers are joined with dots and no padding, so 12 stays "12".
    EXPECT_EQ(VersionText(0, 1, 12), QStringLiteral("版本 0.1.12"));
    frmAbout about(QStringLiteral("标题"), AboutVersion{6, 7, 0}, 0xFF9080, 0xF0F0F0);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("关于 标题"));
    EXPECT_EQ(about.TitleText(), QStringLiteral("《标题》"));
    EXPECT_EQ(about.VersionLabel(), QStringLiteral("版本 6.7.0"));
    EXPECT_EQ(about.InformationLines().size(), 6);
    for (const QString& line : about.InformationLines()) EXPECT_FALSE(line.isEmpty());
}

}  // namespace
}  // namespace mako68
