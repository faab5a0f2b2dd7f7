// Screens and the windows on them: the primary screen's width, which tests may set, and keeping
// every window inside the free area of its screen, frame and title bar included.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QMargins>
#include <QRect>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace gangflur {

// The primary screen's width in pixels, or the width set for tests.
std::int32_t PrimaryScreenWidth();

// Makes PrimaryScreenWidth answer this width; std::nullopt returns to the real screen.
void SetScreenWidthOverride(std::optional<std::int32_t> width);

// The free area (without panels and docks) of the screen the window stands on, of the primary
// screen before it has been shown; empty without screens.
QRect FreeArea(const QWidget* window);

// What the window manager puts around the window's client area (title bar and borders), in the
// window's own pixels: the real frame once the window is framed; before that, on X11, the frame
// the window manager announces for it, else the last real frame seen, else a generous estimate.
// Where the toolkit draws or knows the frame itself (Windows, Wayland) it is the toolkit's.
QMargins WindowFrame(QWidget* window);

// Whether the window's frame is the real one: the window manager has framed it, or no window
// manager will.
bool FrameIsKnown(QWidget* window);

// The client area of a window whose client would like `wanted` and needs no less than `least`,
// with its frame centred in the free area: as large as wanted where it fits, frame included.
QRect CentredClientRect(const QRect& free, const QMargins& frame, QSize wanted, QSize least);

// The room for the client area of a window whose frame stands at `corner`: from there to the
// free area's right and bottom edges, less the frame. A corner outside the free area counts as
// moved into it (a title bar above the screen's top is moved down).
QSize RoomFrom(const QRect& free, const QMargins& frame, QPoint corner);

// The client area of such a window: as large as wanted up to that room, no less than least;
// the frame keeps its corner (moved into the free area), and moves left and up only as far as
// it must when even the least size has no room.
QRect ClientRectFrom(const QRect& free, const QMargins& frame, QPoint corner, QSize wanted,
                     QSize least);

// Sizes the window's client area as large as wanted where the room allows, no less than least.
// The room runs from the window's corner to the free area's right and bottom edges, frame and
// title bar counted; before its first showing, which centres it, it is the whole free area. A
// shown window keeps its corner and moves left and up only as far as it must to stay inside the
// free area. `forRoom`, when given, says what the window wants in that room (the main window adds
// its scroll bars where it does not fit). A maximised or full-screen window is left as it is;
// without screens the window simply gets the size wanted. Every window of the program is fitted
// by this.
void FitWindow(QWidget* window, QSize wanted, QSize least,
               const std::function<QSize(QSize wanted, QSize room)>& forRoom = {});

// Fits a main window, its menu bar above a scroll area whose widget is `client`, to a client of
// this size: never narrower than the menu bar nor lower than it and the least client height,
// with scroll bars only where the free area is too small, each bar's breadth then taken from
// the other way.
void FitMainWindow(QMainWindow* window, QScrollArea* scrollArea, QWidget* client, QSize clientSize,
                   int leastClientHeight);

// On X11, asks the window manager now which frame it will give the window, on a thread of its
// own, so that the answer is there when the window is first fitted or placed and the window's
// making goes on meanwhile; it makes the window's native window. Elsewhere it does nothing.
void AskFrameAhead(QWidget* window);

// Places the window at its first showing: capped so that it fits in the free area of its
// screen, frame included, and centred there. Whenever its real frame turns out other than the
// one it was placed with, or the free area changes so that it no longer holds the window (a
// tablet turned, a page resized), the window is fitted again: by `refit` when given, else capped
// and moved as far as needed to stand inside the free area again.
void PlaceWhenFirstShown(QWidget* window, std::function<void()> refit = {});

} // namespace gangflur
