#pragma once
// The figures shown below the diagram for one page, as texts for the labels and tooltips.

#include <QString>

#include "optimizer/PlanModel.h"

namespace mako68 {

// The material fields of the data page, as typed.
struct MaterialTexts {
    QString name;    // TclMc
    QString length;  // Tclcd
    QString width;   // Tclkd
    QString kerf;    // TclJf
};

struct DiagramPageInfo {
    QString materialName;    // LabCLMC, after "材料名称:"
    QString sheetSize;       // LabCLLW, after "板料规格:"
    QString kerf;            // LabJF, after "锯缝:"
    QString sameCutSheets;   // LabYLSL, in "相同裁法:    块"
    QString pageUtil;        // LabCLlyl, after "块利用率:"
    QString overallUtilTip;  // tooltip of LabZdLyLts
    QString totalSheetsTip;  // tooltip of LabYLZSts
};

inline const QString kDiagramBoxTip = QStringLiteral("点击下料图可以显示方案清单列表");

// `overallUtilCaption` is the caption of the plan list's overall utilisation (CLlyl). A page
// outside the plan leaves its two page figures empty.
DiagramPageInfo MakeDiagramPageInfo(const PlanModel& model, int page, const MaterialTexts& material,
                                    const QString& overallUtilCaption);

}  // namespace mako68
