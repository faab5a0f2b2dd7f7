// How a long job tells how far it has come, and learns that the user stopped it.
#pragma once

#include <cstdint>
#include <string>

namespace gangflur {

class TProgress {
public:
    virtual ~TProgress() = default;
    // Piece `done` of `total` comes next (counted from 0), told as `what` ("Arbeitsblatt 12 von
    // 30"). Raises ECancelled when the user stopped the job.
    virtual void Next(std::int64_t done, std::int64_t total, const std::string& what) = 0;
};

// A job that nobody watches.
class TNoProgress final : public TProgress {
public:
    void Next(std::int64_t, std::int64_t, const std::string&) override {}
};

} // namespace gangflur
