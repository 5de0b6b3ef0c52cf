# Configures scratch trees against the layer check: a clean one configures,
# and each broken include stops the configure step naming its file and line.
# -DSOURCE_DIR=<the project> -DSCRATCH=<a folder of its own>

function(configure_scratch files_and_texts result output)
    file(REMOVE_RECURSE "${SCRATCH}")
    file(WRITE "${SCRATCH}/CMakeLists.txt"
         "cmake_minimum_required(VERSION 3.20)\nproject(Scratch NONE)\n"
         "include(\"${SOURCE_DIR}/cmake/CheckLayers.cmake\")\n")
    set(files ${files_and_texts})
    while(files)
        list(POP_FRONT files path text)
        file(WRITE "${SCRATCH}/${path}" "${text}")
    endwhile()
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${SCRATCH}" -B "${SCRATCH}/build"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

set(clean
    "src/model/tables/Table.h" "#pragma once\n#include <vector>\n#include \"model/texts/Text.h\"\n"
    "src/platform/Port.cpp" "#include \"platform/Port.h\"\n#include <QSerialPort>\n#include <unistd.h>\n"
    "src/cli/main.cpp" "#include \"cli/Command.h\"\n#include \"platform/Port.h\"\n"
    "src/gui/main/Window.cpp" "#include \"gui/widgets/AccessKeys.h\"\n#include \"gui/lists/Pages.h\"\n")
configure_scratch("${clean}" code out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "A tree that keeps the layers was refused:\n${out}")
endif()

# Each case: a file, its text, and what the refusal must name.
set(cases
    "src/model/app/Names.h" "#pragma once\n\n#include <QString>\n" "src/model/app/Names.h:3: <QString>"
    "src/model/files/Save.cpp" "#include <string>\n#include <unistd.h>\n" "src/model/files/Save.cpp:2: <unistd.h>"
    "src/model/ui/Rows.h" "// rows\n#include \"gui/main/MainWindow.h\"\n" "src/model/ui/Rows.h:2: \"gui/main/MainWindow.h\""
    "src/model/ops/Move.cpp" "#include \"platform/Files.h\"\n" "src/model/ops/Move.cpp:1: \"platform/Files.h\""
    "src/model/ops/Copy.cpp" "#include \"ChannelRecords.h\"\n" "src/model/ops/Copy.cpp:1: \"ChannelRecords.h\" names no layer"
    "src/platform/Timer.cpp" "#include <QTimer>\n#include \"gui/main/Status.h\"\n" "src/platform/Timer.cpp:2: \"gui/main/Status.h\""
    "src/cli/Edit.cpp" "#include \"cli/Command.h\"\n\n\n#include \"gui/editors/Box.h\"\n" "src/cli/Edit.cpp:4: \"gui/editors/Box.h\""
    "src/gui/widgets/Caption.cpp" "#include \"gui/main/MainWindow.h\"\n" "src/gui/widgets/Caption.cpp:1: \"gui/main/MainWindow.h\"")
while(cases)
    list(POP_FRONT cases path text expected)
    configure_scratch("${clean};${path};${text}" code out)
    if(code EQUAL 0)
        message(FATAL_ERROR "${path} broke the layers and was not refused")
    endif()
    string(FIND "${out}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The refusal of ${path} does not say \"${expected}\":\n${out}")
    endif()
endwhile()
file(REMOVE_RECURSE "${SCRATCH}")
