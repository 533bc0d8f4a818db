# tunavo_add_test(<name> SOURCES <files...> LIBS <targets...> [SANITIZE] [TIMEOUT <s>] [LABELS <l...>])
# One Qt Test executable registered with CTest. Every test runs headless and gets its own
# HOME and XDG folders from tests/common/testenvironment.h, never the user's.
# SANITIZE marks tests that CI runs a second time under AddressSanitizer (label "sanitize"):
# code with deferred deletions and objects removed while running.
function(tunavo_add_test name)
    cmake_parse_arguments(T "SANITIZE" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    # Tests may decode and draw pictures even where the library under test does not.
    target_link_libraries(${name} PRIVATE tunavo_defaults Qt5::Test Qt5::Gui ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set(labels ${T_LABELS})
    if(T_SANITIZE)
        list(APPEND labels sanitize)
        set_property(GLOBAL APPEND PROPERTY TUNAVO_SANITIZE_TESTS ${name})
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${labels}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TUNAVO_BIN_DIR=${TUNAVO_OUTPUT_DIR};TUNAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=0")
endfunction()

# Called once after every test is added: a target that builds just the sanitized tests and the
# executables they drive.
function(tunavo_add_sanitize_target)
    get_property(tests GLOBAL PROPERTY TUNAVO_SANITIZE_TESTS)
    add_custom_target(sanitized_tests)
    if(tests)
        add_dependencies(sanitized_tests ${tests})
    endif()
    add_dependencies(sanitized_tests vidoray-dl tunavo_formats)
endfunction()
