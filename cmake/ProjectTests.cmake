# add_core_test(<target> SOURCES <files...> LIBS <libs...>)
#   A GoogleTest executable for a core library: no Qt, no display.
# add_ui_test(<target> SOURCES <files...> LIBS <libs...>)
#   A GoogleTest executable for window classes: one QApplication on the
#   offscreen platform, created by the kit's test main.
# Every test is named <target>.<suite>.<test>, so `ctest -R lemmo` or
# `ctest -R hexweg_ui` selects one program's tests.
include(GoogleTest)

set(PROJECT_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)

function(add_core_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${target}."
    PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_LSAN_SUPPRESSIONS}")
endfunction()

function(add_ui_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} kit_ui_testmain GTest::gtest)
  set(env "QT_QPA_PLATFORM=offscreen" "LSAN_OPTIONS=suppressions=${PROJECT_LSAN_SUPPRESSIONS}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${target}."
    PROPERTIES ENVIRONMENT "${env}")
endfunction()
