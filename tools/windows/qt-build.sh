# Qt for Windows, cross-built once from Debian's own source of the host's Qt and kept in a
# cache folder outside the repository. Sourced by tools/windows/build after tools/setup.sh.

gangflur_windows_cache=${GANGFLUR_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gangflur-windows}

# What Gangflur uses of Qt: Core, Gui and Widgets with the windows platform plugin and styles,
# PrintSupport and the PDF writer for the worksheets, and Qt Svg (its own source package).
gangflur_qt_features=(
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_printsupport=ON -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_direct2d=OFF -DFEATURE_accessibility=ON
    -DFEATURE_imageformat_bmp=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_pdf=ON
    # Debian leaves out the tablet header the windows plugin needs (its licence bars changes).
    -DFEATURE_tabletevent=OFF
    # Qt 6.4 built with MinGW leaves its DirectWrite 3 font database unexported, and without
    # Direct2D it builds no DirectWrite font engine at all, which the Windows print engine then
    # fails to link against: GDI draws the fonts.
    -DFEATURE_directwrite3=OFF -DFEATURE_directwrite=OFF
)

# The versions of the host's Qt, which the Windows Qt is built from, and the cache folder of that
# build: read once the packages are installed, not when this file is sourced. A Qt built with
# other features, or from other versions, is kept apart and built anew.
gangflur_windows_qt_versions() {
    gangflur_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
    gangflur_svg_version=$(dpkg-query -W -f='${Version}' qt6-svg-dev 2>/dev/null || true)
    if [ -z "$gangflur_qt_version" ] || [ -z "$gangflur_svg_version" ]; then
        echo "qt6-base-dev und qt6-svg-dev müssen installiert sein." >&2
        exit 1
    fi
    local stamp
    stamp=$(printf '%s\n' "$gangflur_qt_version" "$gangflur_svg_version" \
        "${gangflur_qt_features[@]}" | md5sum | cut -c1-8)
    gangflur_windows_qt="$gangflur_windows_cache/qt6-win64-${gangflur_qt_version//[:+~]/_}-$stamp"
}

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

# gangflur_qt_source PACKAGE VERSION: fetches a Debian source package once into the cache and
# sets gangflur_qt_tree to its unpacked folder.
gangflur_qt_source() {
    local package=$1 version=$2
    local src="$gangflur_windows_cache/src/$package"
    gangflur_qt_tree=""
    [ -d "$src" ] && gangflur_qt_tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
    if [ -n "$gangflur_qt_tree" ] && [ -f "$src/.complete-$version" ]; then
        return 0
    fi
    gangflur_enable_source_packages
    echo "== Qt-Quellen: apt-get source $package=$version (nach $src)"
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source -qq "$package=$version" >/dev/null) || {
        rm -rf "$src"
        return 1
    }
    touch "$src/.complete-$version"
    gangflur_qt_tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
}

# gangflur_local_qt_source MODULE VERSION: where Debian's source package cannot be had, the
# module's upstream archive (qtsvg-everywhere-src-6.4.2.tar.xz for qtsvg and 6.4.2-1) from the
# folder GANGFLUR_QT_SOURCES names, unpacked once into the cache under its sha256; sets
# gangflur_qt_tree and gangflur_qt_sha256. Fails where there is no such archive.
gangflur_local_qt_source() {
    local module=$1 version=$2
    local upstream=${version#*:}
    upstream=${upstream%%-*}
    upstream=${upstream%%+*}
    local archive="${GANGFLUR_QT_SOURCES:-}/$module-everywhere-src-$upstream.tar.xz"
    if [ -z "${GANGFLUR_QT_SOURCES:-}" ] || [ ! -f "$archive" ]; then
        return 1
    fi
    gangflur_qt_sha256=$(sha256sum "$archive" | cut -d' ' -f1)
    echo "== Qt-Quellen: $archive"
    echo "   sha256 $gangflur_qt_sha256"
    local src="$gangflur_windows_cache/src/$module-$gangflur_qt_sha256"
    if [ ! -f "$src/.complete" ]; then
        rm -rf "$src" && mkdir -p "$src"
        tar -xJf "$archive" -C "$src"
        touch "$src/.complete"
    fi
    gangflur_qt_tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d | head -n 1)
}

# gangflur_svg_source VERSION WHO: Qt Svg's source from Debian's qt6-svg source package, or else
# the upstream archive in GANGFLUR_QT_SOURCES; sets gangflur_qt_tree and gangflur_svg_from (what
# it was taken from, for the build's folder). Without either it says that WHO ("Gangflur für
# Windows") writes worksheets without SVG, and fails.
gangflur_svg_source() {
    local version=$1 who=$2
    if [ -n "$version" ] && (gangflur_qt_source qt6-svg "$version"); then
        gangflur_qt_source qt6-svg "$version"
        gangflur_svg_from="debian-${version//[:+~]/_}"
    elif [ -n "$version" ] && gangflur_local_qt_source qtsvg "$version"; then
        gangflur_svg_from="sha256-$gangflur_qt_sha256"
    else
        echo "== Qt Svg: die Quellen von qt6-svg ${version:-?} sind nicht zu bekommen" \
            "(auch nicht in GANGFLUR_QT_SOURCES); $who schreibt Arbeitsblätter" \
            "dann als PDF und PNG, nicht als SVG." >&2
        return 1
    fi
}

# gangflur_qt_cmake_for WHERE PREFIX LOGS NAME SOURCE BUILD [CMAKE ARGUMENTS ...]: configures,
# builds and installs one part of Qt for WHERE ("Windows", "den Browser") into PREFIX, its logs
# beside LOGS, with a line every few percent of the build. The arguments say the platform (a
# toolchain file or a target mkspec, shared or static libraries) and the features.
gangflur_qt_cmake_for() {
    local where=$1 prefix=$2 logs=$3 name=$4 tree=$5 build=$6
    shift 6
    local log="$logs/${name// /-}"
    echo "== $name für $where konfigurieren ($build)"
    cmake -S "$tree" -B "$build" -G Ninja -Wno-dev \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DQT_BUILD_BENCHMARKS=OFF "$@" >"$log-configure.log" 2>&1 || {
        tail -n 40 "$log-configure.log" >&2
        echo "$name ließ sich nicht konfigurieren; das ganze Protokoll: $log-configure.log" >&2
        exit 1
    }

    # The first build takes long on two cores: a line every few percent says how far it is.
    echo "== $name für $where bauen (beim ersten Mal lange; Protokoll: $log-build.log)"
    local started=$SECONDS
    set +e
    cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$log-build.log" |
        awk -v name="$name" '
            match($0, /^\[([0-9]+)\/([0-9]+)\]/) {
                split(substr($0, 2, RLENGTH - 2), n, "/")
                percent = int(100 * n[1] / n[2])
                if (percent >= shown + 5 || n[1] == n[2]) {
                    shown = percent
                    printf "   %s: Schritt %d von %d (%d %%)\n", name, n[1], n[2], percent
                    fflush()
                }
            }'
    local status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        grep -E 'error|Error|FAILED' "$log-build.log" | head -n 20 >&2
        echo "Der Bau von $name schlug fehl; das ganze Protokoll: $log-build.log" >&2
        exit 1
    fi
    echo "   $name gebaut in $(((SECONDS - started) / 60)) Minuten"
    cmake --install "$build" >/dev/null
}

# gangflur_qt_cmake NAME SOURCE BUILD [CMAKE ARGUMENTS ...]: the same for Windows, shared
# libraries cross-built with MinGW, into the Windows Qt's folder.
gangflur_qt_cmake() {
    local name=$1 tree=$2 build=$3
    shift 3
    gangflur_qt_cmake_for Windows "$gangflur_windows_qt" "$gangflur_windows_cache" "$name" \
        "$tree" "$build" -DCMAKE_TOOLCHAIN_FILE="$gangflur_root/tools/windows/mingw64.cmake" \
        -DBUILD_SHARED_LIBS=ON "$@"
}

gangflur_build_windows_qt() {
    gangflur_windows_qt_versions
    # The build folders are kept by version only, so that a change of features builds again
    # only what it touches.
    local builds="$gangflur_windows_cache"
    if [ -f "$gangflur_windows_qt/.complete" ]; then
        echo "== Qt $gangflur_qt_version für Windows: schon gebaut ($gangflur_windows_qt)"
    else
        gangflur_qt_source qt6-base "$gangflur_qt_version"
        gangflur_qt_cmake Qt "$gangflur_qt_tree" "$builds/qt-build-${gangflur_qt_version//[:+~]/_}" \
            "${gangflur_qt_features[@]}"
        touch "$gangflur_windows_qt/.complete"
    fi
    # Qt Svg from Debian's source package, or else from the upstream archive in
    # GANGFLUR_QT_SOURCES; its build is kept under what it was built from. It finds the Qt just
    # installed through the toolchain file's search path.
    gangflur_svg_source "$gangflur_svg_version" "Gangflur für Windows" || return 0
    local from=$gangflur_svg_from
    if [ -f "$gangflur_windows_qt/.complete-svg-$from" ]; then
        echo "== Qt Svg für Windows: schon gebaut ($from)"
        return 0
    fi
    rm -f "$gangflur_windows_qt"/.complete-svg*
    GANGFLUR_WINDOWS_QT="$gangflur_windows_qt" \
        gangflur_qt_cmake "Qt Svg" "$gangflur_qt_tree" "$builds/qtsvg-build-$from"
    touch "$gangflur_windows_qt/.complete-svg-$from"
}
