# docs/architecture.md names every folder of src/, so that a newcomer finds
# where a thing lives from the page alone. -DSOURCE_DIR=<the project>

file(READ "${SOURCE_DIR}/docs/architecture.md" page)
file(GLOB_RECURSE sources LIST_DIRECTORIES true "${SOURCE_DIR}/src/*")
set(missing "")
foreach(entry IN LISTS sources)
    if(IS_DIRECTORY "${entry}")
        file(RELATIVE_PATH folder "${SOURCE_DIR}" "${entry}")
        string(REGEX MATCH "(^|[\n `])${folder}([ `\n]|$)" named "${page}")
        if(NOT named)
            string(APPEND missing "\n  ${folder}")
        endif()
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "docs/architecture.md does not name these folders:${missing}")
endif()
