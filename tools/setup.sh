# Shared set-up of ./run and ./test: installs what is missing, then configures and builds.
# Sourced, not run: gangflur_install_missing takes the Debian packages as arguments, and
# gangflur_build_packages lists those the program itself needs.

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
    echo "Installiere: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes
    gangflur_as_root apt-get update -qq
    gangflur_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

gangflur_build_packages=(g++ make cmake ninja-build qt6-base-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation)

gangflur_configure_and_build() {
    cmake -S "$gangflur_root" -B "$gangflur_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$gangflur_build" -j "$(nproc)" "$@"
}
