#pragma once
// Table and field names of the task database. The field order of each table is part of the file
// format: rows are written by position.

#include <QString>
#include <QStringList>

namespace mako68::taskdb {

// Tables delivered with the database; the program never creates or drops them.
inline const QString kConfig = QStringLiteral("config");
inline const QString kCatalogue = QStringLiteral("TabCL");
inline const QString kDefaultTask = QStringLiteral("NONAME");
inline const QString kDefaultTaskPristine = QStringLiteral("NONAME0");
inline const QString kTaskTemplate = QStringLiteral("Temp");
inline const QString kBatchTemplate = QStringLiteral("Temp0");
inline const QString kProductTemplate = QStringLiteral("TempCL");

// TabCL, positions 0..6.
inline const QString kMaterialName = QStringLiteral("材料名称");
inline const QString kSheetLength = QStringLiteral("材料长度");
inline const QString kSheetWidth = QStringLiteral("材料宽度");
inline const QString kThickness = QStringLiteral("材料厚度");
inline const QString kKerf = QStringLiteral("锯缝");
inline const QString kDisplayName = QStringLiteral("零件表名");
inline const QString kTabName = QStringLiteral("TabName");
inline constexpr int kCatalogueFields = 7;

// Parts tables, positions 0..5.
inline const QString kSerial = QStringLiteral("序号");
inline const QString kLength = QStringLiteral("长度");
inline const QString kWidth = QStringLiteral("宽度");
inline const QString kQuantity = QStringLiteral("数量");
inline const QString kGrain = QStringLiteral("定向");
inline const QString kPartName = QStringLiteral("名称");
inline constexpr int kPartsFields = 6;

inline QStringList DeliveredTables() {
    return {kConfig,       kCatalogue,     kDefaultTask,    kDefaultTaskPristine,
            kTaskTemplate, kBatchTemplate, kProductTemplate};
}

}  // namespace mako68::taskdb
