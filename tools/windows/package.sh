# Packaging Gangflur for Windows: the program folder (the program, exactly the DLLs and plugins
# it loads, Qt's German texts, the licence and a German read-me), the zip of it and the
# per-user installer. Sourced by tools/windows/build.

gangflur_mingw=x86_64-w64-mingw32

# The DLLs a Windows binary imports that come with it rather than with Windows: from the Qt
# for Windows or from MinGW's runtime. Prints their paths, one a line, dependencies included.
gangflur_windows_dlls() {
    local -a todo=("$@") found=()
    local -A seen=()
    local folders=("$gangflur_windows_qt/bin"
        "$(dirname "$($gangflur_mingw-g++-posix -print-file-name=libstdc++-6.dll)")"
        "/usr/$gangflur_mingw/lib")
    while [ ${#todo[@]} -gt 0 ]; do
        local binary=${todo[0]}
        todo=("${todo[@]:1}")
        local name
        while read -r name; do
            local key=${name,,}
            [ -n "${seen[$key]:-}" ] && continue
            seen[$key]=1
            local folder
            for folder in "${folders[@]}"; do
                if [ -f "$folder/$name" ]; then
                    found+=("$folder/$name")
                    todo+=("$folder/$name")
                    break
                fi
            done
        done < <($gangflur_mingw-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
    done
    printf '%s\n' "${found[@]}"
}

# gangflur_windows_folder BUILD FOLDER VERSION: lays the program folder out.
gangflur_windows_folder() {
    local build=$1 folder=$2 version=$3
    rm -rf "$folder"
    mkdir -p "$folder/plugins/platforms" "$folder/plugins/styles" "$folder/translations"
    cp "$build/gangflur.exe" "$build/gangflur.com" "$folder/"
    cp "$gangflur_windows_qt/plugins/platforms/qwindows.dll" "$folder/plugins/platforms/"
    cp "$gangflur_windows_qt/plugins/styles/qwindowsvistastyle.dll" "$folder/plugins/styles/"
    local dll
    while read -r dll; do
        cp "$dll" "$folder/"
    done < <(gangflur_windows_dlls "$folder/gangflur.exe" "$folder"/plugins/*/*.dll)
    cp /usr/share/qt6/translations/qtbase_de.qm "$folder/translations/"
    # Qt finds its plugins and texts beside the program, wherever it was put.
    printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' >"$folder/qt.conf"
    cp "$gangflur_root/LICENSE" "$folder/LICENSE"
    # Qt is shipped under the LGPL, version 3, whose text goes with it.
    sed 's/$/\r/' /usr/share/common-licenses/LGPL-3 >"$folder/LICENSE.Qt-LGPL-3.txt"
    # Notepad's way: CR LF and a byte-order mark.
    { printf '\xef\xbb\xbf'; sed "s/@VERSION@/$version/g; s/\$/\r/" \
        "$gangflur_root/tools/windows/LIESMICH.txt"; } >"$folder/LIESMICH.txt"
    $gangflur_mingw-strip --strip-unneeded "$folder"/*.dll "$folder"/plugins/*/*.dll "$folder/gangflur.exe" \
        "$folder/gangflur.com"
}

# gangflur_windows_zip FOLDER ZIP
gangflur_windows_zip() {
    local folder=$1 zip=$2
    rm -f "$zip"
    (cd "$(dirname "$folder")" && TZ=UTC zip -q -X -r -9 "$zip" "$(basename "$folder")")
}

# gangflur_windows_installer FOLDER INSTALLER VERSION
gangflur_windows_installer() {
    local folder=$1 installer=$2 version=$3
    local list
    list=$(mktemp)
    # What the uninstaller removes: exactly the files the installer put there, then the folders.
    (cd "$folder" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort |
        sed 's|^|  Delete "$INSTDIR\\|; s|$|"|') >"$list"
    (cd "$folder" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r |
        sed 's|^|  RMDir "$INSTDIR\\|; s|$|"|') >>"$list"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" \
        -DOUTFILE="$installer" -DICON="$gangflur_root/data/de.gangflur.Gangflur.ico" \
        -DREMOVE="$list" "$gangflur_root/tools/windows/installer.nsi" >/dev/null
    rm -f "$list"
}
