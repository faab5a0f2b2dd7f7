# Qt for WebAssembly, built once from Debian's own qt6-base source with Debian's emscripten and
# kept in a cache folder outside the repository. Sourced by tools/web/build after tools/setup.sh
# and tools/windows/qt-build.sh, whose helpers fetch Debian's Qt sources (into the same source
# cache as the Windows build).

gangflur_web_cache=${GANGFLUR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gangflur-web}

# What Gangflur uses of Qt in a browser: Core, Gui and Widgets with the wasm platform plugin,
# PrintSupport and the PDF writer for the worksheets; static, without threads (a page served
# from any static server cannot have the headers threads need). Small rather than fast, as
# what the page downloads: Qt draws and lays out, the program's own code (built for speed)
# searches. Left out besides what the program never uses: the MIME database (the desktop's file
# dialog names types by it), Markdown and ODF.
gangflur_web_qt_features=(
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_vulkan=OFF -DFEATURE_printsupport=ON
    -DFEATURE_pdf=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_thread=OFF -DFEATURE_opengl=ON -DFEATURE_accessibility=ON
    -DFEATURE_optimize_size=ON -DFEATURE_mimetype_database=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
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

# Configures, builds and installs Qt's base for the browser into the cache (as the Windows Qt,
# through gangflur_qt_cmake_for); the project's patches to Qt (tools/web/qt-*.patch) are
# applied to a copy of the source first.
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
    gangflur_qt_cmake_for "den Browser" "$gangflur_web_qt" "$gangflur_web_cache" Qt "$tree" \
        "$gangflur_web_cache/qt-build-$(basename "$gangflur_web_qt")" \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF \
        "${gangflur_web_qt_features[@]}"
    touch "$gangflur_web_qt/.complete"
}

# Qt Svg for the browser (worksheets as SVG), static like the rest, from Debian's qt6-svg source
# or else the upstream archive in GANGFLUR_QT_SOURCES; kept under what it was built from. Without
# its source the page writes worksheets as PDF and PNG only.
gangflur_build_web_qt_svg() {
    local svg_version
    svg_version=$(dpkg-query -W -f='${Version}' qt6-svg-dev 2>/dev/null || true)
    gangflur_svg_source "$svg_version" "Gangflur im Browser" || return 0
    local from=$gangflur_svg_from
    if [ -f "$gangflur_web_qt/.complete-svg-$from" ]; then
        echo "== Qt Svg für den Browser: schon gebaut ($from)"
        return 0
    fi
    rm -f "$gangflur_web_qt"/.complete-svg*
    gangflur_qt_cmake_for "den Browser" "$gangflur_web_qt" "$gangflur_web_cache" "Qt Svg" \
        "$gangflur_qt_tree" "$gangflur_web_cache/qtsvg-build-$(basename "$gangflur_web_qt")-$from" \
        -DCMAKE_TOOLCHAIN_FILE="$gangflur_web_qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DBUILD_SHARED_LIBS=OFF
    touch "$gangflur_web_qt/.complete-svg-$from"
}
