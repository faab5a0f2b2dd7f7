// The installed fonts' configuration read on a thread of its own while a window's start does
// other work. Where fontconfig finds the fonts, its first use reads its configuration and the
// caches of all installed fonts, 3 to 6 ms, which a start would otherwise wait for at the first
// text it measures. Elsewhere nothing happens.
#pragma once

#include <future>

namespace gangflur {

class TFontsReadAhead {
public:
    // Begins the reading and returns at once.
    TFontsReadAhead();
    // Waits for the reading where Wait() did not.
    ~TFontsReadAhead() = default;
    TFontsReadAhead(const TFontsReadAhead&) = delete;
    TFontsReadAhead& operator=(const TFontsReadAhead&) = delete;

    // Waits until the reading is done, so that the first text measured finds it; at once the
    // second time.
    void Wait() {
        if (fReading.valid()) {
            fReading.get();
        }
    }

private:
    std::future<void> fReading;
};

} // namespace gangflur
