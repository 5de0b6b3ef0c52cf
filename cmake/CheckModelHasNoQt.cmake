# The model layer builds with the standard library alone; a Qt include there is a
# layering mistake that must stop the build, not merely fail to link later.
file(GLOB_RECURSE _model_files CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/src/model/*.h" "${CMAKE_SOURCE_DIR}/src/model/*.cpp")
foreach(_file IN LISTS _model_files)
    file(STRINGS "${_file}" _qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
    if(_qt_includes)
        message(FATAL_ERROR "Qt header included in the model layer: ${_file}: ${_qt_includes}")
    endif()
endforeach()
