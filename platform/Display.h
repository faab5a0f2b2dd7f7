// Whether the program has a display to show its windows on, asked before Qt starts.
#pragma once

namespace gangflur {

// On X11 and Wayland a session names its display in the environment; Qt would abort without
// one. Windows always has its desktop.
bool DisplayAvailable();

// What to tell a user who started the program without a display.
const char* NoDisplayAdvice();

} // namespace gangflur
