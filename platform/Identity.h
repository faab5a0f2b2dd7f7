// The program's identity on the desktop: its name, version, desktop entry and window icon.
#pragma once

namespace gangflur {

// The desktop entry's name, also the Wayland app id and the metainfo's id.
inline constexpr const char* DesktopEntryName = "de.gangflur.Gangflur";

// Names the application and its version and ties its windows to the desktop entry (the Wayland
// app id; on X11 the class of WM_CLASS is the application name, as the entry's StartupWMClass
// says). Call it once the application object exists, before the first window.
void UseProgramIdentity(const char* version);

// Gives every window, those shown before included, the icon from the program's resources: each
// size as drawn for it, so that a title bar or task bar shows no scaled-down blur.
void UseProgramIcon();

} // namespace gangflur
