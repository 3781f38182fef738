/*
 * Builds the label and tooltip texts shown under the diagram from the plan model, a page number
 * and the typed material fields.
 */
#include "presentation/DiagramPageInfo.h"

#include "core/NumberText.h"

namespace mako68 {

using namespace Qt::Literals::StringLiterals;

DiagramPageInfo MakeDiagramPageInfo(const PlanModel& model, int page, const MaterialTexts& material,
                                    const QString& overallUtilCaption) {
    DiagramPageInfo info;
    info.materialName = material.name;
    info.sheetSize = material.length + u"×"_s + material.width;
    info.kerf = material.kerf;
    // Page vectors are indexed from 1 and index 0 is unused, so a vector with four entries serves
    // pages 1 to 3.
    if (page >= 1 && page < static_cast<int>(model.PageSheets.size())) {
        info.sameCutSheets = QString::number(model.PageSheets[page]);
    }
    if (page >= 1 && page < static_cast<int>(model.PageUtilText.size())) {
        info.pageUtil = QString::fromStdString(model.PageUtilText[page]);
    }
    info.overallUtilTip = u"总的利用率为："_s + overallUtilCaption;
    info.totalSheetsTip =
        u"用料总数为："_s + QString::fromStdString(NumberWithLeadingBlank(model.TotalSheets));
    return info;
}

}  // namespace mako68
