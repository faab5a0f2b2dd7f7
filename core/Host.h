// The seam between the core and the window: all a core command needs from the screen.
#pragma once

#include <cstdint>
#include <string>

#include "core/BoardCanvas.h"
#include "core/State.h"

namespace gangflur {

// The drawing half is the board canvas, which the search lab's board views share; for the main
// window, LayoutAndDraw lays out window, board picture and ball, and repaints every cell of the
// program-wide board.
class THost : public TBoardCanvas {
public:
    // Lets the window process pending messages; any enabled command may run inside.
    virtual void ProcessMessages() = 0;
    virtual void Sleep(std::int32_t milliseconds) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // A modal message box with one "OK"; returns when the user has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual std::int32_t ScreenWidth() = 0;
    // Enables or disables "Datei", "Erzeuge Labyrinth" and "Start".
    virtual void SetMainMenusEnabled(bool enabled) = 0;
    virtual void HideBall() = 0;
    virtual void ShowBall() = 0;
    // The settings dialog's fields "Verzögerung" and "Suche beginnen mit Prozent".
    virtual std::int32_t DelayField() = 0;
    virtual std::int32_t StartPercentField() = 0;
};

} // namespace gangflur
