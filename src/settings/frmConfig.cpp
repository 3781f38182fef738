/*
 * Builds the settings window: a gradient surface holding a menu column on the left and every pane
 * stacked in one rectangle on the right. panes_ is indexed by each pane's Index(), with slots no
 * pane claims left null; the printer picture pane is always shown behind the others. ComSet hides
 * the other panes, raises the chosen one, checks its menu button and refreshes its values. Each
 * pane's SaveWanted writes through PutSysIni or PutSysFonts and reports a failure in one message;
 * colour changes redraw the frames of the surface and every pane and are passed on as
 * FrameColorsChanged.
 */
#include "settings/frmConfig.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/storage/SettingsStore.h"
#include "platform/widgets/Prompts.h"
#include "presentation/GradientPanel.h"
#include "settings/CalcParamsPane.h"
#include "settings/FrameColoursPane.h"
#include "settings/PrintFontsPane.h"
#include "settings/PrintFormatPane.h"
#include "settings/PrinterPane.h"
#include "settings/core/SettingsTexts.h"

namespace mako68 {

namespace {

// Logical pixels, one pixel being 15 twips. The window is 7980 x 5430 twips over all; its
// client area is the frame surface, 8 pixels narrower and 0.91 of that height.
constexpr QSize kClientSize(532 - 8, 329);
// Pane and menu rectangles in logical pixels inside the client area.
constexpr QRect kPaneRect(200, 32, 290, 264);
constexpr QRect kMenuRect(36, 32, 129, 264);

struct MenuButton {
    int index;
    const char16_t* caption;
};
// The menu order differs from the indices; each button's object name carries its index so ComSet
// can find it.
constexpr MenuButton kMenu[] = {
    {1, u"打印格式设置"}, {0, u"打印机设置"},   {2, u"打印字体设置"},
    {5, u"边框色彩设置"}, {4, u"可控参数设置"},
};

}  // namespace

frmConfig::frmConfig(ConfigContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QStringLiteral("参数设置"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);

    pedCfg_ = new GradientPanel(this);
    pedCfg_->setObjectName(QStringLiteral("PedCfg"));
    pedCfg_->setBoxGradient(true);
    pedCfg_->setGeometry(QRect(QPoint(0, 0), kClientSize));

    printer_ = new PrinterPane(pedCfg_);
    format_ = new PrintFormatPane(context_.settings, pedCfg_);
    fonts_ = new PrintFontsPane(context_.settings, context_.fontFamilies, pedCfg_);
    colours_ = new FrameColoursPane(context_.settings, context_.prompts, pedCfg_);
    // The parameters pane gets the main window's parameters and the improve callbacks, which may
    // be null or empty.
    params_ = new CalcParamsPane(context_.parameters, {context_.improveOn, context_.toggleImprove},
                                 pedCfg_);
    panes_ = {printer_, nullptr, nullptr, nullptr, nullptr, nullptr};
    for (ConfigPane* pane :
         {static_cast<ConfigPane*>(format_), static_cast<ConfigPane*>(fonts_),
          static_cast<ConfigPane*>(colours_), static_cast<ConfigPane*>(params_)}) {
        // Each pane goes in the slot of its own Index(), which must be within 0..5; all share one
        // rectangle and start hidden.
        panes_[pane->Index()] = pane;
        pane->setGeometry(kPaneRect);
        pane->hide();
    }
    printer_->setGeometry(kPaneRect);
    // The picture pane is shown once here; ComSet never hides it.
    printer_->show();

    BuildMenu();
    pedCfg_->addFramedChild(pedMenu_);
    pedCfg_->addFramedChild(printer_);
    RedrawFrames();

    connect(format_, &PrintFormatPane::SaveWanted, this, [this] {
        Save(false);
        format_->hide();
    });
    connect(fonts_, &PrintFontsPane::SaveWanted, this, [this] {
        // Only the fonts pane saves fonts alone; each pane hides after its save even when it
        // failed, uncovering the picture pane.
        Save(true);
        fonts_->hide();
    });
    connect(colours_, &FrameColoursPane::SaveWanted, this, [this] {
        Save(false);
        colours_->hide();
    });
    connect(colours_, &FrameColoursPane::ColoursChanged, this, [this] {
        RedrawFrames();
        emit FrameColorsChanged();
    });
    // Without the callback the label keeps the default-printer text.
    if (context_.chosenPrinter) printer_->ShowPrinter(context_.chosenPrinter());

    // The window opens on the print format pane.
    ComSet(1);
}

frmConfig::~frmConfig() = default;

void frmConfig::BuildMenu() {
    pedMenu_ = new QWidget(pedCfg_);
    pedMenu_->setObjectName(QStringLiteral("PedMenu"));
    pedMenu_->setGeometry(kMenuRect);
    pedMenu_->setAutoFillBackground(true);
    QPalette white = pedMenu_->palette();
    white.setColor(QPalette::Window, Qt::white);
    pedMenu_->setPalette(white);
    auto* layout = new QVBoxLayout(pedMenu_);
    layout->setContentsMargins(10, 14, 10, 14);
    layout->setSpacing(10);
    for (const MenuButton& item : kMenu) {
        auto* button = new QPushButton(QString::fromUtf16(item.caption), pedMenu_);
        // E.g. index 5 gives the object name "ComSet(5)".
        button->setObjectName(QStringLiteral("ComSet(%1)").arg(item.index));
        button->setMinimumHeight(36);
        // The button of the pane in front stays pressed.
        button->setCheckable(true);
        // Auto-exclusive among the buttons of the menu widget, so checking one unchecks the
        // others.
        button->setAutoExclusive(true);
        const int index = item.index;
        connect(button, &QPushButton::clicked, this, [this, index] { ComSet(index); });
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

ConfigPane* frmConfig::PedP(int index) const {
    // Out-of-range indices give nullptr, so ComSet with such an index only hides panes.
    return index >= 0 && index < static_cast<int>(panes_.size()) ? panes_[index] : nullptr;
}

int frmConfig::ShownPane() const {
    // Starts at 1 to skip the picture pane and returns the lowest visible index.
    for (int i = 1; i < static_cast<int>(panes_.size()); ++i) {
        if (panes_[i] && !panes_[i]->isHidden()) return i;
    }
    return -1;
}

void frmConfig::ComSet(int index) {
    for (ConfigPane* pane : panes_) {
        // The picture pane is skipped; ComSet(0) hides every other pane, leaving it in front
        // before the printer box opens.
        if (pane && pane != printer_ && pane->Index() != index) pane->hide();
    }
    if (ConfigPane* pane = PedP(index)) {
        pane->show();
        pane->raise();
    }
    if (auto* button = pedMenu_->findChild<QPushButton*>(QStringLiteral("ComSet(%1)").arg(index))) {
        button->setChecked(true);
    }
    switch (index) {
        case 0:
            ChoosePrinter();
            break;
        case 1:
            format_->ShowValues();
            break;
        case 2:
            // Values are still shown after the warning; the boxes then hold plain names only.
            if (!fonts_->MkZtList()) {
                context_.prompts.Message(this, PromptTitle(), NoPrinterFontsText(),
                                         PromptButtons::Ok, PromptIcon::Warning);
            }
            fonts_->ShowValues();
            break;
        case 4:
            params_->Follow();
            break;
        case 5:
            colours_->ShowValues();
            break;
        // Index 3 and unknown indices refresh nothing.
        default:
            break;
    }
}

void frmConfig::ChoosePrinter() {
    const QString current = context_.chosenPrinter ? context_.chosenPrinter() : QString();
    const std::optional<QString> chosen = context_.prompts.ChoosePrinter(this, current);
    // A cancelled box leaves the chosen printer and the label unchanged.
    if (!chosen) return;
    if (context_.setChosenPrinter) context_.setChosenPrinter(*chosen);
    printer_->ShowPrinter(*chosen);
}

void frmConfig::Save(bool fontsOnly) {
    const Status saved = fontsOnly ? PutSysFonts(context_.db, context_.settings)
                                   : PutSysIni(context_.db, context_.settings);
    // A true Status means success; otherwise the message adds the reason when there is one.
    if (saved) return;
    context_.prompts.Message(this, PromptTitle(), SettingsNotSavedText(saved.message()),
                             PromptButtons::Ok, PromptIcon::Warning);
}

void frmConfig::RedrawFrames() {
    const auto colorA = static_cast<WinColor>(context_.settings.FrameColorA);
    const auto colorB = static_cast<WinColor>(context_.settings.FrameColorB);
    pedCfg_->setFrameColors(colorA, colorB);
    // The background comes from framePanelColor, so it must follow setFrameColors.
    pedCfg_->setBackground(ToQColor(pedCfg_->framePanelColor()));
    for (ConfigPane* pane : panes_) {
        if (pane) pane->setFrameColors(colorA, colorB);
    }
}

}  // namespace mako68
