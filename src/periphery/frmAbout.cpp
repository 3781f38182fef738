/*
 * Builds the about window from the about texts on a banded panel. A header holds the picture,
 * title and version, followed by a separator, one wrapping label per information line, a second
 * separator and the 确定 button. The title, version and line labels are kept as members so the
 * accessors read back what is shown. 确定 and Escape both close the window.
 */
#include "periphery/frmAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/panes/PaneIcons.h"
#include "periphery/WindowFrame.h"
#include "periphery/core/AboutTexts.h"
#include "presentation/GradientPanel.h"

namespace mako68 {

namespace {

// 6300 x 4290 twips over all, less the border and the caption.
constexpr QSize kClientSize(411, 252);

// The line is parented to the given widget, which owns and deletes it.
QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

frmAbout::frmAbout(const QString& applicationTitle, AboutVersion version, WinColor colorA,
                   WinColor colorB, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AboutCaption(applicationTitle));
    // The size is fixed before AddBanding, which copies the window's rectangle.
    SetUpSmallWindow(this, kClientSize);

    GradientPanel* banding = AddBanding(this, QStringLiteral("Banding"), colorA, colorB);

    // The layout goes on the banding, which covers the client area and holds the controls.
    auto* layout = new QVBoxLayout(banding);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setSpacing(4);
    auto* head = new QHBoxLayout;
    auto* picIcon = new QLabel(banding);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(PanePicture(QStringLiteral("calc"), 48));
    head->addWidget(picIcon);
    auto* titles = new QVBoxLayout;
    lblTitle_ = new QLabel(AboutTitle(applicationTitle), banding);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle_->font();
    big.setBold(true);
    // The title is bold and four points above the label's default size.
    big.setPointSizeF(big.pointSizeF() + 4);
    lblTitle_->setFont(big);
    titles->addWidget(lblTitle_);
    lblVersion_ = new QLabel(VersionText(version.major, version.minor, version.revision), banding);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    titles->addWidget(lblVersion_);
    // Stretch 1 gives the titles the width left beside the picture.
    head->addLayout(titles, 1);
    layout->addLayout(head);
    layout->addWidget(Separator(banding));

    const QStringList lines = AboutLines();
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines[i], banding);
        // Names run Lbls(0) to Lbls(5), one per line of AboutLines in order. InformationLines
        // reads them back in that same order.
        label->setObjectName(QStringLiteral("Lbls(%1)").arg(i));
        label->setWordWrap(true);
        lbls_ << label;
        layout->addWidget(label);
    }
    // The stretch takes the spare height, keeping the button row at the bottom.
    layout->addStretch(1);
    layout->addWidget(Separator(banding));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("确定"), banding);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    row->addWidget(ok);
    layout->addLayout(row);

    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window just as 确定 does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

QString frmAbout::TitleText() const {
    return lblTitle_->text();
}

QString frmAbout::VersionLabel() const {
    return lblVersion_->text();
}

QStringList frmAbout::InformationLines() const {
    QStringList lines;
    for (const QLabel* label : lbls_) lines << label->text();
    return lines;
}

}  // namespace mako68
