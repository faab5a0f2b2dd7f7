// The clock of the lab: plays one or two traces in step, at every frame of the display.
#pragma once

#include <cstdint>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/TracePlayer.h"

namespace gangflur {

// Plays players in step: all advance by the same steps, each stopping at its own end, at a speed
// of steps a second or as fast as the machine allows, at every frame of the display.
class TPlayClock : public QObject {
    Q_OBJECT
public:
    static constexpr std::int32_t FastestSpeed = 0; // as fast as possible
    static constexpr std::int32_t LeastSpeed = 1;
    static constexpr std::int32_t GreatestSpeed = 1000;

    explicit TPlayClock(QObject* parent = nullptr);

    void SetPlayers(std::vector<TPlayer*> players);
    // Steps a second, 1 to 1,000, or FastestSpeed.
    void SetSpeed(std::int32_t stepsPerSecond);
    std::int32_t Speed() const { return fSpeed; }
    // How often a second the display shows a new picture; the clock ticks as often.
    void SetFrameRate(double framesPerSecond);

    void Play();
    void Pause();
    bool IsPlaying() const { return fTimer.isActive(); }

    // The furthest any player can go, and the step they were all sent to (each stands there or
    // at its own end).
    std::int32_t StepCount() const;
    std::int32_t Step() const { return fStep; }
    // All players to the same step, held within each one's steps.
    void SeekTo(std::int64_t step);

    // One tick as the timer gives it, for tests: the given milliseconds since the last one.
    void Tick(double elapsedMilliseconds);

signals:
    // The players moved (after a tick, a seek, or at the end of play).
    void Moved();
    void PlayingChanged(bool playing);

private:
    void MoveTo(std::int64_t step);

    std::vector<TPlayer*> fPlayers;
    std::int32_t fStep = 0;
    std::int32_t fSpeed = 10;
    double fOwed = 0; // steps earned but not yet taken, below one
    QTimer fTimer;
    QElapsedTimer fSinceTick;
};

} // namespace gangflur
