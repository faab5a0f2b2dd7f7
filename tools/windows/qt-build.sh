# Qt for Windows, cross-built once from Debian's own source of the host's Qt and kept in a
# cache folder outside the repository. Sourced by tools/windows/build after tools/setup.sh.

gangflur_windows_cache=${GANGFLUR_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gangflur-windows}
gangflur_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
gangflur_windows_qt="$gangflur_windows_cache/qt6-win64-${gangflur_qt_version//[:+~]/_}"

# What Gangflur uses of Qt: Core, Gui and Widgets with the windows platform plugin and styles.
gangflur_qt_features=(
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_direct2d=OFF -DFEATURE_accessibility=ON
    -DFEATURE_imageformat_bmp=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_pdf=OFF
    # Debian leaves out the tablet header the windows plugin needs (its licence bars changes).
    -DFEATURE_tabletevent=OFF
    # Qt 6.4 built with MinGW leaves its DirectWrite 3 font database unexported; GDI and
    # DirectWrite 1 draw the fonts.
    -DFEATURE_directwrite3=OFF
)

# Adds deb-src entries for the Debian suites the machine already takes its packages from.
gangflur_enable_source_packages() {
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    echo "== Quellpakete: deb-src für die vorhandenen Debian-Quellen einrichten"
    local stanzas="" lines="" file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        # Every stanza signed with Debian's own key, once more as a deb-src stanza.
        stanzas+=$(awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/ && /Types:/ {
            sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file")$'\n'
    done
    stanzas=${stanzas##$'\n'}
    if [ -f /etc/apt/sources.list ]; then
        lines=$(sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list)
    fi
    if [ -z "${stanzas//[$'\n']/}$lines" ]; then
        echo "Keine Debian-Paketquelle gefunden, zu der ein deb-src-Eintrag passt." >&2
        exit 1
    fi
    [ -z "${stanzas//[$'\n']/}" ] || printf '%s\n' "$stanzas" |
        gangflur_as_root tee /etc/apt/sources.list.d/gangflur-deb-src.sources >/dev/null
    [ -z "$lines" ] || printf '%s\n' "$lines" |
        gangflur_as_root tee /etc/apt/sources.list.d/gangflur-deb-src.list >/dev/null
    gangflur_as_root apt-get update -qq
}

gangflur_build_windows_qt() {
    if [ -z "$gangflur_qt_version" ]; then
        echo "qt6-base-dev ist nicht installiert." >&2
        exit 1
    fi
    if [ -f "$gangflur_windows_qt/.complete" ]; then
        echo "== Qt $gangflur_qt_version für Windows: schon gebaut ($gangflur_windows_qt)"
        return 0
    fi
    local src="$gangflur_windows_cache/src"
    local build="$gangflur_windows_cache/qt-build-${gangflur_qt_version//[:+~]/_}"
    mkdir -p "$src"
    local tree
    tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    if [ -z "$tree" ] || [ ! -f "$src/.complete-$gangflur_qt_version" ]; then
        gangflur_enable_source_packages
        echo "== Qt-Quellen: apt-get source qt6-base=$gangflur_qt_version (nach $src)"
        rm -rf "$src" && mkdir -p "$src"
        (cd "$src" && apt-get source -qq "qt6-base=$gangflur_qt_version" >/dev/null)
        touch "$src/.complete-$gangflur_qt_version"
        tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    fi

    echo "== Qt für Windows konfigurieren ($build)"
    cmake -S "$tree" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$gangflur_root/tools/windows/mingw64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gangflur_windows_qt" \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DQT_BUILD_BENCHMARKS=OFF "${gangflur_qt_features[@]}" \
        >"$gangflur_windows_cache/qt-configure.log" 2>&1 || {
        tail -n 40 "$gangflur_windows_cache/qt-configure.log" >&2
        echo "Qt ließ sich nicht konfigurieren; das ganze Protokoll: $gangflur_windows_cache/qt-configure.log" >&2
        exit 1
    }

    # The first build takes long on two cores: a line every few percent says how far it is.
    echo "== Qt für Windows bauen (beim ersten Mal lange; Protokoll: $gangflur_windows_cache/qt-build.log)"
    local started=$SECONDS
    set +e
    cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$gangflur_windows_cache/qt-build.log" |
        awk -v start="$started" '
            match($0, /^\[([0-9]+)\/([0-9]+)\]/) {
                split(substr($0, 2, RLENGTH - 2), n, "/")
                percent = int(100 * n[1] / n[2])
                if (percent >= shown + 5 || n[1] == n[2]) {
                    shown = percent
                    printf "   Qt: Schritt %d von %d (%d %%)\n", n[1], n[2], percent
                    fflush()
                }
            }'
    local status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        grep -E 'error|Error|FAILED' "$gangflur_windows_cache/qt-build.log" | head -n 20 >&2
        echo "Der Bau von Qt schlug fehl; das ganze Protokoll: $gangflur_windows_cache/qt-build.log" >&2
        exit 1
    fi
    echo "   Qt gebaut in $(((SECONDS - started) / 60)) Minuten"
    cmake --install "$build" >/dev/null
    touch "$gangflur_windows_qt/.complete"
}
