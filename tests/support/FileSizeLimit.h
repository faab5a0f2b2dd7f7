// A file size limit for the process while it lives, the limit that cuts a write off part way for
// root too; SIGXFSZ, which would end the process, is ignored meanwhile.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace gangflur::testing {

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        fSet = getrlimit(RLIMIT_FSIZE, &fSaved) == 0;
        fPrevious = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = fSaved;
        small.rlim_cur = bytes;
        fSet = fSet && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &fSaved);
        std::signal(SIGXFSZ, fPrevious);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    // Whether the limit holds.
    bool Set() const { return fSet; }

private:
    rlimit fSaved{};
    void (*fPrevious)(int) = SIG_DFL;
    bool fSet = false;
};

} // namespace gangflur::testing
