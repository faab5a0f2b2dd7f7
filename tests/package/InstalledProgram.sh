#!/usr/bin/env bash
# Builds the Debian package, as a publisher would with a maintainer set, checks it with lintian
# (no error, no warning), unpacks it into a scratch folder and starts the program from there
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

(cd "$build" && cpack -G DEB -B "$scratch/out" \
    -D CPACK_DEBIAN_PACKAGE_MAINTAINER="Gangflur-Tests <tests@gangflur.example.org>" >/dev/null 2>&1)
package=$(ls "$scratch"/out/*.deb)
fail() {
    echo "$*" >&2
    exit 1
}
depends=$(dpkg-deb --field "$package" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "the package depends on no Qt Widgets library: $depends"
[[ $depends == *qt6-translations-l10n* ]] || fail "Qt's German texts are no dependency: $depends"
[[ $(dpkg-deb --field "$package" Recommends) == *qt6-wayland* ]] || fail "qt6-wayland not recommended"
[[ $(dpkg-deb --field "$package" Maintainer) == "Gangflur-Tests <tests@gangflur.example.org>" ]] ||
    fail "the maintainer given to cpack is not the package's"
lintian_output=$(lintian --pedantic "$package" 2>&1 | grep -v 'running with root privileges' || true)
printf '%s\n' "$lintian_output" | grep -E '^[EW]:' && fail "lintian found errors or warnings"
printf '%s\n' "$lintian_output" | grep -E '^[IP]:' || true

dpkg-deb -x "$package" "$scratch/root"
for file in usr/bin/gangflur usr/share/applications/de.gangflur.Gangflur.desktop \
    usr/share/metainfo/de.gangflur.Gangflur.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/de.gangflur.Gangflur.svg \
    usr/share/icons/hicolor/48x48/apps/de.gangflur.Gangflur.png \
    usr/share/icons/hicolor/256x256/apps/de.gangflur.Gangflur.png \
    usr/share/man/man1/gangflur.1.gz usr/share/doc/gangflur/copyright \
    usr/share/doc/gangflur/changelog.Debian.gz; do
    [ -e "$scratch/root/$file" ] || fail "missing in the package: $file"
done
# The part with the toolkit, as the program looks for it from usr/bin.
toolkit=$(cd "$scratch/root" && ls usr/lib/*/gangflur/gangflur-fenster.so 2>/dev/null || true)
[ -n "$toolkit" ] || fail "missing in the package: usr/lib/<architecture>/gangflur/gangflur-fenster.so"
zcat "$scratch/root/usr/share/doc/gangflur/changelog.Debian.gz" |
    grep -q -- '-- Gangflur-Tests <tests@gangflur.example.org>' ||
    fail "the changelog is not signed by the package's maintainer"
"$scratch/root/usr/bin/gangflur" --version | grep -qx "Gangflur $(dpkg-deb --field "$package" Version | cut -d- -f1)" ||
    fail "gangflur --version does not name the package's version"

# Without a display the hint names the installed program, as it was started.
advice=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/gangflur" 2>&1 || true)
[[ $advice == *"xvfb-run $scratch/root/usr/bin/gangflur"* ]] ||
    fail "the hint without a display does not name the installed program: $advice"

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
