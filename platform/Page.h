// The page the program runs in, in a browser; nothing on a desktop.
#pragma once

class QWidget;

namespace gangflur {

// The page's title follows the window's caption, always in step with it: a tab and a home-screen
// entry show what the title bar shows.
void PageTitleFollows(QWidget& window);

// The least height in pixels of a button a finger presses, where a page may be on a tablet:
// 9 mm and more; 0 on a desktop, where the mouse points.
int FingerButtonHeight();

} // namespace gangflur
