#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "optimizer/TaskLoading.h"

namespace mako68 {
namespace {

TaskPartRow Row(double len, double wid, double qty, double fixed = 0, std::string name = {}) {
    return TaskPartRow{len, wid, qty, fixed, std::move(name)};
}

Task MakeTask(double sheetLen, double sheetWid, double kerf, std::vector<TaskPartRow> rows) {
    Task task;
    task.sheet.materialName = "中纤板";
    task.sheet.length = sheetLen;
    task.sheet.width = sheetWid;
    task.sheet.kerf = kerf;
    task.parts = std::move(rows);
    return task;
}

TEST(LoadTaskParts, RepairsSheetValues) {
    struct Case {
        double length, width;
        std::int32_t wantLength, wantWidth;
        bool lengthRepaired, widthRepaired;
    };
    const Case cases[] = {
        {20, 1220, 2440, 1220, true, false},
        {40000, 1220, 2440, 1220, true, false},
        {2440, 5, 2440, 1220, false, true},
        {2440, -1220, 2440, 1220, false, false},  // read as its absolute value
        {32600, 12, 32600, 12, false, false},
        {31.5, 32600.5, 32, 32600, false, false},  // halves to the even neighbour
        {32.5, 11, 32, 1220, false, true},
    };
    for (const Case& c : cases) {
        const LoadedTask loaded = LoadTaskParts(MakeTask(c.length, c.width, 3, {Row(100, 50, 1)}));
        EXPECT_EQ(loaded.sheetLength, c.wantLength) << c.length;
        EXPECT_EQ(loaded.sheetWidth, c.wantWidth) << c.width;
        EXPECT_EQ(loaded.sheetLengthRepaired, c.lengthRepaired) << c.length;
        EXPECT_EQ(loaded.sheetWidthRepaired, c.widthRepaired) << c.width;
    }
}

TEST(LoadTaskParts, RepairsPartRowsAndReportsThem) {
    // Sheet 2440: MinDim = 2440 \ 512 = 4, raised to 6. Sheet 5000: MinDim = 9.
    struct Case {
        double sheetLen, len, wid, qty;
        std::int32_t wantLen, wantWid, wantQty;
        std::optional<std::int32_t> repLen, repWid, repQty;
    };
    const Case cases[] = {
        {2440, 2, 300, 4, 6, 300, 4, 6, std::nullopt, std::nullopt},
        {5000, 2, 300, 4, 9, 300, 4, 9, std::nullopt, std::nullopt},
        {2440, 3000, 300, 4, 2440, 300, 4, 2440, std::nullopt, std::nullopt},
        {2440, 600, 1500, 4, 600, 1220, 4, std::nullopt, 1220, std::nullopt},
        {2440, 600, 400, 0, 600, 400, 1, std::nullopt, std::nullopt, 1},
        {2440, 600, 400, -7, 600, 400, 1, std::nullopt, std::nullopt, 1},
        {2440, 600.5, 400.5, 2.5, 600, 400, 2, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const LoadedTask loaded =
            LoadTaskParts(MakeTask(c.sheetLen, 1220, 0, {Row(c.len, c.wid, c.qty)}));
        ASSERT_EQ(loaded.kinds.size(), 1u);
        const PartKind& kind = loaded.kinds[0];
        EXPECT_EQ(kind.len, c.wantLen) << c.len;
        EXPECT_EQ(kind.wid, c.wantWid) << c.wid;
        EXPECT_EQ(kind.qty, c.wantQty) << c.qty;
        EXPECT_EQ(kind.area, c.wantLen * c.wantWid);
        const bool anyRepair = c.repLen || c.repWid || c.repQty;
        ASSERT_EQ(loaded.repairs.size(), anyRepair ? 1u : 0u) << c.len << " " << c.wid;
        if (anyRepair) {
            EXPECT_EQ(loaded.repairs[0].row, 0);
            EXPECT_EQ(loaded.repairs[0].length, c.repLen);
            EXPECT_EQ(loaded.repairs[0].width, c.repWid);
            EXPECT_EQ(loaded.repairs[0].quantity, c.repQty);
        }
    }
}

TEST(LoadTaskParts, ReadsAtMost64RowsAndSkipsRowsWithEmptyNumbers) {
    std::vector<TaskPartRow> rows;
    for (int i = 0; i < 70; ++i) rows.push_back(Row(100 + i, 50, 1, 0, "p" + std::to_string(i)));
    rows[3].quantity.reset();
    rows[10].fixed.reset();
    rows[20].length = 1e9;  // beyond the field's range: as unreadable as an empty one
    const LoadedTask loaded = LoadTaskParts(MakeTask(2440, 1220, 0, rows));

    ASSERT_EQ(loaded.kinds.size(), 64u);
    EXPECT_EQ(loaded.skippedRows, (std::vector<int>{3, 10, 20}));
    ASSERT_EQ(loaded.readRows.size(), 64u);
    EXPECT_EQ(loaded.readRows.front(), 0);
    EXPECT_EQ(loaded.readRows[3], 4);
    EXPECT_EQ(loaded.readRows.back(), 66);  // 64 kinds read from rows 0..66 with 3 skipped
    EXPECT_EQ(loaded.kinds[3].name, "p4");
}

TEST(LoadTaskParts, ClampsKerfToUsableRange) {
    EXPECT_EQ(LoadTaskParts(MakeTask(2440, 1220, -4, {Row(10, 10, 1)})).kerf, 0);
    EXPECT_EQ(LoadTaskParts(MakeTask(2440, 1220, 4.5, {Row(10, 10, 1)})).kerf, 4);
    EXPECT_EQ(LoadTaskParts(MakeTask(2440, 1220, 1e7, {Row(10, 10, 1)})).kerf, 9999);
}

TEST(SortTaskParts, OrdersByRawAreaTurnsFreePartsAndRewritesReadRows) {
    std::vector<TaskPartRow> rows = {
        Row(300, 500, 2, 0, "free turned"),  // area 150000, stored 500 x 300
        Row(300, 500, 3, 1, "fixed"),        // area 150000, stays 300 x 500
        Row(1000, 600, 1, 2, "big"),         // area 600000, flag moved by an exchange
        Row(10, 10, 1, 0, "skipped"),       Row(100, 100, 5, 0, "small"),
    };
    rows[3].width.reset();
    Task task = MakeTask(2440, 1220, 0, rows);
    LoadedTask loaded = LoadTaskParts(task);
    const std::vector<PartRowWrite> writes = SortTaskParts(loaded);

    // i = 1: max is "big" (row 2), exchanged with "free turned": order big, fixed, free, small.
    // i = 2: "fixed" (150000) is not beaten by the equal "free turned"; i = 3 stays.
    ASSERT_EQ(writes.size(), 4u);
    const std::vector<int> targetRows = {0, 1, 2, 4};
    const std::vector<std::string> names = {"big", "fixed", "free turned", "small"};
    const std::vector<std::int32_t> lens = {1000, 300, 500, 100};
    const std::vector<std::int32_t> wids = {600, 500, 300, 100};
    const std::vector<std::int32_t> flags = {-1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(writes[i].row, targetRows[i]);
        EXPECT_EQ(writes[i].serial, i + 1);
        EXPECT_EQ(writes[i].name, names[i]);
        EXPECT_EQ(writes[i].length, lens[i]) << names[i];
        EXPECT_EQ(writes[i].width, wids[i]) << names[i];
        EXPECT_EQ(writes[i].fixed, flags[i]) << names[i];
        EXPECT_EQ(loaded.kinds[i].len, lens[i]);
    }
}

TEST(PrepareOptimizerInput, InflatesByKerfAndRanksAreas) {
    LoadedTask loaded = LoadTaskParts(
        MakeTask(2440, 1220, 5,
                 {Row(600, 400, 5), Row(400, 600, 2, 1), Row(100, 50, 7), Row(1200, 199, 1)}));
    SortTaskParts(loaded);
    PlanModel m;
    PrepareOptimizerInput(m, loaded, std::nullopt);

    EXPECT_EQ(m.PartKinds, 4);
    EXPECT_EQ(m.SheetLenK, 2445);
    EXPECT_EQ(m.SheetWidK, 1225);
    EXPECT_EQ(m.SheetArea, 2445 * 1225);
    EXPECT_EQ(m.PartLenK[1], 605);
    EXPECT_EQ(m.PartWidK[1], 405);
    EXPECT_EQ(m.PartArea[1], 605 * 405);
    EXPECT_EQ(m.PartTotArea[1], 5.0 * 605 * 405);
    EXPECT_EQ(m.MinLenK, 105);
    EXPECT_EQ(m.MinWidK, 55);
    // Kinds by raw area: 600x400, 400x600 (fixed), 1200x199, 100x50. Inflated, kinds 1 and 2 tie
    // at 245025 and kind 3 (1205 x 204 = 245820) is largest. The exchange sort moves kind 3 to
    // the front by exchanging it with kind 1, which so lands behind its equal, kind 2.
    EXPECT_EQ(m.PartArea[2], 245025);
    EXPECT_EQ(m.PartArea[3], 245820);
    EXPECT_EQ(m.RankArea[1], 3);
    EXPECT_EQ(m.RankArea[2], 2);
    EXPECT_EQ(m.RankArea[3], 1);
    EXPECT_EQ(m.RankArea[4], 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.PartQtySaved[i], m.PartQty[i]);
}

TEST(PrepareOptimizerInput, RanksOnSinglePrecisionKeys) {
    // Raw areas: a = 8191^2 > b = 24305 x 2760. Inflated by kerf 1, b (67108866) exceeds a
    // (67108864), but both are 67108864 as Single, so the ranking keeps a first.
    LoadedTask loaded =
        LoadTaskParts(MakeTask(32600, 32600, 1, {Row(24305, 2760, 1), Row(8191, 8191, 1)}));
    SortTaskParts(loaded);
    PlanModel m;
    PrepareOptimizerInput(m, loaded, std::nullopt);
    ASSERT_EQ(m.PartLen[1], 8191);
    EXPECT_LT(m.PartArea[1], m.PartArea[2]);
    EXPECT_EQ(m.RankArea[1], 1);
    EXPECT_EQ(m.RankArea[2], 2);
}

TEST(PrepareOptimizerInput, ScalesTheTailOfTheAreaOrder) {
    // Kerf 0, demands by area: 1000x1000 x3 (3e6), 500x500 x4 (1e6), 100x100 x25 (2.5e5),
    // 50x50 x15 (37500). Total 4287500; B = 0.1, threshold 3858750. Running sums: 3e6 (below,
    // E = 1), 4e6, ... so E = 1 and every kind from position 1 on is scaled.
    LoadedTask loaded = LoadTaskParts(MakeTask(
        2440, 1220, 0, {Row(1000, 1000, 3), Row(500, 500, 4), Row(100, 100, 25), Row(50, 50, 15)}));
    SortTaskParts(loaded);
    PlanModel m;
    PrepareOptimizerInput(m, loaded, 10);
    EXPECT_EQ(m.PartQty[1], 1);  // 0.3 -> 0 -> 1
    EXPECT_EQ(m.PartQty[2], 1);  // 0.4 -> 0 -> 1
    EXPECT_EQ(m.PartQty[3], 2);  // 2.5 -> 2 (halves to even)
    EXPECT_EQ(m.PartQty[4], 2);  // 1.5 -> 2
    EXPECT_EQ(m.PartQtySaved[3], 25);
    EXPECT_EQ(m.PartTotArea[3], 25.0 * 100 * 100);

    // Demands where the large kinds carry 90 %: 2440x1220 x9, 100x100 x100 (1e6 of 2.78e7).
    LoadedTask tail = LoadTaskParts(
        MakeTask(2440, 1220, 0, {Row(2440, 1220, 9), Row(100, 100, 100), Row(100, 50, 30)}));
    SortTaskParts(tail);
    PlanModel t;
    PrepareOptimizerInput(t, tail, 10);
    // Total 27941200, threshold 25147080: the first running sum (26791200) is already above it,
    // so E stays at PartKinds and only the last kind is scaled.
    EXPECT_EQ(t.PartQty[1], 9);
    EXPECT_EQ(t.PartQty[2], 100);
    EXPECT_EQ(t.PartQty[3], 3);
}

}  // namespace
}  // namespace mako68
