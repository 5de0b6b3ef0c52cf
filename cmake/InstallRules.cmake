# The programs, their data under share/kavrelix (found from the executable's
# place, see StandardFolders) and the desktop's files.
install(TARGETS kavrelix kavrelix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kavrel-sim)
    install(TARGETS kavrel-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES docs/man/kavrel-sim.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES docs/man/kavrelix-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
