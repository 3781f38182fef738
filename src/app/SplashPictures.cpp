/*
 * Paints the splash window's pictures with QPainter. The background is painted directly at the
 * screen size. The title, the cutting pattern and the click hint are each drawn in fixed design
 * coordinates onto a transparent canvas of design size times scale, with the painter scaled to
 * match, so the same drawing code fits any screen.
 */
#include "app/SplashPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace mako68 {

namespace {

QFont SansFont(qreal pixelSize, int weight = QFont::Normal) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans")});
    // Sizes are in design units that the painter's scale enlarges; rounding with a floor of 1
    // keeps the size valid, for example 0.4 becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// A transparent picture of the scaled design size with a painter in design coordinates.
QPixmap ScaledCanvas(const QSize& design, const QSizeF& scale) {
    // Example: 640 by 110 at scale 1.5 gives 960 by 165; the floor of 1 keeps a tiny scale from
    // producing a null pixmap.
    QPixmap pixmap(qMax(1, qRound(design.width() * scale.width())),
                   qMax(1, qRound(design.height() * scale.height())));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void BeginDesign(QPainter& painter, const QSizeF& scale) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale.width(), scale.height());
}

}  // namespace

QPixmap DrawBackground(const QSize& size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(18, 42, 78));
    sky.setColorAt(0.55, QColor(30, 84, 120));
    sky.setColorAt(1, QColor(12, 30, 52));
    painter.fillRect(pixmap.rect(), sky);

    // Faint saw lines across the whole screen, like a sheet marked out for cutting.
    painter.setPen(QPen(QColor(255, 255, 255, 18), 1));
    // The grid spacing is a 24th of the width but at least 24 pixels: a 1920-pixel width gives 80,
    // and a 400-pixel width gives 24.
    const int step = qMax(24, size.width() / 24);
    for (int x = step; x < size.width(); x += step) painter.drawLine(x, 0, x, size.height());
    for (int y = step; y < size.height(); y += step) painter.drawLine(0, y, size.width(), y);

    // Centred a little above the middle with a radius of 45% of the width, the glow fades to fully
    // transparent at its edge.
    QRadialGradient glow(size.width() * 0.5, size.height() * 0.42, size.width() * 0.45);
    glow.setColorAt(0, QColor(120, 190, 255, 70));
    glow.setColorAt(1, QColor(120, 190, 255, 0));
    painter.fillRect(pixmap.rect(), glow);
    return pixmap;
}

QPixmap DrawYh(const QSizeF& scale) {
    QPixmap pixmap = ScaledCanvas(kYhDesignSize, scale);
    QPainter painter(&pixmap);
    BeginDesign(painter, scale);
    const QRectF box(0, 0, kYhDesignSize.width(), kYhDesignSize.height());

    painter.setFont(SansFont(54, QFont::Bold));
    const QString title = QStringLiteral("板材下料优化");
    painter.setPen(QColor(0, 0, 0, 90));
    // The title is drawn twice, first in translucent black shifted by 3, then in gold on top,
    // giving a drop shadow; trimming 34 from the bottom centres it in the top 76 units of the
    // 110-unit box.
    painter.drawText(box.translated(3, 3).adjusted(0, 0, 0, -34), Qt::AlignCenter, title);
    // The gradient spans y 10 to 76, the band the title occupies.
    QLinearGradient gold(0, 10, 0, 76);
    gold.setColorAt(0, QColor(255, 244, 200));
    gold.setColorAt(1, QColor(240, 180, 70));
    painter.setPen(QPen(QBrush(gold), 1));
    painter.drawText(box.adjusted(0, 0, 0, -34), Qt::AlignCenter, title);

    painter.setFont(SansFont(20));
    painter.setPen(QColor(210, 230, 250));
    // The subtitle starts at y 78, just below the title band.
    painter.drawText(box.adjusted(0, 78, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("mako68  ·  锯切方案计算与图表"));
    return pixmap;
}

QPixmap DrawGg(const QSizeF& scale) {
    QPixmap pixmap = ScaledCanvas(kGgDesignSize, scale);
    QPainter painter(&pixmap);
    BeginDesign(painter, scale);

    // A stock sheet 2440 x 1220 seen from above, parts laid out in columns and rows.
    const QRectF sheet(15, 15, 300, 120);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawRect(sheet.translated(5, 5));
    painter.setBrush(QColor(236, 214, 170));
    painter.drawRect(sheet);

    struct Part {
        QRectF rect;
        QColor colour;
    };
    // The columns start at x 15, 111 and 175 and end at 285, leaving a 30-unit offcut up to the
    // sheet's right edge at 315.
    const Part parts[] = {
        {{15, 15, 96, 60}, QColor(120, 170, 220)},  {{15, 75, 96, 60}, QColor(120, 170, 220)},
        {{111, 15, 64, 40}, QColor(150, 200, 140)}, {{111, 55, 64, 40}, QColor(150, 200, 140)},
        {{111, 95, 64, 40}, QColor(150, 200, 140)}, {{175, 15, 110, 52}, QColor(230, 160, 110)},
        {{175, 67, 55, 68}, QColor(210, 140, 180)}, {{230, 67, 55, 68}, QColor(210, 140, 180)},
    };
    for (const Part& part : parts) {
        painter.setBrush(part.colour);
        painter.setPen(QPen(QColor(60, 50, 40), 0.8));
        // Each part is shrunk by 0.8 on every side, so a thin strip of sheet colour separates
        // neighbouring parts.
        painter.drawRect(part.rect.adjusted(0.8, 0.8, -0.8, -0.8));
    }
    // The offcut at the right end, hatched.
    painter.setBrush(QBrush(QColor(150, 120, 90), Qt::BDiagPattern));
    painter.drawRect(QRectF(285, 15, 30, 120).adjusted(0.8, 0.8, -0.8, -0.8));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 1.5));
    // The outline is drawn after the parts so it lies over their outer edges.
    painter.drawRect(sheet);

    // The first saw cut, as a dashed red line.
    painter.setPen(QPen(QColor(220, 40, 40), 1.4, Qt::DashLine));
    // The cut falls on x 111, the first column's edge, and overshoots the sheet's 15 to 135 by 7
    // at each end.
    painter.drawLine(QPointF(111, 8), QPointF(111, 142));
    return pixmap;
}

QPixmap DrawZJ(const QSizeF& scale) {
    QPixmap pixmap = ScaledCanvas(kZJDesignSize, scale);
    QPainter painter(&pixmap);
    BeginDesign(painter, scale);
    const QRectF box(0, 0, kZJDesignSize.width(), kZJDesignSize.height());

    QPainterPath pill;
    // Insets of 80 and 8 make the pill 400 by 40; a corner radius of 20, half its height, turns
    // its ends into semicircles.
    pill.addRoundedRect(box.adjusted(80, 8, -80, -8), 20, 20);
    painter.fillPath(pill, QColor(255, 255, 255, 40));
    painter.setPen(QPen(QColor(255, 255, 255, 140), 1));
    painter.drawPath(pill);

    painter.setFont(SansFont(18));
    painter.setPen(QColor(240, 248, 255));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("单击这里进入下料任务"));
    return pixmap;
}

}  // namespace mako68
