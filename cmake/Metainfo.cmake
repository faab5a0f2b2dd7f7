# The metainfo as installed: with the search lab's picture where the repository's files are on
# the web (software centres fetch screenshots by their web address), without one otherwise.
function(gangflur_configure_metainfo output web_address)
    set(GANGFLUR_METAINFO_SCREENSHOTS "")
    if(web_address)
        string(REGEX REPLACE "/+$" "" web_address "${web_address}")
        string(CONCAT GANGFLUR_METAINFO_SCREENSHOTS
               "  <screenshots>\n"
               "    <screenshot type=\"default\">\n"
               "      <caption>Das Suchlabor: Tiefensuche und Breitensuche nebeneinander</caption>\n"
               "      <image>${web_address}/docs/suchlabor.png</image>\n"
               "    </screenshot>\n"
               "  </screenshots>\n")
    endif()
    configure_file(${CMAKE_SOURCE_DIR}/data/${GANGFLUR_APP_ID}.metainfo.xml.in ${output} @ONLY)
endfunction()
