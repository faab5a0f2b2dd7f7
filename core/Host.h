// The seam between the core and the window: all a core command needs from the screen.
#pragma once

#include <cstdint>
#include <string>

#include "core/State.h"

namespace gangflur {

class THost {
public:
    virtual ~THost() = default;

    // Paints one cell's square into the board picture; the state is already stored.
    virtual void DrawCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                          TCellState state) = 0;
    // Lays out window, board picture and ball, and repaints every board cell.
    virtual void LayoutAndDraw() = 0;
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
