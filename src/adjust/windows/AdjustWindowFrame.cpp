/*
 * Builds the chrome shared by both adjustment windows. BuildWindowFrame fixes the size and
 * caption, lays a gradient surface over the window and puts a status bar along the bottom.
 * LowerPanel adds a coloured panel registered as a framed child of that surface. SetUpListGrid
 * turns a table into a read-only list that selects one whole row at a time. Callers then place
 * their own content on the returned surface.
 */
#include "adjust/windows/AdjustWindowFrame.h"

#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>

#include "presentation/GradientPanel.h"

namespace mako68 {
namespace {

constexpr int kStatusH = 20;
constexpr int kRowH = 18;

}  // namespace

WindowFrame BuildWindowFrame(QWidget* window, const AdjustHost& host, const QString& what,
                             const char* surfaceName) {
    window->setWindowTitle(QStringLiteral(" ") + host.applicationTitle + QString(8, u' ') + what +
                           QStringLiteral("       === ") + host.orgName + QStringLiteral(" ==="));
    window->setFixedSize(kAdjustWindowW, kAdjustWindowH);
    WindowFrame frame;
    frame.surface = new GradientPanel(window);
    frame.surface->setObjectName(QString::fromLatin1(surfaceName));
    // The surface ends 2 pixels below the status bar's top: 568 − 20 + 2 = 550, while the bar
    // starts at 548.
    frame.surface->setGeometry(0, 0, kAdjustWindowW, kAdjustWindowH - kStatusH + 2);
    frame.surface->setFrameColors(host.frameColorA, host.frameColorB);
    frame.surface->setBackground(ToQColor(frame.surface->framePanelColor()));
    frame.statusBar = new QStatusBar(window);
    frame.statusBar->setObjectName(QStringLiteral("Smsg"));
    frame.statusBar->setSizeGripEnabled(false);
    frame.statusBar->setGeometry(0, kAdjustWindowH - kStatusH, kAdjustWindowW, kStatusH);
    frame.status = new QLabel(host.statusText, frame.statusBar);
    // Stretch 1 lets the label fill the bar's width.
    frame.statusBar->addWidget(frame.status, 1);
    return frame;
}

QWidget* LowerPanel(GradientPanel* surface, const char* name, const QRect& geometry,
                    WinColor color) {
    auto* panel = new QWidget(surface);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    // Without auto-fill the palette's Window colour would not be painted behind the panel.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    panel->setPalette(palette);
    surface->addFramedChild(panel);
    return panel;
}

void SetUpListGrid(QTableWidget* grid) {
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kRowH);
}

}  // namespace mako68
