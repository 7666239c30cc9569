#pragma once

#include <string>
#include <vector>

#include "control/game_results.h"
#include "engine/engine_ports.h"

namespace falblok::test {

// Records every drawing request as "erase 1", "draw 2", "redraw 1" or "preview 2".
class RecordingPainter final : public WellPainter {
public:
    void ErasePiece(Well well) override { Log("erase", well); }
    void DrawPiece(Well well) override { Log("draw", well); }
    void RedrawWell(Well well) override { Log("redraw", well); }
    void DrawPreview(Well well) override { Log("preview", well); }

    std::vector<std::string> calls;

private:
    void Log(const char* what, Well well) { calls.push_back(std::string(what) + ' ' + std::to_string(static_cast<int>(well))); }
};

// Counts what a game hands on at refreshes and at its end.
class RecordingResults final : public GameResults {
public:
    void RefreshIndicators() override { ++refreshes; }
    void ResetIndicators() override { ++resets; }
    void AddToTopList() override { ++admissions; }
    void AppendStatistics() override { ++statistics; }
    void KeepInHistory() override { ++historyEntries; }
    void ShowRecordedMoment() override { ++recordedMoments; }

    int refreshes = 0;
    int resets = 0;
    int admissions = 0;
    int statistics = 0;
    int historyEntries = 0;
    int recordedMoments = 0;
};

// The engine's owner, recorded: codes appended, top-outs reported, refreshes asked for.
class RecordingHost final : public EngineHost {
public:
    void AppendPlayerCode(uint8_t code) override { codes.push_back(code); }
    void EndGame(Well well) override { topOuts.push_back(well); }
    void RefreshIndicators() override { ++refreshes; }
    [[nodiscard]] bool ColourMode() const override { return colourMode; }
    [[nodiscard]] double Now() const override { return now; }

    std::vector<int> codes;
    std::vector<Well> topOuts;
    int refreshes = 0;
    bool colourMode = true;
    double now = 1000.0;
};

}  // namespace falblok::test
