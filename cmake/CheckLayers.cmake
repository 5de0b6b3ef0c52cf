# Every include under src/ names its layer, and the layers keep their rules:
# a model file includes model/ and the C++ standard library alone (no Qt, no
# operating-system header: whatever needs the system is an interface the
# model owns); platform/ never includes gui/ or cli/; cli/ never includes
# gui/; gui/widgets/, which every window uses, includes no window. A broken
# rule stops the configure step with the file and line of every include that
# breaks one.

set(_standard_headers
    algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
    chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
    coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
    cwctype deque exception execution filesystem format forward_list fstream functional future
    initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map
    memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio
    regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
    stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
    type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
    version)

# The rule an include of `file` breaks, or nothing.
function(_kavrelix_include_fault file kind header out)
    set(fault "")
    file(RELATIVE_PATH path "${CMAKE_SOURCE_DIR}/src" "${file}")
    string(REGEX MATCH "^[^/]+" layer "${path}")
    if(kind STREQUAL "\"")
        string(REGEX MATCH "^[^/]+" reached "${header}")
        if(header MATCHES "\\.moc$")
            # Qt's generated code for the file itself.
        elseif(NOT header MATCHES "/" OR NOT reached MATCHES "^(model|platform|gui|cli)$")
            set(fault "names no layer (model/, platform/, gui/, cli/)")
        elseif(layer STREQUAL "model" AND NOT reached STREQUAL "model")
            set(fault "reaches ${reached}/ from the model, which includes model/ alone")
        elseif(layer STREQUAL "platform" AND reached MATCHES "^(gui|cli)$")
            set(fault "reaches ${reached}/ from platform/")
        elseif(layer STREQUAL "cli" AND reached STREQUAL "gui")
            set(fault "reaches gui/ from cli/")
        elseif(path MATCHES "^gui/widgets/" AND header MATCHES "^gui/"
               AND NOT header MATCHES "^gui/widgets/")
            set(fault "reaches a window from gui/widgets/, which every window uses")
        endif()
    elseif(layer STREQUAL "model" AND NOT header IN_LIST _standard_headers)
        set(fault "is no C++ standard header; the model uses the standard library alone")
    endif()
    set(${out} "${fault}" PARENT_SCOPE)
endfunction()

function(kavrelix_check_layers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/src/*.h" "${CMAKE_SOURCE_DIR}/src/*.cpp")
    set(faults "")
    foreach(file IN LISTS files)
        file(READ "${file}" text)
        string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]*[>\"]" includes "${text}")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^\n?[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]$" "\\1;\\2"
                   parts "${include}")
            list(GET parts 0 kind)
            list(GET parts 1 header)
            _kavrelix_include_fault("${file}" "${kind}" "${header}" fault)
            if(fault)
                string(FIND "${text}" "${include}" at)
                string(SUBSTRING "${text}" 0 ${at} before)
                string(REGEX MATCHALL "\n" breaks "${before}\n")
                list(LENGTH breaks line)
                if(include MATCHES "^\n")
                    math(EXPR line "${line} + 1")
                endif()
                file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${file}")
                if(kind STREQUAL "<")
                set(header "<${header}>")
            else()
                set(header "\"${header}\"")
            endif()
            string(APPEND faults "\n  ${shown}:${line}: ${header} ${fault}")
            endif()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "Includes that break the layers:${faults}")
    endif()
endfunction()

kavrelix_check_layers()
