# The programs, their data under share/kavrelix (found from the executable's
# place, see StandardFolders) and the desktop's files.
install(TARGETS kavrelix kavrelix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(_manuals kavrelix kavrelix-cli)
if(TARGET kavrel-sim)
    install(TARGETS kavrel-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND _manuals kavrel-sim)
endif()

# Manual pages and the changelog go compressed, as the distributions keep
# them; -n leaves out the name and time so that the bytes never change.
function(kavrelix_gzip source output)
    add_custom_command(OUTPUT ${output}
                       COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
                       DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
endfunction()
set(_packed ${PROJECT_BINARY_DIR}/packed)
file(MAKE_DIRECTORY ${_packed})
set(_packed_files ${_packed}/changelog.gz)
kavrelix_gzip(data/debian/changelog ${_packed}/changelog.gz)
foreach(_manual ${_manuals})
    kavrelix_gzip(docs/man/${_manual}.1 ${_packed}/${_manual}.1.gz)
    list(APPEND _packed_files ${_packed}/${_manual}.1.gz)
    install(FILES ${_packed}/${_manual}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(packed_docs ALL DEPENDS ${_packed_files})
install(FILES ${_packed}/changelog.gz data/debian/copyright 
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kavrelix)

set(_data ${CMAKE_INSTALL_DATADIR}/kavrelix)
install(DIRECTORY data/Languages data/samples DESTINATION ${_data})
install(FILES data/satcodx/SatList.sat data/satcodx/Crypt.kve data/satcodx/Langs.kve
        DESTINATION ${_data})

set(_desktop data/desktop)
install(FILES ${_desktop}/kavrelix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/kavrelix.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${_desktop}/io.github.kavrelix.kavrelix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${_desktop}/kavrelix.svg DESTINATION ${_icons}/scalable/apps)
foreach(_size 48 256)
    install(FILES ${_desktop}/kavrelix-${_size}.png DESTINATION ${_icons}/${_size}x${_size}/apps
            RENAME kavrelix.png)
endforeach()
