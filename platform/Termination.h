// Whether the main window has been closed while commands still run: message boxes and dialogs
// no longer wait then. Set by the guard (platform/Guard), read wherever a window would wait.
#pragma once

namespace gangflur {

// The main window has been closed; message boxes no longer wait.
bool ApplicationTerminated();
void MarkApplicationTerminated();

// Forgets a close, for tests that build several main windows in one process.
void ResetTermination();

} // namespace gangflur
