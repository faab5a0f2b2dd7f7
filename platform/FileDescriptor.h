// An open POSIX file descriptor, closed when its owner goes: the files the program reads and
// writes by descriptor (non-blocking reads, staged writes, writes in place).
#pragma once

#include <utility>

#include <unistd.h>

namespace gangflur {

class TFileDescriptor {
public:
    TFileDescriptor() = default;
    // Owns the descriptor; a negative one (a failed open) is none.
    explicit TFileDescriptor(int descriptor) : fDescriptor(descriptor) {}
    ~TFileDescriptor() { Close(); }
    TFileDescriptor(TFileDescriptor&& other) noexcept
        : fDescriptor(std::exchange(other.fDescriptor, -1)) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fDescriptor = std::exchange(other.fDescriptor, -1);
        }
        return *this;
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    explicit operator bool() const { return fDescriptor >= 0; }
    int operator*() const { return fDescriptor; }

private:
    void Close() {
        if (fDescriptor >= 0) {
            ::close(fDescriptor);
        }
        fDescriptor = -1;
    }

    int fDescriptor = -1;
};

} // namespace gangflur
