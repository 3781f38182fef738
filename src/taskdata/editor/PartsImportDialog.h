#pragma once
// "导入零件表": the preview of a parts list read from a file before it goes into the task. Shows
// the file as read (encoding, separator, the first rows), which column holds which value (as
// guessed, changeable), every row that does not read with its line and reason, and whether the
// rows are appended or replace the task's parts. The reading itself lives in exchange/.

#include <QDialog>
#include <array>

#include "exchange/PartsSheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mako68 {

class PartsImportDialog : public QDialog {
    Q_OBJECT
public:
    // `existingParts`: rows the current task holds, named in the replace choice.
    PartsImportDialog(PartsSheet sheet, const QString& fileName, int existingParts,
                      QWidget* parent = nullptr);

    ColumnAssignment Columns() const;
    bool HasHeading() const;
    bool Replace() const;
    // The rows as the current choices read them.
    const SheetParts& Parts() const { return parts_; }
    const PartsSheet& Sheet() const { return sheet_; }

    QComboBox* ColumnBox(PartField field) const {
        return columnBoxes_[static_cast<std::size_t>(field)];
    }
    QCheckBox* HeadingBox() const { return heading_; }
    QRadioButton* ReplaceButton() const { return replace_; }
    QTableWidget* Preview() const { return preview_; }
    QListWidget* Problems() const { return problems_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* ImportButton() const { return import_; }

private:
    void Reread();

    PartsSheet sheet_;
    SheetParts parts_;
    std::array<QComboBox*, kPartFields> columnBoxes_{};
    QCheckBox* heading_ = nullptr;
    QRadioButton* replace_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QListWidget* problems_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* import_ = nullptr;
    int existingParts_ = 0;
};

}  // namespace mako68
