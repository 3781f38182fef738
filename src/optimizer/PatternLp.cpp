#include "optimizer/PatternLp.h"

#include <cmath>

namespace mako68 {

namespace {

// Entering column from objective row o: the most negative entry, the last of equal ones; when
// none is <= 0 the previous column stays.
void ChooseEntering(const LpTableau& t, int o, int n, float& v, int& e) {
    v = 0.0f;
    for (int j = 2; j <= n + 1; ++j) {
        if (t.At(o, j) <= v) {
            v = t.At(o, j);
            e = j;
        }
    }
}

// row[l] -= pivotRow[l] * factor for l = from..to, entries not above eps in magnitude set to 0.
// Element by element, so any vector width gives the same floats.
void EliminateRow(float* __restrict row, const float* __restrict pivotRow, int from, int to,
                  float factor, float eps) {
    for (int l = from; l <= to; ++l) {
        const float x = row[l] - pivotRow[l] * factor;
        row[l] = std::fabs(x) <= eps ? 0.0f : x;
    }
}

}  // namespace

PatternLpResult SolvePatternLp(PlanModel& model, int maxPivots) {
    model.LpFailed = 0;
    const int d = model.PartKinds;
    const int n = model.CandCount;
    const int m = n + d + 2;
    PatternLpResult result;
    result.LpTab = LpTableau(d + 3, m + 1);
    LpTableau& t = result.LpTab;
    const float eps = model.LpEps;

    for (int i = 1; i <= d; ++i) {
        for (int c = 1; c <= n; ++c) t.At(i, c + 1) = static_cast<float>(model.CandPieces[c][i]);
        t.At(i, m) = static_cast<float>(model.PartQty[i]);
    }
    for (int c = 1; c <= n; ++c) t.At(d + 1, c + 1) = model.CandWaste[c];
    for (int r = 1; r <= d; ++r) {
        t.At(r, n + r + 1) = 1.0f;
        t.At(r, 1) = static_cast<float>(n + r + 1);
    }
    for (int j = 2; j <= n + 1; ++j) {
        float sum = 0.0f;
        for (int r = 1; r <= d; ++r) sum += t.At(r, j);
        t.At(d + 2, j) = -sum;
    }

    float v = 0.0f;
    int e = 1;
    ChooseEntering(t, d + 2, n, v, e);

    int o = d + 2;
    for (;;) {
        if (std::fabs(v) < 0.1f) {
            if (o == d + 1) break;
            o = d + 1;
            ChooseEntering(t, o, n, v, e);
            continue;
        }
        if (result.pivots >= maxPivots) {
            model.LpFailed = -1;
            return result;
        }

        int p = 0;
        float best = 1e36f;
        for (int r = 1; r <= d; ++r) {
            if (t.At(r, e) > 0.0f) {
                const float ratio = t.At(r, m) / t.At(r, e);
                if (ratio <= best) {
                    best = ratio;
                    p = r;
                }
            }
        }
        if (d < 1 || p == 0) {
            model.LpFailed = -1;
            return result;
        }

        ++result.pivots;
        t.At(p, 1) = static_cast<float>(e);
        float* pivotRow = t.Row(p);
        const float pivot = pivotRow[e];
        if (pivot != 0.0f) {
            for (int k = 2; k <= m; ++k) pivotRow[k] = pivotRow[k] / pivot;
        }
        for (int k = 1; k <= o; ++k) {
            if (k == p) continue;
            float* row = t.Row(k);
            // Column e is included: step 5 overwrites it, and factor was read before.
            EliminateRow(row, pivotRow, 2, m, row[e], eps);
        }
        for (int k = 1; k <= o; ++k) t.At(k, e) = 0.0f;
        t.At(p, e) = 1.0f;

        ChooseEntering(t, o, n, v, e);
    }

    for (int r = 1; r <= d; ++r) {
        if (t.At(r, 1) >= static_cast<float>(n + 2) && t.At(r, m) != 0.0f) model.LpFailed = -1;
    }
    return result;
}

}  // namespace mako68
