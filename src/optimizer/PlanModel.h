#pragma once
// The panel planner's one shared model: the loaded task's part kinds and sheet values, the
// working arrays of the search, and the resulting plan. A plain value: the calculation owns its
// copy while it runs (possibly on a worker thread) and the UI thread publishes the finished one.
//
// Kind-indexed arrays have slots 0..64 with slot 0 unused; page and candidate arrays have slots
// 0..MaxPages and are re-sized (cleared) by ResetPlanArrays at the start of every calculation.
// Single-precision values of the design are float here, at the same points.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "optimizer/CandidateIndex.h"

namespace mako68 {

inline constexpr int kMaxKinds = 64;
using KindArray = std::array<std::int32_t, kMaxKinds + 1>;

struct PlanModel {
    // Part kinds of the loaded task (kinds 1..PartKinds).
    int PartKinds = 0;
    KindArray PartLen{};
    KindArray PartWid{};
    KindArray PartQty{};
    KindArray PartFixed{};  // nonzero: grain fixed, only "X" blocks
    std::array<std::string, kMaxKinds + 1> PartName{};
    KindArray PartLenK{};
    KindArray PartWidK{};
    KindArray PartArea{};
    KindArray PartRem{};  // may go negative when a plan over-produces
    std::array<float, kMaxKinds + 1> PartWork{};
    KindArray PartQtySaved{};
    std::array<double, kMaxKinds + 1> PartTotArea{};
    KindArray RankArea{};  // kind numbers by PartArea descending

    // Sheet values, kerf-inflated.
    std::int32_t Kerf = 0;
    std::int32_t SheetLenK = 0;
    std::int32_t SheetWidK = 0;
    std::int32_t SheetArea = 0;
    std::int32_t MinLenK = 0;
    std::int32_t MinWidK = 0;

    // Control values.
    int CalcLevel = 800;
    int MaxPages = 1200;
    int PlanValid = 0;  // -1 current, 0 stale
    int LpFailed = 0;   // -1 when the pattern LP found no solution
    float LpEps = 0.00001f;

    // The plan (pages 1..PageCount).
    int PageCount = 0;
    std::vector<std::string> PageCode;
    std::vector<std::int32_t> PageSheets;
    std::vector<KindArray> PagePieces;
    std::vector<double> PageWaste;
    std::vector<std::string> PageUtilText;
    std::int32_t TotalSheets = 0;
    float OverallUtil = 0.0f;

    // Candidate store (slots 1..CandCount; 1..CandFixed never evicted).
    int CandCount = 0;
    int CandFixed = 0;
    std::vector<std::string> CandCode;
    std::vector<KindArray> CandPieces;
    std::vector<float> CandWaste;

    // Derived from CandPieces and CandWaste for fast admission; rebuilt when stale. Whoever
    // writes those arrays outside the store (other than before the first admission of a
    // calculation) calls InvalidateCandidateIndex.
    CandidateIndex candIndex;
};

// Sizes (and clears) the page and candidate arrays to 0..MaxPages.
void ResetPlanArrays(PlanModel& model);

// PartRem(j) = PartQty(j) - sum over pages 1..n of PagePieces(p, j) * PageSheets(p).
void UpdateRemaining(PlanModel& model, int n);

// True when the signed sum of PartRem over all kinds is above 0.
bool AnyRemaining(const PlanModel& model);

// SheetArea less the kerf-inflated area of page p's pieces, summed in double.
double WasteOfPage(const PlanModel& model, int p);

// Copies page p (pieces, waste, code) into candidate slot c.
void PageToCandidate(PlanModel& model, int p, int c);

}  // namespace mako68
