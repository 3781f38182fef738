/*
 * Turns the cut sequence of plan pages into text lines after the plan table or into a JSON object
 * per page. Each call decomposes its page anew with mako68::DecomposePage, and pages run from 1 to
 * PageCount.
 */
#include "PanelCuts.h"

#include <cstdio>
#include <string>

#include "exchange/CutSequenceText.h"
#include "optimizer/CutSequence.h"

void PrintCutSequences(const mako68::PlanModel& model) {
    for (int p = 1; p <= model.PageCount; ++p) {
        const mako68::CutSequence sequence = mako68::DecomposePage(model, p);
        std::printf("\n锯切顺序  第 %d 页  (相同裁法 %d 张)\n", p,
                    static_cast<int>(model.PageSheets[static_cast<std::size_t>(p)]));
        for (const std::string& line : mako68::CutSequenceLines(sequence)) {
            std::printf("%s\n", line.c_str());
        }
    }
}

nlohmann::ordered_json CutSequenceJson(const mako68::PlanModel& model, int page) {
    using Json = nlohmann::ordered_json;
    const mako68::CutSequence sequence = mako68::DecomposePage(model, page);
    Json cuts = Json::array();
    for (const mako68::Cut& cut : sequence.cuts) {
        Json frees = Json::array();
        for (const int index : cut.freed) {
            // freed holds indexes into sequence.pieces, which list each piece a cut releases.
            const mako68::CutPiece& piece = sequence.pieces[static_cast<std::size_t>(index)];
            frees.push_back(Json{{"kind", piece.kind},
                                 {"length", piece.length},
                                 {"width", piece.width},
                                 {"usable", piece.usable}});
        }
        cuts.push_back(Json{{"number", cut.number},
                            {"stage", cut.stage},
                            {"at", cut.alongY ? "x" : "y"},
                            {"position", cut.position},
                            {"size", cut.size},
                            {"length", cut.length},
                            {"frees", std::move(frees)}});
    }
    return Json{{"guillotine", sequence.guillotine},
                {"problem", sequence.problem},
                {"stages", sequence.stages},
                {"cuts", std::move(cuts)}};
}
