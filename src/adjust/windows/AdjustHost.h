#pragma once
// What the adjustment windows need from the window that opens them: the texts it shows, the
// frame colours, the prompts, and what confirm, cancel and closing do to the plan and to it.

#include <QString>
#include <functional>

#include "adjust/WorkingCopy.h"
#include "platform/widgets/Prompts.h"
#include "platform/widgets/WinColor.h"

namespace mako68 {

struct AdjustHost {
    Prompts* prompts = nullptr;
    QString applicationTitle;
    QString orgName;
    QString statusText;  // the standing text of the status bar
    // The material as the main window shows it.
    QString materialName;
    QString sheetLength;
    QString sheetWidth;
    QString kerf;
    QString utilisation;  // the plan's overall utilisation text, shown until a page is drawn
    WinColor frameColorA = 0;
    WinColor frameColorB = 0;
    // "确定": write the copy back into the plan and show the assembled plan.
    std::function<void(const WorkingCopy&)> confirm;
    // "放弃": assemble the unchanged plan.
    std::function<void()> cancel;
    // The window has gone, however it was closed.
    std::function<void()> closed;
};

}  // namespace mako68
