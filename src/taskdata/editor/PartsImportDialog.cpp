/*
 * Builds a preview for a PartsSheet already read from a file: a heading check box, one combo box
 * per part field naming the sheet column it takes, a raw preview grid, a problem list and the
 * append/replace choice. Every change to these controls calls Reread. Reread reruns ReadSheetParts
 * over the stored records and refreshes the summary, the problems, the preview and the Import
 * button. After the dialog closes, the caller reads the outcome through Parts(), Columns(),
 * HasHeading() and Replace().
 */
#include "taskdata/editor/PartsImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

namespace mako68 {
namespace {

// Only this many records appear in the preview; Reread still reads every record.
constexpr int kPreviewRows = 200;
// Row total past which the summary adds a warning.
constexpr int kMaxTaskKinds = 64;
const QColor kBadRow(0xFF, 0xE0, 0xE0);

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

PartsImportDialog::PartsImportDialog(PartsSheet sheet, const QString& fileName, int existingParts,
                                     QWidget* parent)
    : QDialog(parent), sheet_(std::move(sheet)), existingParts_(existingParts) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("导入零件表"));
    resize(720, 560);
    auto* rows = new QVBoxLayout(this);

    auto* file = new QLabel(QStringLiteral("文件: %1    编码: %2    分隔符: %3")
                                .arg(fileName, QString::fromLatin1(EncodingName(sheet_.encoding)),
                                     QString::fromUtf8(SeparatorName(sheet_.separator))),
                            this);
    rows->addWidget(file);

    heading_ = new QCheckBox(QStringLiteral("第一行是标题"), this);
    // Starts from the heading guess made when the sheet was read.
    heading_->setChecked(sheet_.hasHeading);
    rows->addWidget(heading_);

    auto* columns = new QGridLayout;
    const auto firstRecord = std::find_if(sheet_.records.begin(), sheet_.records.end(),
                                          [](const DelimitedRecord& r) { return !r.Blank(); });
    for (int f = 0; f < kPartFields; ++f) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Column%1").arg(f));
        // Data -1 stands for no column, so a field can be left unassigned. The other items carry
        // the zero-based column index.
        box->addItem(QStringLiteral("(无)"), -1);
        for (int c = 0; c < sheet_.columnCount; ++c) {
            QString item = QStringLiteral("第 %1 列").arg(c + 1);
            // Captions come from the first non-blank record and are fixed here by the sheet's own
            // heading guess. Toggling the check box later does not change them.
            if (sheet_.hasHeading && firstRecord != sheet_.records.end() &&
                c < static_cast<int>(firstRecord->fields.size())) {
                item += QStringLiteral(" (") + Q(firstRecord->fields[c]) + QStringLiteral(")");
            }
            box->addItem(item, c);
        }
        // Selects the guessed column by its data value; a guess of -1 picks the no-column item.
        box->setCurrentIndex(box->findData(sheet_.columns[static_cast<std::size_t>(f)]));
        columnBoxes_[static_cast<std::size_t>(f)] = box;
        columns->addWidget(
            new QLabel(QString::fromUtf8(PartFieldCaption(static_cast<PartField>(f))) +
                           QStringLiteral(":"),
                       this),
            0, f);
        columns->addWidget(box, 1, f);
        // Connected after the initial selection, so Reread cannot run before the widgets it fills
        // exist.
        connect(box, &QComboBox::currentIndexChanged, this, &PartsImportDialog::Reread);
    }
    rows->addLayout(columns);

    preview_ = new QTableWidget(this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->horizontalHeader()->setDefaultSectionSize(96);
    rows->addWidget(preview_, 3);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Summary"));
    rows->addWidget(summary_);
    problems_ = new QListWidget(this);
    problems_->setObjectName(QStringLiteral("Problems"));
    QPalette red = problems_->palette();
    red.setColor(QPalette::Text, QColor(0xB0, 0, 0));
    problems_->setPalette(red);
    rows->addWidget(problems_, 1);

    auto* append = new QRadioButton(QStringLiteral("追加到当前料单"), this);
    replace_ = new QRadioButton(
        QStringLiteral("替换当前料单的全部零件 (现有 %1 行)").arg(existingParts), this);
    replace_->setObjectName(QStringLiteral("Replace"));
    append->setChecked(true);
    auto* mode = new QHBoxLayout;
    mode->addWidget(append);
    mode->addWidget(replace_);
    mode->addStretch();
    rows->addLayout(mode);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(QStringLiteral("导入"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows->addWidget(buttons);

    connect(heading_, &QCheckBox::toggled, this, &PartsImportDialog::Reread);
    // The two radio buttons are exclusive siblings, so replace_ toggles whichever one the user
    // picks, and this connection covers both.
    connect(replace_, &QRadioButton::toggled, this, &PartsImportDialog::Reread);
    // Fills the preview and summary for the initial guesses. It must come after every widget
    // Reread touches has been created.
    Reread();
}

ColumnAssignment PartsImportDialog::Columns() const {
    ColumnAssignment columns;
    for (int f = 0; f < kPartFields; ++f) {
        // -1 when the no-column item is chosen.
        columns[static_cast<std::size_t>(f)] =
            columnBoxes_[static_cast<std::size_t>(f)]->currentData().toInt();
    }
    return columns;
}

bool PartsImportDialog::HasHeading() const {
    return heading_->isChecked();
}

bool PartsImportDialog::Replace() const {
    return replace_->isChecked();
}

void PartsImportDialog::Reread() {
    const ColumnAssignment columns = Columns();
    // Reads all records again from scratch with the current choices. parts_ holds the result that
    // Parts() returns.
    parts_ = ReadSheetParts(sheet_.records, columns, HasHeading());

    // File lines that gave a problem; used below to tint their preview cells.
    std::set<int> badLines;
    problems_->clear();
    for (const SheetProblem& problem : parts_.problems) {
        badLines.insert(problem.line);
        problems_->addItem(QStringLiteral("第 %1 行: ").arg(problem.line) + Q(problem.reason));
    }
    summary_->setText(parts_.problems.empty()
                          ? QStringLiteral("可导入 %1 行零件。").arg(parts_.parts.size())
                          : QStringLiteral("可导入 %1 行零件；%2 行无法读取，不会导入：")
                                .arg(parts_.parts.size())
                                .arg(parts_.problems.size()));
    // The calculation reads the first 64 rows of a task; more must not go unnoticed.
    const int total = static_cast<int>(parts_.parts.size()) + (Replace() ? 0 : existingParts_);
    if (total > kMaxTaskKinds) {
        summary_->setText(summary_->text() +
                          QStringLiteral("  注意: 导入后料单共 %1 行，计算只取前 %2 行。")
                              .arg(total)
                              .arg(kMaxTaskKinds));
    }
    // Import stays disabled until at least one row reads.
    import_->setEnabled(!parts_.parts.empty());

    // The preview names each column by the value it gives.
    preview_->clear();
    preview_->setColumnCount(sheet_.columnCount);
    QStringList headings;
    for (int c = 0; c < sheet_.columnCount; ++c) {
        QString heading = QStringLiteral("第 %1 列").arg(c + 1);
        for (int f = 0; f < kPartFields; ++f) {
            // Several fields may point at one column, and each adds its own caption line.
            if (columns[static_cast<std::size_t>(f)] == c) {
                heading += QStringLiteral("\n→ ") +
                           QString::fromUtf8(PartFieldCaption(static_cast<PartField>(f)));
            }
        }
        headings << heading;
    }
    preview_->setHorizontalHeaderLabels(headings);
    // Records are shown raw, including the heading and unreadable lines. The vertical labels give
    // each record's line number in the file.
    const int shown = std::min<int>(kPreviewRows, static_cast<int>(sheet_.records.size()));
    preview_->setRowCount(shown);
    QStringList lines;
    for (int r = 0; r < shown; ++r) {
        const DelimitedRecord& record = sheet_.records[static_cast<std::size_t>(r)];
        lines << QString::number(record.line);
        for (int c = 0; c < static_cast<int>(record.fields.size()); ++c) {
            auto* item = new QTableWidgetItem(Q(record.fields[static_cast<std::size_t>(c)]));
            if (badLines.count(record.line)) item->setBackground(kBadRow);
            preview_->setItem(r, c, item);
        }
    }
    preview_->setVerticalHeaderLabels(lines);
}

}  // namespace mako68
