// A host that shows nothing: the core runs headless, for benchmarks and quiet tests.
#pragma once

#include "core/Host.h"

namespace gangflur::testing {

// Output calls have empty bodies and Sleep returns at once, so a command runs without waiting; the
// queries answer from the public fields, which a test can change beforehand.
class TNullHost : public THost {
public:
    std::int32_t screenWidth = 1280;
    // Reaches Delay only when PlainRandomLabyrinthCommand finishes, so being negative does not end
    // its loop.
    std::int32_t delayField = -1;
    std::int32_t startPercentField = 50;

    void DrawCell(std::int32_t, std::int32_t, std::int32_t, TCellState) override {}
    void LayoutAndDraw() override {}
    void ProcessMessages() override {}
    void Sleep(std::int32_t) override {}
    void SetCaption(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    std::int32_t ScreenWidth() override { return screenWidth; }
    void SetMainMenusEnabled(bool) override {}
    void HideBall() override {}
    void ShowBall() override {}
    std::int32_t DelayField() override { return delayField; }
    std::int32_t StartPercentField() override { return startPercentField; }
};

} // namespace gangflur::testing
