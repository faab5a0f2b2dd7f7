// Screens and the windows on them: the primary screen's width, which tests may set, and keeping
// every window inside the free area of its screen, frame and title bar included.
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "platform/FrameExtents.h"

namespace gangflur {

namespace {

std::optional<std::int32_t> gScreenWidthOverride;

// The last real frame a window of the program had: a new window of the same window manager
// gets one like it.
std::optional<QMargins> gLastRealFrame;

// A title bar and borders at least as large as common window managers draw them, for a window
// whose frame nobody could tell beforehand.
const QMargins EstimatedFrame(8, 40, 8, 8);

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The window manager's answer to a question about a window's frame, asked ahead on a thread
// of its own (AskFrameAhead); a child of the window.
class TFrameQuestion : public QObject {
public:
    TFrameQuestion(QWidget* window, std::future<std::optional<TFrameExtents>> answer)
        : QObject(window), fAnswer(std::move(answer)) {}

    // The window's question, or nullptr where none was asked ahead.
    static TFrameQuestion* Of(QWidget* window) {
        for (QObject* child : window->children()) {
            if (auto* question = dynamic_cast<TFrameQuestion*>(child)) {
                return question;
            }
        }
        return nullptr;
    }
    // Waits for the answer; once.
    std::optional<TFrameExtents> Answer() { return fAnswer.get(); }

private:
    std::future<std::optional<TFrameExtents>> fAnswer;
};

// Whether the window manager was asked for the window's frame (a property of the window).
const char* const FrameAsked = "gangflurFrameAsked";

// The frame the window manager announced for a window before it framed it, in device pixels,
// or std::nullopt; asked once per window, or taken from the question asked ahead.
std::optional<QMargins> AnnouncedFrame(QWidget* window) {
    static const char* const Announced = "gangflurAnnouncedFrame";
    if (!window->property(FrameAsked).toBool()) {
        window->setProperty(FrameAsked, true);
        std::optional<TFrameExtents> extents;
        if (TFrameQuestion* question = TFrameQuestion::Of(window)) {
            extents = question->Answer();
            delete question;
        } else {
#if QT_CONFIG(xcb)
            if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                extents = AskFrameExtents(x11->display(), window->winId());
            }
#endif
        }
        if (extents) {
            window->setProperty(Announced,
                                QVariant::fromValue(QMargins(extents->left, extents->top,
                                                             extents->right, extents->bottom)));
        }
    }
    const QVariant announced = window->property(Announced);
    return announced.isValid() ? std::optional<QMargins>(announced.value<QMargins>())
                               : std::nullopt;
}

// Device pixels to the window's own, rounded up: a frame is never taken for smaller than it is.
QMargins InWindowPixels(const QMargins& device, qreal ratio) {
    const auto up = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

QSize FrameExtra(const QMargins& frame) {
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// Neither maximised, full screen nor minimised.
bool IsNormal(const QWidget* window) {
    return (window->windowState() &
            (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) == 0;
}

// Places its window at the first showing and fits it again whenever its real frame turns out
// other than the one it was placed with, when its screen's free area no longer holds it and,
// with a fitting of its own, when it comes back from being maximised.
class TWindowPlacer : public QObject {
public:
    TWindowPlacer(QWidget* window, std::function<void()> refit)
        : QObject(window), fWindow(window), fRefit(std::move(refit)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != fWindow) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            if (!fPlaced) {
                fPlaced = true;
                PlaceCentred();
                if (QScreen* screen = fWindow->screen()) {
                    connect(screen, &QScreen::availableGeometryChanged, this,
                            [this] { RefitIntoScreen(); });
                }
                // The window manager frames the window soon after it is shown; a few looks
                // catch a frame that comes without a move.
                for (const int after : {50, 250, 1000}) {
                    QTimer::singleShot(after, this, [this] { CheckFrame(); });
                }
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (fPlaced) {
                QTimer::singleShot(0, this, [this] {
                    CheckFrame();
                    RefitOnceRestored();
                });
            }
            break;
        case QEvent::WindowStateChange:
            // A maximised window has another frame than a normal one; coming back from it, the
            // window has the size it had before, and keeps it, unless it fits its content (the
            // main window its board, which may have changed meanwhile): then it is fitted again
            // where the window manager has put it back, at its next move or resize or, where
            // that came first, a moment later.
            if (fPlaced) {
                QTimer::singleShot(0, this, [this] {
                    if (FrameIsKnown(fWindow)) {
                        fUsedFrame = WindowFrame(fWindow);
                    }
                });
                const Qt::WindowStates before =
                    static_cast<const QWindowStateChangeEvent*>(event)->oldState();
                if (fRefit && (before & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0 &&
                    IsNormal(fWindow)) {
                    fRefitWhenRestored = true;
                    QTimer::singleShot(250, this, [this] { RefitOnceRestored(); });
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void PlaceCentred() {
        const QMargins frame = WindowFrame(fWindow);
        const QRect free = FreeArea(fWindow);
        if (free.isEmpty()) {
            return;
        }
        fWindow->setGeometry(
            CentredClientRect(free, frame, fWindow->size(),
                              fWindow->minimumSizeHint().expandedTo(fWindow->minimumSize())));
        fUsedFrame = frame;
    }

    void CheckFrame() {
        if (!fWindow->isVisible() || !FrameIsKnown(fWindow)) {
            return;
        }
        const QMargins frame = WindowFrame(fWindow);
        if (frame == fUsedFrame) {
            return;
        }
        fUsedFrame = frame;
        if (fWindow->isMaximized() || fWindow->isFullScreen()) {
            return;
        }
        Refit();
    }

    // By the window's own fitting where it has one (the main window to its board), else capped
    // and moved into the free area.
    void Refit() {
        if (fRefit) {
            fRefit();
            return;
        }
        FitWindow(fWindow, fWindow->size(),
                  fWindow->minimumSizeHint().expandedTo(fWindow->minimumSize()));
    }

    // The screen's free area has changed (a tablet turned, a page or a screen resized): a
    // shown window no longer wholly inside it is fitted into it again.
    void RefitIntoScreen() {
        const QRect free = FreeArea(fWindow);
        if (!fWindow->isVisible() || !IsNormal(fWindow) || free.isEmpty() ||
            free.contains(fWindow->frameGeometry())) {
            return;
        }
        Refit();
    }

    void RefitOnceRestored() {
        if (fRefitWhenRestored && IsNormal(fWindow)) {
            fRefitWhenRestored = false;
            fRefit();
        }
    }

    QWidget* fWindow;
    std::function<void()> fRefit;
    bool fPlaced = false;
    bool fRefitWhenRestored = false;
    QMargins fUsedFrame;
};

} // namespace

std::int32_t PrimaryScreenWidth() {
    if (gScreenWidthOverride) {
        return *gScreenWidthOverride;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 0;
}

void SetScreenWidthOverride(std::optional<std::int32_t> width) {
    gScreenWidthOverride = width;
}

QRect FreeArea(const QWidget* window) {
    const QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
    const QScreen* screen = handle != nullptr && window->isVisible() ? handle->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

bool FrameIsKnown(QWidget* window) {
    if (!OnX11()) {
        return true;
    }
    if (window->isVisible() && window->windowHandle() != nullptr &&
        !window->windowHandle()->frameMargins().isNull()) {
        return true;
    }
    // Announced as nothing: no window manager will frame it.
    const std::optional<QMargins> announced = AnnouncedFrame(window);
    return announced && announced->isNull();
}

namespace {

// The real frame as the window manager gives it, in device pixels, read anew whenever the
// toolkit's idea of it (in whole pixels of the window, rounded down at a scale such as 150 %)
// changes.
QMargins RealFrameOnX11(QWidget* window, const QMargins& toolkits) {
    static const char* const Seen = "gangflurFrameSeen";
    static const char* const Device = "gangflurFrameDevice";
    if (window->property(Seen).value<QMargins>() != toolkits ||
        !window->property(Device).isValid()) {
        window->setProperty(Seen, QVariant::fromValue(toolkits));
        std::optional<TFrameExtents> extents;
#if QT_CONFIG(xcb)
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            extents = ReadFrameExtents(x11->display(), window->winId());
        }
#endif
        window->setProperty(Device,
                            extents ? QVariant::fromValue(QMargins(extents->left, extents->top,
                                                                   extents->right, extents->bottom))
                                    : QVariant());
    }
    const QVariant device = window->property(Device);
    return device.isValid() ? InWindowPixels(device.value<QMargins>(), window->devicePixelRatioF())
                            : toolkits;
}

} // namespace

QMargins WindowFrame(QWidget* window) {
    if (!OnX11()) {
        // The toolkit knows the frame once the window exists (Windows), or draws it itself
        // (Wayland, where the compositor frames nothing; a browser), or there is none
        // (offscreen). The window is made as a window alone: asked for its id, it would make
        // every child of its parent a window of its own too, which a browser page draws as an
        // empty frame.
        window->window()->createWinId();
        return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins()
                                                 : QMargins();
    }
    if (window->isVisible() && window->windowHandle() != nullptr) {
        const QMargins toolkits = window->windowHandle()->frameMargins();
        if (!toolkits.isNull()) {
            gLastRealFrame = RealFrameOnX11(window, toolkits);
            return *gLastRealFrame;
        }
    }
    if (const std::optional<QMargins> announced = AnnouncedFrame(window)) {
        return InWindowPixels(*announced, window->devicePixelRatioF());
    }
    return gLastRealFrame.value_or(EstimatedFrame);
}

QRect CentredClientRect(const QRect& free, const QMargins& frame, QSize wanted, QSize least) {
    const QSize room = free.size() - FrameExtra(frame);
    const QSize size = wanted.boundedTo(room).expandedTo(least);
    const QSize whole = size + FrameExtra(frame);
    // Centred; what is larger than the free area still starts at its top-left corner.
    const int left = free.left() + std::max(0, (free.width() - whole.width()) / 2);
    const int top = free.top() + std::max(0, (free.height() - whole.height()) / 2);
    return {QPoint(left + frame.left(), top + frame.top()), size};
}

QSize RoomFrom(const QRect& free, const QMargins& frame, QPoint corner) {
    corner.setX(std::clamp(corner.x(), free.left(), free.right()));
    corner.setY(std::clamp(corner.y(), free.top(), free.bottom()));
    return QSize(free.right() + 1 - corner.x(), free.bottom() + 1 - corner.y()) - FrameExtra(frame);
}

QRect ClientRectFrom(const QRect& free, const QMargins& frame, QPoint corner, QSize wanted,
                     QSize least) {
    corner.setX(std::clamp(corner.x(), free.left(), free.right()));
    corner.setY(std::clamp(corner.y(), free.top(), free.bottom()));
    const QSize size = wanted.boundedTo(RoomFrom(free, frame, corner)).expandedTo(least);
    const QSize whole = size + FrameExtra(frame);
    corner.setX(std::max(free.left(), std::min(corner.x(), free.right() + 1 - whole.width())));
    corner.setY(std::max(free.top(), std::min(corner.y(), free.bottom() + 1 - whole.height())));
    return {corner + QPoint(frame.left(), frame.top()), size};
}

namespace {

QPoint FrameCorner(QWidget* window, const QRect& free, const QMargins& frame) {
    return window->isVisible() ? window->geometry().topLeft() - QPoint(frame.left(), frame.top())
                               : free.topLeft();
}

} // namespace

void FitWindow(QWidget* window, QSize wanted, QSize least,
               const std::function<QSize(QSize wanted, QSize room)>& forRoom) {
    const QRect free = FreeArea(window);
    if (free.isEmpty()) {
        window->resize(wanted);
        return;
    }
    if (window->isMaximized() || window->isFullScreen()) {
        return;
    }
    const QMargins frame = WindowFrame(window);
    const QPoint corner = FrameCorner(window, free, frame);
    if (forRoom) {
        wanted = forRoom(wanted, RoomFrom(free, frame, corner));
    }
    const QRect placed = ClientRectFrom(free, frame, corner, wanted, least);
    if (window->isVisible()) {
        window->setGeometry(placed);
    } else {
        window->resize(placed.size());
    }
}

void AskFrameAhead(QWidget* window) {
#if QT_CONFIG(xcb)
    auto* x11 = OnX11() ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || window->property(FrameAsked).toBool() ||
        TFrameQuestion::Of(window) != nullptr) {
        return;
    }
    void* const display = x11->display();
    const unsigned long id = window->winId();
    try {
        new TFrameQuestion(window, std::async(std::launch::async, [display, id] {
                               return AskFrameExtents(display, id);
                           }));
    } catch (const std::system_error&) {
        // No thread to be had: the window's first fitting asks itself.
    }
#else
    (void)window;
#endif
}

void PlaceWhenFirstShown(QWidget* window, std::function<void()> refit) {
    new TWindowPlacer(window, std::move(refit));
}

void FitMainWindow(QMainWindow* window, QScrollArea* scrollArea, QWidget* client, QSize clientSize,
                   int leastClientHeight) {
    // The scroll bars are off while both sizes change: a scroll area decides on its bars with
    // the viewport it has, so bars shown for an intermediate size would otherwise stay.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    client->setFixedSize(clientSize);

    // Never narrower than the menu bar, which would hide menus behind a button.
    // Once shown, the menu bar has the height the window's layout gives it, which on Windows is
    // more than its size hint.
    QSize menuSize = window->menuBar()->sizeHint();
    if (window->isVisible() && window->menuBar()->isVisible()) {
        menuSize.setHeight(std::max(menuSize.height(), window->menuBar()->height()));
    }
    window->setMinimumWidth(menuSize.width());
    QSize wanted(std::max(clientSize.width(), menuSize.width()),
                 clientSize.height() + menuSize.height());
    // At a scale such as 150 % a window's edges are rounded to whole device pixels, and it can
    // come out one pixel smaller than asked, which would cost the board a scroll bar.
    const qreal scale = window->devicePixelRatioF();
    if (scale != std::floor(scale)) {
        wanted += QSize(1, 1);
    }

    // A scroll bar needed one way takes its breadth from the other.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea);
    FitWindow(window, wanted, QSize(menuSize.width(), menuSize.height() + leastClientHeight),
              [bar](QSize whole, QSize room) {
                  if (whole.height() > room.height()) {
                      whole.rwidth() += bar;
                  }
                  if (whole.width() > room.width()) {
                      whole.rheight() += bar;
                  }
                  return whole;
              });
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

} // namespace gangflur
