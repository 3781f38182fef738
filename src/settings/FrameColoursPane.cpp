/*
 * Lets the user pick the two frame colours: each of two clickable swatches edits one of the
 * settings' FrameColorA and FrameColorB, and a sample label shows the panel colour worked out from
 * them. A click runs ChooseColour, which asks the prompts for a colour starting from the stored
 * one, writes it straight into the shared settings, recolours everything through ShowValues and
 * emits ColoursChanged. The OK button only re-emits SaveWanted; storing is left to whoever
 * connects it.
 */
#include "settings/FrameColoursPane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/panes/ClickablePicture.h"
#include "app/storage/SettingsStore.h"
#include "platform/widgets/Prompts.h"
#include "presentation/GradientPainters.h"

namespace mako68 {

namespace {

// Fixed swatch size in logical pixels, shared by both swatches so they line up in the grid.
constexpr int kSwatchW = 64;
constexpr int kSwatchH = 34;

// The same name is given as both constructor arguments; auto-filled background is what lets Colour
// show through.
ClickablePicture* MakeSwatch(const QString& name, const QString& tooltip, QWidget* parent) {
    auto* swatch = new ClickablePicture(name, name, parent);
    swatch->setFixedSize(kSwatchW, kSwatchH);
    swatch->setToolTip(tooltip);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    swatch->setCursor(Qt::PointingHandCursor);
    return swatch;
}

// Changes only the Window role; it shows only because each coloured label has autoFillBackground
// on.
void Colour(QLabel* label, WinColor colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    label->setPalette(palette);
}

}  // namespace

FrameColoursPane::FrameColoursPane(SysIni& settings, Prompts& prompts, QWidget* parent)
    : ConfigPane(5, QStringLiteral("边框色彩设置"), parent),
      settings_(settings),
      prompts_(prompts) {
    Body()->addWidget(new QLabel(QStringLiteral("点击以下色块分别设置过渡色"), this));
    auto* swatches = new QGridLayout;
    swatches->setHorizontalSpacing(24);
    auto* light = MakeSwatch(QStringLiteral("Kj1C"), QStringLiteral("框架条过渡色的浅颜色"), this);
    auto* dark = MakeSwatch(QStringLiteral("Kj2C"), QStringLiteral("框架条过渡色的深颜色"), this);
    // Kept so ShowValues and Swatch can reach the swatches later.
    kj1C_ = light;
    kj2C_ = dark;
    swatches->addWidget(light, 0, 0, Qt::AlignCenter);
    swatches->addWidget(dark, 0, 1, Qt::AlignCenter);
    swatches->addWidget(new QLabel(QStringLiteral("外侧颜色"), this), 1, 0, Qt::AlignCenter);
    swatches->addWidget(new QLabel(QStringLiteral("内侧颜色"), this), 1, 1, Qt::AlignCenter);
    Body()->addLayout(swatches);

    // The sample sits in the pane with the frame the panels will wear.
    auto* sampleRow = new QHBoxLayout;
    sampleRow->setContentsMargins(12, 12, 12, 4);
    picSC_ = new QLabel(QStringLiteral("样  板"), this);
    picSC_->setObjectName(QStringLiteral("PicSC"));
    picSC_->setAlignment(Qt::AlignCenter);
    picSC_->setAutoFillBackground(true);
    picSC_->setMinimumHeight(44);
    sampleRow->addWidget(picSC_);
    Body()->addLayout(sampleRow);
    Body()->addStretch(1);
    addFramedChild(picSC_);

    // Each lambda fixes the swatch index: 0 edits FrameColorA, 1 edits FrameColorB.
    connect(light, &ClickablePicture::Clicked, this, [this] { ChooseColour(0); });
    connect(dark, &ClickablePicture::Clicked, this, [this] { ChooseColour(1); });
    connect(AddOkButton(QStringLiteral("ComScQuit")), &QPushButton::clicked, this,
            &FrameColoursPane::SaveWanted);
    AddCloseImage(QStringLiteral("ImgScQuit"));
}

void FrameColoursPane::ShowValues() {
    // The settings keep colours as 32-bit integers; the cast lets ToQColor convert them.
    const auto colorA = static_cast<WinColor>(settings_.FrameColorA);
    const auto colorB = static_cast<WinColor>(settings_.FrameColorB);
    Colour(kj1C_, colorA);
    Colour(kj2C_, colorB);
    // The sample colour is not stored but asked from the pane after its frame colours are set, so
    // this order must stay.
    setFrameColors(colorA, colorB);
    Colour(picSC_, framePanelColor());
}

void FrameColoursPane::ChooseColour(int swatch) {
    // A reference into the settings, so the assignment below edits them directly; any swatch other
    // than 0 selects FrameColorB.
    std::int32_t& value = swatch == 0 ? settings_.FrameColorA : settings_.FrameColorB;
    const std::optional<QColor> chosen =
        prompts_.ChooseColour(window(), ToQColor(static_cast<WinColor>(value)));
    // A cancelled box or an invalid colour leaves the settings unchanged and emits nothing.
    if (!chosen || !chosen->isValid()) return;
    value = static_cast<std::int32_t>(ToWinColor(*chosen));
    // Recolour first, then emit, so listeners repaint with the value already in the settings.
    ShowValues();
    emit ColoursChanged();
}

}  // namespace mako68
