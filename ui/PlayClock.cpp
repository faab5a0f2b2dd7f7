// The clock of the lab: plays one or two traces in step, at every frame of the display.
#include "ui/PlayClock.h"

#include <algorithm>
#include <cmath>

#include "platform/Guard.h"

namespace gangflur {

TPlayClock::TPlayClock(QObject* parent) : QObject(parent) {
    fTimer.setTimerType(Qt::PreciseTimer);
    SetFrameRate(60);
    connect(&fTimer, &QTimer::timeout, this, [this] {
        // A tick that fails is told once: the clock stops, so that no box follows every frame.
        bool ticked = false;
        RunGuarded([&] {
            Tick(static_cast<double>(fSinceTick.nsecsElapsed()) / 1e6);
            ticked = true;
        });
        fSinceTick.restart();
        if (!ticked) {
            Pause();
        }
    });
}

void TPlayClock::SetPlayers(std::vector<TPlayer*> players) {
    fPlayers = std::move(players);
    SeekTo(0);
}

void TPlayClock::SetSpeed(std::int32_t stepsPerSecond) {
    fSpeed = stepsPerSecond == FastestSpeed ? FastestSpeed
                                            : std::clamp(stepsPerSecond, LeastSpeed, GreatestSpeed);
}

void TPlayClock::SetFrameRate(double framesPerSecond) {
    const double rate = framesPerSecond >= 1 ? framesPerSecond : 60;
    fTimer.setInterval(std::max(1, static_cast<int>(std::lround(1000 / rate))));
}

std::int32_t TPlayClock::StepCount() const {
    std::int32_t count = 0;
    for (const TPlayer* player : fPlayers) {
        count = std::max(count, player->StepCount());
    }
    return count;
}

void TPlayClock::SeekTo(std::int64_t step) {
    MoveTo(step);
    emit Moved();
}

void TPlayClock::MoveTo(std::int64_t step) {
    fStep = static_cast<std::int32_t>(std::clamp<std::int64_t>(step, 0, StepCount()));
    for (TPlayer* player : fPlayers) {
        player->SeekTo(fStep);
    }
}

void TPlayClock::Play() {
    if (IsPlaying()) {
        return;
    }
    if (fStep >= StepCount()) {
        SeekTo(0);
    }
    fOwed = 0;
    fSinceTick.start();
    fTimer.start();
    emit PlayingChanged(true);
}

void TPlayClock::Pause() {
    if (!IsPlaying()) {
        return;
    }
    fTimer.stop();
    emit PlayingChanged(false);
}

void TPlayClock::Tick(double elapsedMilliseconds) {
    if (fSpeed == FastestSpeed) {
        // As many steps as a few milliseconds allow, so that the frame is still on time.
        QElapsedTimer spent;
        spent.start();
        std::int64_t chunk = 64;
        while (fStep < StepCount() && spent.nsecsElapsed() < 4'000'000) {
            MoveTo(std::int64_t{fStep} + chunk);
            chunk = std::min<std::int64_t>(chunk * 2, 4096);
        }
    } else {
        fOwed += fSpeed * std::max(0.0, elapsedMilliseconds) / 1000;
        const auto steps = static_cast<std::int64_t>(fOwed);
        fOwed -= static_cast<double>(steps);
        MoveTo(std::int64_t{fStep} + steps);
    }
    emit Moved();
    if (fStep >= StepCount()) {
        Pause();
    }
}

} // namespace gangflur
