# One interface target carries the language level, warnings and Qt strictness for every target.
add_library(mako68_options INTERFACE)
target_compile_features(mako68_options INTERFACE cxx_std_20)
target_compile_options(mako68_options INTERFACE -Wall -Wextra -Werror)
# GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (a known false
# positive of its -Wrestrict); Release builds would otherwise fail on correct code.
target_compile_options(mako68_options INTERFACE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
target_compile_definitions(mako68_options INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER)
if(MAKO68_SANITIZE)
    target_compile_options(mako68_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(mako68_options INTERFACE -fsanitize=address,undefined)
endif()

# Qt-free libraries must never see Qt: they link only this.
function(mako68_qt_free_library name)
    if(NOT ARGN)
        return()  # a folder whose sources are not written yet
    endif()
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC mako68_options)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A GoogleTest executable registered with CTest; window tests run offscreen.
function(mako68_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE mako68_options GTest::gtest)
    if(NOT "${ARGN}" MATCHES "QtTestMain.cpp")
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    include(GoogleTest)
    # Discovery flattens property lists, so each property carries a single value: the source
    # and program folders here, the offscreen platform through QtTestMain (and ./test.sh).
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "MAKO68_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                   ENVIRONMENT_MODIFICATION "MAKO68_PROGRAM_DIR=set:${MAKO68_PROGRAM_DIR}"
        DISCOVERY_TIMEOUT 60)
endfunction()

# A test that needs Qt's application object (databases, widgets): the shared main makes it.
function(mako68_qt_test name)
    mako68_test(${name} ${ARGN} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
endfunction()
