/*
 * Builds the common frame of a settings pane: a white gradient panel named PedP(index), an
 * optional bold blue title, and a body layout that takes the spare height. Subclasses fill Body()
 * before calling AddOkButton, because rows are appended to the outer layout in call order. The
 * close picture sits outside any layout at a fixed place from the top-right corner, and
 * resizeEvent keeps it there.
 */
#include "settings/ConfigPane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/panes/ClickablePicture.h"
#include "app/panes/PaneIcons.h"

namespace mako68 {

namespace {
constexpr int kCloseSize = 18;
}

ConfigPane::ConfigPane(int index, const QString& title, QWidget* parent)
    : GradientPanel(parent), index_(index) {
    setObjectName(QStringLiteral("PedP(%1)").arg(index));
    setBackground(Qt::white);
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(14, 10, 14, 12);
    outer_->setSpacing(8);
    // An empty title adds no caption, so the body starts at the top margin.
    if (!title.isEmpty()) {
        auto* caption = new QLabel(title, this);
        caption->setObjectName(QStringLiteral("PaneTitle"));
        QFont font = caption->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() + 1);
        caption->setFont(font);
        caption->setStyleSheet(QStringLiteral("color: #1a4f8a;"));
        outer_->addWidget(caption);
    }
    body_ = new QVBoxLayout;
    body_->setSpacing(6);
    outer_->addLayout(body_, 1);
}

QPushButton* ConfigPane::AddOkButton(const QString& name) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("确 定"), this);
    ok->setObjectName(name);
    ok->setMinimumWidth(84);
    row->addWidget(ok);
    outer_->addLayout(row);
    return ok;
}

ClickablePicture* ConfigPane::AddCloseImage(const QString& name) {
    auto* close = new ClickablePicture(name, name, this);
    close->setPixmap(PanePicture(QStringLiteral("exit"), kCloseSize));
    close->setFixedSize(kCloseSize + 2, kCloseSize + 2);
    close->setToolTip(QStringLiteral("关闭本窗口"));
    close->setCursor(Qt::PointingHandCursor);
    close_ = close;
    // Placed six pixels from the top and right edges of the pane's current width.
    close->move(width() - close->width() - 6, 6);
    connect(close, &ClickablePicture::Clicked, this, &QWidget::hide);
    return close;
}

void ConfigPane::resizeEvent(QResizeEvent* event) {
    // Moves the close picture back to the top-right corner on every resize, but only once
    // AddCloseImage has made it.
    if (close_) close_->move(width() - close_->width() - 6, 6);
    GradientPanel::resizeEvent(event);
}

}  // namespace mako68
