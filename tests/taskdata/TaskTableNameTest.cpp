#include <gtest/gtest.h>

#include "DeliveredTaskDb.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskTableName.h"

namespace mako68 {
namespace {

QDateTime At(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(TaskTableName, TwoDigitFieldsOfTheMoment) {
    const struct {
        QDateTime when;
        const char* name;
    } cases[] = {
        {At(2026, 12, 11, 14, 35, 7), "T261211143507"},
        {At(2000, 1, 2, 3, 4, 5), "T000102030405"},       // leading zeros everywhere
        {At(2109, 10, 31, 23, 59, 59), "T091031235959"},  // year modulo 100, 24-hour clock
        {At(2026, 7, 4, 0, 0, 0), "T260704000000"},       // midnight
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskTableName(c.when), c.name) << c.when.toString().toStdString();
        EXPECT_EQ(TaskTableName(c.when).size(), 13);
    }
}

class UniqueNameTest : public testing::TaskDbTest {
protected:
    const QDateTime when_ = At(2026, 12, 11, 14, 35, 7);
};

TEST_F(UniqueNameTest, TasksMadeWithinOneSecondGetDistinctTables) {
    QStringList made;
    for (int i = 0; i < 3; ++i) {
        const Result<QString> name = UniqueTaskTableName(db_, when_);
        ASSERT_TRUE(name.ok());
        ASSERT_TRUE(CreateTaskTable(db_, name.value(), TaskTemplate::Temp).ok());
        ASSERT_TRUE(AppendCatalogueRecord(db_, NewTaskRecord(name.value())).ok());
        made << name.value();
    }
    EXPECT_EQ(made, (QStringList{"T261211143507", "T261211143508", "T261211143509"}));
}

TEST_F(UniqueNameTest, ANameHeldByACatalogueRowOrInOtherCaseOrWithASuffixIsTaken) {
    // A catalogue row without its table still holds the name.
    ASSERT_TRUE(AppendCatalogueRecord(db_, NewTaskRecord("T261211143507")).ok());
    // A table in other letter case holds the next one.
    ASSERT_TRUE(CreateTaskTable(db_, "t261211143508", TaskTemplate::Temp).ok());
    EXPECT_EQ(UniqueTaskTableName(db_, when_).value_or({}), "T261211143509");

    // A product batch adds suffixes: the moment is free only when every one of them is.
    ASSERT_TRUE(CreateTaskTable(db_, "T2612111435072", TaskTemplate::Temp0).ok());
    EXPECT_EQ(UniqueTaskTableName(db_, when_, {"1", "2", "3"}).value_or({}), "T261211143508");
}

}  // namespace
}  // namespace mako68
