// Fingers on a board: taps and swipes.
#include "platform/Swipes.h"

#include <algorithm>
#include <cstdlib>

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>

namespace gangflur {

TSwipes::TSwipes(QWidget& target, TStepLength stepLength, TTap tap, TStep step)
    : QObject(&target), fStepLength(std::move(stepLength)), fTap(std::move(tap)),
      fStep(std::move(step)) {
    target.setAttribute(Qt::WA_AcceptTouchEvents);
    target.installEventFilter(this);
}

bool TSwipes::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
        type != QEvent::TouchCancel) {
        return QObject::eventFilter(watched, event);
    }
    auto& touch = static_cast<QTouchEvent&>(*event);
    touch.accept();
    // A second finger is not followed: the first one walks.
    const QPoint at =
        touch.points().isEmpty() ? fAnchor : touch.points().front().position().toPoint();
    switch (type) {
    case QEvent::TouchBegin:
        fTouching = true;
        fStepped = false;
        fLeftTapRange = false;
        fDown = fAnchor = at;
        break;
    case QEvent::TouchUpdate:
        if (fTouching) {
            Moved(at);
        }
        break;
    case QEvent::TouchEnd:
        if (fTouching) {
            fTouching = false;
            Moved(at);
            if (!fLeftTapRange) {
                fTap(fDown);
            } else if (!fStepped) {
                StepTowards(at - fDown);
            }
        }
        break;
    default: // cancelled: neither a tap nor more steps
        fTouching = false;
        break;
    }
    return true;
}

void TSwipes::Moved(QPoint at) {
    const int tapRange = QGuiApplication::styleHints()->startDragDistance();
    if ((at - fDown).manhattanLength() >= tapRange) {
        fLeftTapRange = true;
    }
    if (!fLeftTapRange) {
        return;
    }
    const int length = std::max(1, fStepLength());
    for (;;) {
        const QPoint delta = at - fAnchor;
        const bool across = std::abs(delta.x()) >= std::abs(delta.y());
        const int travelled = across ? std::abs(delta.x()) : std::abs(delta.y());
        if (travelled < length) {
            return;
        }
        StepTowards(delta);
        // The next step is measured along the same line, from one step further on.
        if (across) {
            fAnchor.rx() += delta.x() > 0 ? length : -length;
            fAnchor.ry() = at.y();
        } else {
            fAnchor.ry() += delta.y() > 0 ? length : -length;
            fAnchor.rx() = at.x();
        }
    }
}

void TSwipes::StepTowards(QPoint delta) {
    fStepped = true;
    if (std::abs(delta.x()) >= std::abs(delta.y())) {
        fStep(delta.x() > 0 ? TKey::Right : TKey::Left);
    } else {
        fStep(delta.y() > 0 ? TKey::Down : TKey::Up);
    }
}

bool SwipesOnBoards() {
#ifdef Q_OS_WASM
    return true;
#else
    return false;
#endif
}

} // namespace gangflur
