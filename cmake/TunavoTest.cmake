# tunavo_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable registered with CTest. Every test runs headless and gets its own
# HOME and XDG folders from tests/common/testenvironment.h, never the user's.
function(tunavo_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE tunavo_defaults Qt5::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TUNAVO_BIN_DIR=${TUNAVO_OUTPUT_DIR};TUNAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
