# Qt for WebAssembly, built once from Debian's own qt6-base source with Debian's emscripten and
# kept in a cache folder outside the repository. Sourced by tools/web/build after tools/setup.sh
# and tools/windows/qt-build.sh, whose helpers fetch Debian's Qt sources (into the same source
# cache as the Windows build).

gangflur_web_cache=${GANGFLUR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gangflur-web}

# What Gangflur uses of Qt in a browser: Core, Gui and Widgets with the wasm platform plugin,
# PrintSupport and the PDF writer for the worksheets; static, without threads (a page served
# from any static server cannot have the headers threads need).
gangflur_web_qt_features=(
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_vulkan=OFF -DFEATURE_printsupport=ON
    -DFEATURE_pdf=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_thread=OFF -DFEATURE_opengl=ON -DFEATURE_accessibility=ON
)

# A stand-in for an Emscripten SDK folder, which Qt's wasm set-up looks for: its .emscripten
# file names the compiler's folder, whose emcc and cmake files are Debian's.
gangflur_web_emsdk() {
    gangflur_emsdk="$gangflur_web_cache/emsdk"
    local root="$gangflur_emsdk/upstream/emscripten"
    if [ ! -f "$gangflur_emsdk/.complete" ]; then
        rm -rf "$gangflur_emsdk" && mkdir -p "$root"
        local entry
        for entry in /usr/share/emscripten/*; do
            ln -s "$entry" "$root/$(basename "$entry")"
        done
        local tool
        for tool in emcc em++ emar emranlib emcmake emconfigure emmake; do
            [ -e "/usr/bin/$tool" ] && ln -sf "/usr/bin/$tool" "$root/$tool"
        done
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$gangflur_emsdk/.emscripten"
        touch "$gangflur_emsdk/.complete"
    fi
    export EMSDK="$gangflur_emsdk" EMSDK_PYTHON=/usr/bin/python3 EMSCRIPTEN=/usr/share/emscripten
    export NODE_PATH=/usr/share/nodejs
}

# The versions Qt for the browser is built from, and its cache folder: a Qt of other versions,
# features or patches is kept apart and built anew.
gangflur_web_qt_versions() {
    gangflur_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
    gangflur_emscripten_version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)
    if [ -z "$gangflur_qt_version" ] || [ -z "$gangflur_emscripten_version" ]; then
        echo "qt6-base-dev und emscripten müssen installiert sein." >&2
        exit 1
    fi
    local stamp
    stamp=$( (printf '%s\n' "$gangflur_qt_version" "$gangflur_emscripten_version" \
        "${gangflur_web_qt_features[@]}"
        cat "$gangflur_root"/tools/web/qt-*.patch 2>/dev/null || true) | md5sum | cut -c1-8)
    gangflur_web_qt="$gangflur_web_cache/qt6-wasm-${gangflur_qt_version//[:+~]/_}-$stamp"
}

# Configures, builds and installs Qt's base for the browser into the cache, with a line every
# few percent of the build; the project's patches to Qt (tools/web/qt-*.patch) are applied to a
# copy of the source first.
gangflur_build_web_qt() {
    gangflur_web_emsdk
    gangflur_web_qt_versions
    if [ -f "$gangflur_web_qt/.complete" ]; then
        echo "== Qt $gangflur_qt_version für den Browser: schon gebaut ($gangflur_web_qt)"
        return 0
    fi
    gangflur_qt_source qt6-base "$gangflur_qt_version"
    local tree="$gangflur_web_cache/src-$(basename "$gangflur_web_qt")"
    rm -rf "$tree" && cp -a "$gangflur_qt_tree" "$tree"
    local patch
    for patch in "$gangflur_root"/tools/web/qt-*.patch; do
        [ -e "$patch" ] || continue
        echo "== Qt-Anpassung: $(basename "$patch")"
        patch -d "$tree" -p1 -s <"$patch"
    done
    local build="$gangflur_web_cache/qt-build-$(basename "$gangflur_web_qt")"
    local log="$gangflur_web_cache/Qt"
    echo "== Qt für den Browser konfigurieren ($build)"
    cmake -S "$tree" -B "$build" -G Ninja -Wno-dev \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gangflur_web_qt" \
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DQT_BUILD_BENCHMARKS=OFF "${gangflur_web_qt_features[@]}" >"$log-configure.log" 2>&1 || {
        tail -n 40 "$log-configure.log" >&2
        echo "Qt ließ sich nicht konfigurieren; das ganze Protokoll: $log-configure.log" >&2
        exit 1
    }
    echo "== Qt für den Browser bauen (beim ersten Mal lange; Protokoll: $log-build.log)"
    local started=$SECONDS
    set +e
    cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$log-build.log" |
        awk '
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
        grep -E 'error|Error|FAILED' "$log-build.log" | head -n 20 >&2
        echo "Der Bau von Qt schlug fehl; das ganze Protokoll: $log-build.log" >&2
        exit 1
    fi
    echo "   Qt gebaut in $(((SECONDS - started) / 60)) Minuten"
    cmake --install "$build" >/dev/null
    touch "$gangflur_web_qt/.complete"
}
