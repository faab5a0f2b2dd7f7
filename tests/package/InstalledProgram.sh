#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch folder and starts the program from there
# under its own Xvfb: the window "Labyrinth" must appear.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
server=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null 2>&1)
package=$(ls "$scratch"/out/*.deb)
depends=$(dpkg-deb --field "$package" Depends)
[[ $depends == *libqt6widgets6* ]] || {
    echo "the package depends on no Qt Widgets library: $depends" >&2
    exit 1
}
dpkg-deb -x "$package" "$scratch/root"
for file in usr/bin/gangflur usr/share/applications/de.gangflur.Gangflur.desktop \
    usr/share/metainfo/de.gangflur.Gangflur.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/de.gangflur.Gangflur.svg; do
    [ -e "$scratch/root/$file" ] || { echo "missing in the package: $file" >&2; exit 1; }
done

exec {numbers}<> <(:)
Xvfb -displayfd "$numbers" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
read -r -t 20 display <&"$numbers"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$scratch/root/usr/bin/gangflur" &
program=$!
if ! timeout 20 xdotool search --sync --onlyvisible --name '^Labyrinth$' >/dev/null; then
    echo "the installed program showed no window" >&2
    exit 1
fi
echo "installed program started: $(du -sk "$scratch/root" | cut -f1) KB installed"
