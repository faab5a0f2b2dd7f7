// Times the program's start: from starting it to the first frame of the board on the screen.
//
//   gangflur_startup_probe PROGRAM [RUNS [BESIDE]]
//
// Runs the program RUNS times (5 unless given) on the X display of $DISPLAY; each time it waits
// until the main window shows its blue margin and a white cell of the empty board, prints the
// milliseconds that took, ends the program, and at the end prints the least and the median.
// With BESIDE (gangflur_empty_window: an empty Qt window showing the same), the two start in
// turns, and the last line says how much longer the program takes than BESIDE.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The top-level window named "Labyrinth", or 0.
Window FindMainWindow(Display* display, Window under) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (std::strcmp(name, "Labyrinth") == 0) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                    attributes.map_state == IsViewable) {
                    found = children[i];
                }
            }
            XFree(name);
        }
        if (found == 0) {
            found = FindMainWindow(display, children[i]);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

unsigned long PixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel & 0xFFFFFF;
}

// Whether the board is on the screen: blue in the margin below the board, white in the middle of
// cell (1, 0), both in client coordinates of the default 1016 x 696 client area.
bool BoardPainted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    const int clientTop = attributes.height - 696;
    if (clientTop < 0) {
        return false;
    }
    return PixelAt(display, window, 10, clientTop + 686) == 0x0000FF &&
           PixelAt(display, window, 20 + 8, clientTop + 20 + 16 + 8) == 0xFFFFFF;
}

double OneStart(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        std::exit(2);
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double elapsed = -1;
    while (true) {
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - started).count();
        if (ms > 20000) {
            break;
        }
        const Window window = FindMainWindow(display, DefaultRootWindow(display));
        if (window != 0 && BoardPainted(display, window)) {
            elapsed = ms;
            break;
        }
        usleep(500);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return elapsed;
}

struct TTimes {
    std::vector<double> ms;
    double Least() const { return *std::min_element(ms.begin(), ms.end()); }
    double Median() const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS [BESIDE]]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const char* beside = argc > 3 ? argv[3] : nullptr;
    TTimes program;
    TTimes other;
    for (int run = 0; run < runs; ++run) {
        for (const char* started : {static_cast<const char*>(argv[1]), beside}) {
            if (started == nullptr) {
                continue;
            }
            const double ms = OneStart(started);
            if (ms < 0) {
                std::fprintf(stderr, "%s: the board did not appear\n", started);
                return 1;
            }
            std::printf("start %d of %s: %.1f ms\n", run + 1, started, ms);
            (started == beside ? other : program).ms.push_back(ms);
            usleep(200000);
        }
    }
    if (beside != nullptr) {
        std::printf("%s: least %.1f ms, median %.1f ms\n", beside, other.Least(), other.Median());
    }
    std::printf("least %.1f ms, median: %.1f ms\n", program.Least(), program.Median());
    if (beside != nullptr) {
        std::printf("the program takes %+.0f %% (medians) beside the empty window\n",
                    100.0 * (program.Median() / other.Median() - 1.0));
    }
    return 0;
}
