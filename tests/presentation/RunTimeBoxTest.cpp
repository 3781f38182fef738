#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "presentation/RunTimeBox.h"

namespace mako68 {
namespace {

// The bar over a 100 x 10 scale drawn 200 x 20 pixels: p percent fill 2p pixels.
TEST(ShowProgress, BarFollowsThePercentage) {
    const struct {
        float percent;
        int barEnd;  // first pixel column left white
    } cases[] = {{0.0f, 0}, {37.5f, 75}, {100.0f, 200}, {120.0f, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        QImage image(200, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        {
            QPainter painter(&image);
            ShowProgress(painter, QRectF(0, 0, 200, 20), c.percent);
        }
        // Row 19 lies below the text, which starts at x = 96.
        for (int x = 0; x < 96; ++x) {
            const WinColor want = x < c.barEnd ? kRunTimeBarColor : 0xFFFFFFu;
            ASSERT_EQ(ToWinColor(image.pixelColor(x, 19)), want) << x;
        }
    }
}

}  // namespace
}  // namespace mako68
