// Fingers on a board: a tap is a click where the finger came down, a swipe walks the ball.
#pragma once

#include <functional>

#include <QObject>
#include <QPoint>

#include "core/ManualPlay.h"

class QWidget;

namespace gangflur {

// Installed on a widget, takes its touches: a finger lifted close to where it came down is a
// tap at that point; a finger moved further gives a step in the direction it moved most, one
// for each step length it travels (at least one), while it moves, so that the ball follows it.
// Mouse input stays as it is. The callbacks are the caller's handlers, guarded by the caller.
class TSwipes : public QObject {
public:
    using TStepLength = std::function<int()>;
    using TTap = std::function<void(QPoint at)>;
    using TStep = std::function<void(TKey direction)>;

    TSwipes(QWidget& target, TStepLength stepLength, TTap tap, TStep step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Moved(QPoint at);
    void StepTowards(QPoint delta);

    TStepLength fStepLength;
    TTap fTap;
    TStep fStep;
    QPoint fDown;
    QPoint fAnchor; // where the next step's travel is measured from
    bool fTouching = false;
    bool fStepped = false;
    bool fLeftTapRange = false;
};

// Whether boards take fingers as taps and swipes: in a browser, where tablets are.
bool SwipesOnBoards();

} // namespace gangflur
