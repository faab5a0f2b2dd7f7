// Whether the main window has been closed while commands still run.
#include "platform/Termination.h"

namespace gangflur {

namespace {

bool gTerminated = false;

} // namespace

bool ApplicationTerminated() {
    return gTerminated;
}

void MarkApplicationTerminated() {
    gTerminated = true;
}

void ResetTermination() {
    gTerminated = false;
}

} // namespace gangflur
