// The page the program runs in, in a browser; nothing on a desktop.
#pragma once

class QWidget;

namespace gangflur {

// The page's title follows the window's caption, always in step with it: a tab and a home-screen
// entry show what the title bar shows.
void PageTitleFollows(QWidget& window);

} // namespace gangflur
