// The close request a window manager's close button sends, through Xlib.
#pragma once

namespace gangflur::e2e {

// Sends WM_DELETE_WINDOW to the window on that display; false when the display cannot be opened
// or the message not sent.
bool SendCloseRequest(const char* display, unsigned long window);

} // namespace gangflur::e2e
