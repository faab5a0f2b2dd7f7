// The program's identity on the desktop: its name, version, desktop entry and window icon.
#pragma once

#include <future>
#include <vector>

#include <QImage>

namespace gangflur {

// The desktop entry's name, also the Wayland app id and the metainfo's id.
inline constexpr const char* DesktopEntryName = "de.gangflur.Gangflur";

// Names the application and its version and ties its windows to the desktop entry (the Wayland
// app id; on X11 the class of WM_CLASS is the application name, as the entry's StartupWMClass
// says). Call it once the application object exists, before the first window.
void UseProgramIdentity(const char* version);

// The window icon from the program's resources, each size as drawn for it, so that a title bar
// or task bar shows no scaled-down blur. Its images are read on a thread of their own, begun
// once the application object exists, while the first window is made: they are the program's
// first images, and the toolkit looks through all its image plugins before it reads a first
// one (about 2 ms of a start).
class TProgramIcon {
public:
    TProgramIcon();
    // Waits for the images where Use() did not.
    ~TProgramIcon() = default;
    TProgramIcon(const TProgramIcon&) = delete;
    TProgramIcon& operator=(const TProgramIcon&) = delete;

    // Gives every window the icon, windows shown before included; waits for its images. Once.
    void Use();

private:
    std::future<std::vector<QImage>> fImages;
};

} // namespace gangflur
