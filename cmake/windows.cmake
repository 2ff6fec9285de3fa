# What the Windows build adds: where the MinGW runtime and Qt's DLLs are, and how the tests run
# under Wine. Included after Qt is found.

# The C++ runtime DLLs that every MinGW-w64 program needs beside it.
set(BUMPWALK_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW-w64 runtime ${dll} was not found (g++-mingw-w64-x86-64-posix)")
    endif()
    list(APPEND BUMPWALK_MINGW_RUNTIME "${path}")
endforeach()

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(BUMPWALK_QT_BIN_DIR "${qt_core_dll}" DIRECTORY)
get_filename_component(BUMPWALK_QT_PREFIX "${BUMPWALK_QT_BIN_DIR}" DIRECTORY)

# Tests run under Wine with the Qt and MinGW DLLs on its search path.
set(wine_path "${BUMPWALK_QT_BIN_DIR}")
foreach(dll ${BUMPWALK_MINGW_RUNTIME})
    get_filename_component(dir "${dll}" DIRECTORY)
    string(APPEND wine_path ";${dir}")
endforeach()
set(BUMPWALK_WINE_PATH "${wine_path}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
# Every program that CMake runs is a Qt Test program.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh --qtest)
