#include <gtest/gtest.h>

#include "PlanFixtures.h"

namespace mako68 {
namespace {

using testing::Calculate;
using testing::ExpectSoundPlan;

TEST(CalcPlan, DefaultTaskMeetsDemand) {
    const PlanModel m = Calculate(testing::DefaultTask(), CalcParams{});
    ExpectSoundPlan(m);
    for (int j = 1; j <= m.PartKinds; ++j) EXPECT_GE(m.PartWork[j], m.PartQty[j]);
    std::printf("pages %d sheets %d\n", m.PageCount, m.TotalSheets);
    for (int p = 1; p <= m.PageCount; ++p)
        std::printf("%d %s\n", m.PageSheets[p], m.PageCode[p].c_str());
}

}  // namespace
}  // namespace mako68
