# Installing on Linux, and the Debian package of what is installed: the program, its desktop
# entry, metainfo, icons, manual page, changelog and copyright.
set(GANGFLUR_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/gangflur)
set(GANGFLUR_PACKAGE_RELEASE 1)

if(GANGFLUR_PACKAGE_MAINTAINER)
    set(GANGFLUR_PACKAGE_MAINTAINER_USED "${GANGFLUR_PACKAGE_MAINTAINER}")
elseif(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(GANGFLUR_PACKAGE_MAINTAINER_USED "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    # A package built here for here: it names this machine, not someone who answers for it.
    set(GANGFLUR_PACKAGE_MAINTAINER_USED "Lokaler Bau <root@localhost.localdomain>")
    message(STATUS "GANGFLUR_PACKAGE_MAINTAINER is not set: the package names a local build "
                   "as its maintainer (set it to Name <address> to publish the package)")
endif()

# The manual page, compressed as Debian wants it (gzip -9, no time stamp).
configure_file(data/gangflur.1 ${CMAKE_BINARY_DIR}/package/gangflur.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/gangflur.1.gz
                   COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/package/gangflur.1 >
                           ${CMAKE_BINARY_DIR}/package/gangflur.1.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/package/gangflur.1 VERBATIM)
add_custom_target(gangflur_manual_page ALL DEPENDS ${CMAKE_BINARY_DIR}/package/gangflur.1.gz)

install(TARGETS gangflur RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the program looks for its part with the toolkit, from its own folder (app/Toolkit.h).
install(TARGETS gangflur_toolkit LIBRARY DESTINATION ${GANGFLUR_TOOLKIT_DIR})
install(FILES data/${GANGFLUR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
include(${CMAKE_SOURCE_DIR}/cmake/Metainfo.cmake)
gangflur_configure_metainfo(${CMAKE_BINARY_DIR}/package/${GANGFLUR_APP_ID}.metainfo.xml
                            "${GANGFLUR_WEB_ADDRESS}")
install(FILES ${CMAKE_BINARY_DIR}/package/${GANGFLUR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${GANGFLUR_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES data/icons/${size}x${size}/${GANGFLUR_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/package/gangflur.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/debian/copyright DESTINATION ${GANGFLUR_DOCDIR})
install(FILES data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME gangflur)

# A Debian package of the installed files; its library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gangflur)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${GANGFLUR_PACKAGE_RELEASE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Labyrinthe zeichnen, durchwandern und durchsuchen lassen")
# One line of the extended description each, within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\\
Gangflur ist ein Labyrinth-Spiel und Lehrprogramm mit deutscher Oberfläche.
Ein Kind führt eine Kugel mit den Pfeiltasten durch das Labyrinth; eine
Klasse sieht dem Computer bei der Tiefensuche zu, die jedes betretene Feld
hellblau und jedes aufgegebene rot färbt. Labyrinthe lassen sich mit der
Maus zeichnen, als kleine Textdateien speichern und wieder laden.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs speak German only with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GANGFLUR_PACKAGE_MAINTAINER_USED}")
# The changelog is signed by the maintainer the package names, also one given to cpack itself
# (cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER=...): it is written when the package is packed.
set(CPACK_GANGFLUR_CHANGELOG_TEMPLATE ${CMAKE_SOURCE_DIR}/data/debian/changelog.in)
set(CPACK_GANGFLUR_CHANGELOG_DESTINATION ${CPACK_PACKAGING_INSTALL_PREFIX}/${GANGFLUR_DOCDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianChangelog.cmake)
include(CPack)
