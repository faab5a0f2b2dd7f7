# Run by CPack once the files are staged, before it packs them: writes the Debian changelog,
# signed by the package's maintainer, compressed as Debian wants it (gzip -9, no time stamp).
set(PROJECT_VERSION ${CPACK_PACKAGE_VERSION})
set(GANGFLUR_PACKAGE_RELEASE ${CPACK_DEBIAN_PACKAGE_RELEASE})
set(GANGFLUR_PACKAGE_MAINTAINER_USED ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
set(folder ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_GANGFLUR_CHANGELOG_DESTINATION})
configure_file(${CPACK_GANGFLUR_CHANGELOG_TEMPLATE} ${folder}/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9nf ${folder}/changelog.Debian RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip of ${folder}/changelog.Debian failed")
endif()
