/*
 * Drives a PartsGrid bound to a PartsTableModel over a two-row parts table, pressing keys one at a
 * time and checking both the rows stored in the database and where the cursor ends up. The fixture
 * opens the model before attaching it to the grid, then shows the grid at a fixed width so column
 * widths can be measured. The helpers send each key to the open cell editor when there is one and
 * to the grid otherwise, so a test can type across cells without tracking when an editor opens or
 * closes.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>

#include "EditorTestSupport.h"
#include "taskdata/editor/PartsGrid.h"
#include "taskdata/editor/PartsTableModel.h"

namespace mako68 {
namespace {

using testing::PartsDb;
using testing::Press;

class PartsGridTest : public ::testing::Test {
protected:
    PartsGridTest()
        : db_(QStringLiteral("T261211143507"), {{1, 600, 400, 2, 0, QStringLiteral("侧板")},
                                                {2, 800, 300, 5, 1, QStringLiteral("顶板")}}) {
        model_.Open(db_.db(), db_.table());
        grid_.SetPartsModel(&model_);
        // The 486 px width is the base for the layout check below, where the name column takes
        // int(0.38 * 486) = 184.
        grid_.resize(486, 300);
        grid_.show();
    }

    // Types one character the way a keyboard does: into the open cell editor when there is one.
    void Type(const QString& text) {
        for (const QChar c : text) {
            // The editor is looked up again for every character because one keystroke may open it
            // and a later one, such as a letter in a number column, may close it.
            QWidget* target = Editor() ? static_cast<QWidget*>(Editor()) : &grid_;
            // Every non-digit is sent as Key_A; the character itself travels in the event text.
            Press(target, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
        }
    }
    void Enter() { Press(Editor() ? static_cast<QWidget*>(Editor()) : &grid_, Qt::Key_Return); }
    // Any QLineEdit under the viewport is taken to be the cell editor, and nullptr means no cell
    // is being edited.
    QLineEdit* Editor() const { return grid_.viewport()->findChild<QLineEdit*>(); }
    void Go(int row, int column) { grid_.setCurrentIndex(model_.index(row, column)); }
    GridCell Cursor() const { return {grid_.currentIndex().row(), grid_.currentIndex().column()}; }
    // Reads from the database rather than the model, so the checks see only what was actually
    // written.
    QVariant Stored(int row, int column) const { return db_.Rows().at(row).at(column); }

    PartsDb db_;
    PartsTableModel model_;
    PartsGrid grid_;
};

TEST_F(PartsGridTest, LettersInANumberColumnMoveOnAndKeepTheValue) {
    Go(0, kColLength);
    Type(QStringLiteral("abc"));
    EXPECT_EQ(Stored(0, kColLength).toInt(), 600);
    EXPECT_EQ(Stored(0, kColWidth).toInt(), 400);
    // Each of the three letters moves one column: length, width, quantity, then grain. No letter
    // opens an editor.
    EXPECT_EQ(Cursor(), (GridCell{0, kColGrain}));
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(PartsGridTest, DigitsThenALetterStoreTheDigitsAndMoveOn) {
    Go(0, kColQuantity);
    Type(QStringLiteral("12x"));
    // The digits are kept in the editor, and the letter commits 12 and moves one column on.
    EXPECT_EQ(Stored(0, kColQuantity).toInt(), 12);
    EXPECT_EQ(Cursor(), (GridCell{0, kColGrain}));
}

TEST_F(PartsGridTest, GrainColumnStoresOneOrZeroAfterOneKeystroke) {
    Go(0, kColGrain);
    Type(QStringLiteral("7"));
    // Grain takes a single keystroke: the digit 7 stores 1 and the cursor moves on to the name. A
    // letter stores 0.
    EXPECT_EQ(Stored(0, kColGrain).toInt(), 1);
    EXPECT_EQ(Cursor(), (GridCell{0, kColName}));
    Go(1, kColGrain);
    Type(QStringLiteral("x"));
    EXPECT_EQ(Stored(1, kColGrain).toInt(), 0);
}

TEST_F(PartsGridTest, EnterMovesByTheDirectionButton) {
    Go(0, kColWidth);
    Type(QStringLiteral("450"));
    Enter();
    EXPECT_EQ(Stored(0, kColWidth).toInt(), 450);
    // With the default direction, Enter moves one column to the right, from width to quantity.
    EXPECT_EQ(Cursor(), (GridCell{0, kColQuantity}));
    grid_.SetDirection(EnterDirection::Down);
    Type(QStringLiteral("3"));
    Enter();
    EXPECT_EQ(Stored(0, kColQuantity).toInt(), 3);
    // After switching the direction to Down, Enter keeps the column and moves to the next row.
    EXPECT_EQ(Cursor(), (GridCell{1, kColQuantity}));
}

TEST_F(PartsGridTest, APartTypedIntoTheBlankRowByKeyboardAlone) {
    QSignalSpy added(&model_, &PartsTableModel::RecordAdded);
    // Row 2 is the blank row below the two records.
    Go(2, kColSerial);
    Type(QStringLiteral("3"));
    Enter();
    Type(QStringLiteral("700"));
    Enter();
    Type(QStringLiteral("350"));
    Enter();
    Type(QStringLiteral("4"));
    Enter();
    Type(QStringLiteral("1"));  // grain moves on by itself
    Type(QStringLiteral("door"));
    Enter();
    // Only the first committed cell adds a record. The later cells update that same record.
    EXPECT_EQ(added.count(), 1);
    ASSERT_EQ(db_.Rows().size(), 3u);
    const QVariantList expected{3, 700, 350, 4, 1, QStringLiteral("door")};
    for (int c = 0; c < kPartsColumns; ++c)
        EXPECT_EQ(Stored(2, c).toString(), expected[c].toString());
    EXPECT_EQ(Cursor(), (GridCell{3, kColSerial}));  // ready for the next part
}

TEST_F(PartsGridTest, AltDAndDelRemoveRows) {
    QSignalSpy deleted(&model_, &PartsTableModel::RecordDeleted);
    Go(0, kColName);
    // Alt+D deletes the current row. The second record moves up into row 0 and the cursor stays in
    // place.
    Press(&grid_, Qt::Key_D, QStringLiteral("d"), Qt::AltModifier);
    ASSERT_EQ(db_.Rows().size(), 1u);
    EXPECT_EQ(Stored(0, kColName).toString(), QStringLiteral("顶板"));
    EXPECT_EQ(Cursor(), (GridCell{0, kColName}));
    // Del removes only rows selected as a whole; a single cell is left alone.
    Press(&grid_, Qt::Key_Delete);
    EXPECT_EQ(db_.Rows().size(), 1u);
    grid_.selectRow(0);
    Press(&grid_, Qt::Key_Delete);
    EXPECT_TRUE(db_.Rows().empty());
    EXPECT_EQ(deleted.count(), 2);
    // The blank row has nothing to delete.
    grid_.DeleteCurrentRow();
    EXPECT_EQ(model_.rowCount(), 1);
}

TEST_F(PartsGridTest, LayoutHeadingsAndHints) {
    QSignalSpy started(&grid_, &PartsGrid::CellEditStarted);
    QSignalSpy headings(&grid_, &PartsGrid::HeadingClicked);
    grid_.ApplyColumnLayout();
    // Headings carry trailing spaces, and the tests expect them exactly.
    EXPECT_EQ(model_.headerData(kColSerial, Qt::Horizontal).toString(), QStringLiteral("序号  "));
    EXPECT_EQ(model_.headerData(kColName, Qt::Horizontal).toString(), QStringLiteral("名称    "));
    EXPECT_EQ(model_.data(model_.index(0, kColLength), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignCenter));
    EXPECT_FALSE(model_.data(model_.index(0, kColName), Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(grid_.columnWidth(kColName), int(0.38 * 486));
    Go(0, kColWidth);
    // The first keystroke opens an editor and reports its column through CellEditStarted.
    Type(QStringLiteral("5"));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).toInt(), kColWidth);
    // Emitting sectionClicked directly stands in for a click on the header.
    emit grid_.horizontalHeader()->sectionClicked(kColQuantity);
    ASSERT_EQ(headings.count(), 1);
    EXPECT_EQ(headings.at(0).at(0).toInt(), kColQuantity);
}

}  // namespace
}  // namespace mako68
