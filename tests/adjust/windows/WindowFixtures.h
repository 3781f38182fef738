#pragma once
// What the window tests share: a host answering through scripted prompts in the default frame
// colours, and pictures of windows kept when MAKO68_SHOT_DIR names a folder.

#include <QApplication>
#include <QWidget>

#include "adjust/windows/AdjustHost.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "presentation/GradientPainters.h"

namespace mako68::test {

inline AdjustHost TestHost(ScriptedPrompts& prompts, const QString& length, const QString& width) {
    AdjustHost host;
    host.prompts = &prompts;
    host.applicationTitle = QStringLiteral("mako68");
    host.orgName = QStringLiteral("车间");
    host.materialName = QStringLiteral("刨花板");
    host.sheetLength = length;
    host.sheetWidth = width;
    host.kerf = QStringLiteral("0");
    host.frameColorA = kDefaultFrameColorA;
    host.frameColorB = kDefaultFrameColorB;
    return host;
}

inline void Shot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("MAKO68_SHOT_DIR");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    widget->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

}  // namespace mako68::test
