# zygora_gzip(source target): compresses a file as Debian wants manual pages and documentation,
# with the best compression and without a name or time stamp, so that the bytes depend on the
# content alone. Done when configuring; a change of the source configures anew.
function(zygora_gzip source target)
    cmake_path(GET target PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND gzip -9 --no-name --stdout ${source} OUTPUT_FILE ${target}
        COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
