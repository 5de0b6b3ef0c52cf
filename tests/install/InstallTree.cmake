# Installs the build into a scratch DESTDIR under an odd prefix and runs the
# installed kavrelix-cli there: nothing of the build tree is beside it, so its
# data can only come from share/kavrelix.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -P InstallTree.cmake
file(REMOVE_RECURSE ${SCRATCH})
set(_stage ${SCRATCH}/stage)
set(_prefix /opt/kavrelix-test)
set(ENV{DESTDIR} ${_stage})
# Empty user folders: no copies of the user's own may stand in for the installed data.
set(ENV{HOME} ${SCRATCH}/home)
set(ENV{XDG_DATA_HOME} ${SCRATCH}/home/data)
set(ENV{XDG_CONFIG_HOME} ${SCRATCH}/home/config)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${rc}):\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${_prefix})
set(_root ${_stage}${_prefix})
foreach(_file bin/kavrelix bin/kavrelix-cli share/kavrelix/Languages/English.bmp
              share/kavrelix/SatList.sat share/applications/kavrelix.desktop
              share/icons/hicolor/scalable/apps/kavrelix.svg share/man/man1/kavrelix-cli.1.gz
              share/man/man1/kavrelix.1.gz share/doc/kavrelix/copyright)
    if(NOT EXISTS ${_root}/${_file})
        message(FATAL_ERROR "not installed: ${_file}")
    endif()
endforeach()

function(check_tree tree)
    set(cli ${tree}/bin/kavrelix-cli)
    run(${cli} texts English)
    if(err MATCHES "No language file" OR NOT out MATCHES "\nS059\tOpen\n")
        message(FATAL_ERROR "${tree}: the installed English texts were not found:\n${err}")
    endif()
    run(${cli} dump ${tree}/share/kavrelix/samples/KR411ST-sample.cch)
    if(NOT out MATCHES "\"ListReceiverType\": 1")
        message(FATAL_ERROR "${tree}: the installed sample list does not dump:\n${out}")
    endif()
endfunction()

# Where it was installed, and again once the whole tree has moved.
check_tree(${_root})
file(RENAME ${_root} ${SCRATCH}/moved)
check_tree(${SCRATCH}/moved)
file(REMOVE_RECURSE ${SCRATCH})
