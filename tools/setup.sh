# Shared set-up of ./run and ./test: installs what is missing, then configures and builds.
# Sourced, not run: gangflur_install_missing takes the Debian packages as arguments;
# gangflur_build_packages lists those the program itself needs, gangflur_test_packages those
# the tests need besides.

set -euo pipefail

gangflur_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
gangflur_build="$gangflur_root/build"

gangflur_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Zum Installieren fehlender Pakete werden Root-Rechte gebraucht (sudo fehlt): $*" >&2
        exit 1
    fi
}

gangflur_install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "== Gangflur installiert, was fehlt: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes
    # apt-get shows what it fetches and unpacks, so that a first run is not minutes of silence.
    gangflur_as_root apt-get update
    gangflur_as_root apt-get install -y --no-install-recommends "${missing[@]}"
    echo "== Installiert."
}

gangflur_build_packages=(g++ make cmake ninja-build qt6-base-dev qt6-svg-dev libx11-dev libfontconfig-dev
    qt6-translations-l10n fonts-dejavu-core fonts-liberation)
gangflur_test_packages=(libgtest-dev libbenchmark-dev xvfb xauth xdotool openbox qt6-wayland imagemagick
    desktop-file-utils appstream dpkg-dev file lintian clang libclang-rt-14-dev xclip poppler-utils)

# gangflur_configure_and_build_in DIR [CMAKE ARGUMENTS ...] [-- BUILD ARGUMENTS ...]
gangflur_configure_and_build_in() {
    local dir=$1
    shift
    local configure=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        configure+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    cmake -S "$gangflur_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${configure[@]}" >/dev/null
    cmake --build "$dir" -j "$(nproc)" "$@"
}

# The program's own build in build/, warnings as warnings; the arguments go to the build. A
# build/ that ./test configured keeps its warnings as errors: switching them would compile
# everything again at each change between ./run and ./test.
gangflur_configure_and_build() {
    local warnings=()
    [ -f "$gangflur_build/CMakeCache.txt" ] || warnings=(-DGANGFLUR_WARNINGS_AS_ERRORS=OFF)
    gangflur_configure_and_build_in "$gangflur_build" "${warnings[@]}" -- "$@"
}
