// A host that records every call of the core in order, and can act at the n-th message pump.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Host.h"
#include "core/Layout.h"

namespace gangflur::testing {

class TRecordingHost : public THost {
public:
    // Every call, in order: "paint r c s state", "layout", "pump", "sleep ms", "caption text",
    // "message text", "menus 0|1", "hideball",
    // "showball".
    std::vector<std::string> log;
    // Paints are many; a test that does not look at them can keep them out of the log.
    bool logPaints = true;

    std::int32_t screenWidth = 1280;
    std::int32_t delayField = 10;
    std::int32_t startPercentField = 50;
    std::string caption = "Labyrinth";
    bool menusEnabled = true;
    bool ballVisible = true;
    int pumps = 0;
    int layouts = 0;
    std::vector<std::string> messages;

    // Runs the action at the n-th message pump (counting from 1).
    std::map<int, std::function<void()>> atPump;

    void DrawCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                  TCellState state) override {
        if (logPaints) {
            log.push_back("paint " + std::to_string(row) + " " + std::to_string(col) + " " +
                          std::to_string(cellSize) + " " + std::to_string(int{state}));
        }
    }
    void LayoutAndDraw() override {
        ++layouts;
        log.emplace_back("layout");
        const TBoardLayout layout = ComputeLayout(screenWidth);
        BallLeftOffset = layout.ballLeft;
        BallTopOffset = layout.ballTop;
    }
    void ProcessMessages() override {
        ++pumps;
        log.emplace_back("pump");
        if (auto action = atPump.find(pumps); action != atPump.end()) {
            action->second();
        }
    }
    void Sleep(std::int32_t milliseconds) override {
        log.push_back("sleep " + std::to_string(milliseconds));
    }
    void SetCaption(const std::string& text) override {
        caption = text;
        log.push_back("caption " + text);
    }
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        log.push_back("message " + text);
    }
    std::int32_t ScreenWidth() override { return screenWidth; }
    void SetMainMenusEnabled(bool enabled) override {
        menusEnabled = enabled;
        log.push_back(enabled ? "menus 1" : "menus 0");
    }
    void HideBall() override {
        ballVisible = false;
        log.emplace_back("hideball");
    }
    void ShowBall() override {
        ballVisible = true;
        log.emplace_back("showball");
    }
    std::int32_t DelayField() override { return delayField; }
    std::int32_t StartPercentField() override { return startPercentField; }
};

} // namespace gangflur::testing
