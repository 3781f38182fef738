#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "PlanFixtures.h"

namespace mako68 {
namespace {

using testing::Calculate;
using testing::ExpectSoundPlan;

TEST(CalcPlan, DefaultTaskMeetsDemand) {
    const PlanModel m = Calculate(testing::DefaultTask(), CalcParams{});
    ExpectSoundPlan(m);
    for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]);
}

TEST(CalcPlan, Atp30MeetsDemandWithSaneSheetCount) {
    const PlanModel m = Calculate(testing::Atp30Task(), CalcParams{});
    ExpectSoundPlan(m);
    for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]) << j;
    std::printf("sheets %d pages %d lpfailed %d\n", m.TotalSheets, m.PageCount, m.LpFailed);
    EXPECT_LE(m.TotalSheets, 16);
}

TEST(CalcPlan, RandomTasksGiveSoundPlans) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        for (int level : {0, 3, 5}) {
            const int kinds = 1 + static_cast<int>(seed * 7 % 40);
            SCOPED_TRACE("seed " + std::to_string(seed) + " kinds " + std::to_string(kinds) +
                         " level " + std::to_string(level));
            CalcParams params;
            params.level = level;
            const PlanModel m = Calculate(testing::RandomTask(seed, kinds), params);
            ExpectSoundPlan(m);
            for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]) << j;
        }
    }
}

}  // namespace
}  // namespace mako68
