# One short block per folder: air_library() for a layer, air_test() for the tests beside it.
#
# Plain libraries (calculations, files, tables, drawings) get no Qt include path, so a Qt header
# in them fails the build, and a plain library or test that lists a Qt library among its DEPS, or
# a library that reaches one, fails at configure time. Pass QT to a library or test that holds
# forms.

# For working in a tree where colleagues are halfway through a change: -DAIR_LENIENT_SOURCES=ON
# drops sources that do not exist yet (and targets left with none). CI never sets it.
option(AIR_LENIENT_SOURCES "Skip missing source files (shared working trees only)" OFF)

macro(air_existing_sources out)
  set(${out} ${ARGN})
  if(AIR_LENIENT_SOURCES)
    set(${out})
    foreach(src ${ARGN})
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${src})
        list(APPEND ${out} ${src})
      endif()
    endforeach()
  endif()
endmacro()

set(AIR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)
# GCC 12 reports out-of-bounds accesses inside the standard containers that a test's inlined
# code cannot reach (-Warray-bounds, only when optimising: RelWithDebInfo, Release); the tests
# keep it as a warning there instead of failing the build. The sanitizer build checks every
# access at run time.
set(AIR_TEST_WARNINGS ${AIR_WARNINGS}
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<NOT:$<CONFIG:Debug>>>:-Wno-error=array-bounds>)

# Precompiled headers: most of a source's compile is reading the standard, Qt and test headers
# (three quarters of a calculation source, half of a form test). Measured per source (GCC 12,
# the sanitizer build, CPU seconds user + system, without and with the header): a calculation
# source 2.9 and 1.1, a plain test 9.3 and 7.8, a form 8.4 and 4.7, a form test 13.6 and 8.7
# (full debug information or line tables alike). The headers are 70-220 MB each and stay in the
# page cache.
# The first target of a kind builds its header, every later one of that kind reuses it; reuse
# needs the same compile options and definitions in every target of the kind, and a target that
# differs fails with -Winvalid-pch rather than compiling slowly.
# On by default in the Debug builds (the sanitizer suite, a developer's build); the optimised
# builds (the normal suite, the programs, the benchmarks) compile without, and so catch a source
# that forgets one of these includes.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(AIR_PCH_DEFAULT ON)
else()
  set(AIR_PCH_DEFAULT OFF)
endif()
option(AIR_PCH "Precompile the standard, Qt and test headers" ${AIR_PCH_DEFAULT})
set(AIR_PCH_STD
  <algorithm> <array> <cmath> <expected> <functional> <map> <memory> <optional> <string> <vector>)
set(AIR_PCH_QT
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFont> <QFrame> <QGroupBox>
  <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenuBar> <QPainter> <QPixmap>
  <QPointer> <QPushButton> <QRadioButton> <QShowEvent> <QString> <QTabWidget> <QTimer>
  <QToolButton> <QWidget>
  ${AIR_PCH_STD})
set(AIR_PCH_TEST <gtest/gtest.h> <filesystem> ${AIR_PCH_STD})

# Test sources compile in batches of eight per translation unit. Much of a test's compile is
# the same for every source (the precompiled headers, and the Qt and test templates every test
# instantiates): five form tests took 18.0 s of CPU one by one and 6.2 s as one batch. The files
# of a batch share one anonymous namespace, and a helper of one file could quietly serve
# another (an overload of the other file that fits better wins). So each test source declares
# everything in a namespace named for the file (`namespace grille_report_test {` in
# grille_report_test.cpp, around its anonymous namespace; scripts/check_test_namespaces.sh,
# part of the suite, holds every test source to it): a file sees only its own names and the
# shared ones, and two files' test classes cannot meet. Sources of a test binary that are not
# test sources (test tables, sample-data writers) compile alone.
# -DAIR_UNITY_TESTS=OFF compiles each source alone; -DAIR_UNITY_BATCH=0 puts all of a binary's
# test sources in one unit; AIR_TESTS_COMPILED_ALONE lists binaries to leave out of batching.
option(AIR_UNITY_TESTS "Compile the tests in batches" ON)
set(AIR_UNITY_BATCH 8 CACHE STRING "Test sources per batch (0: all of a binary)")
set(AIR_TESTS_COMPILED_ALONE "" CACHE STRING "Test binaries whose sources compile one by one")

# A batch, and the precompiled headers, hide a test source that forgets an include: it compiles
# on what the files before it, or the precompiled headers, included. The libraries compile
# alone and, without AIR_PCH, without the headers; AIR_CHECK_TESTS_ALONE adds to each test
# binary so compiled a target <name>_alone that checks each of its other test sources alone
# (all but the first of each batch, see air_test; syntax and templates only, -fsyntax-only
# through cmake/syntax_only.sh: no object code, an empty object file stands for the step).
# There only <gtest/gtest.h> is precompiled, which every test source includes itself
# (scripts/check_test_namespaces.sh holds them to it). Checked so, a source takes a quarter (a
# plain test: 1.3 s of CPU) to a half (a form test: 3.3 s) of its optimised compile alone
# (5.2 s, 7.3 s; reading gtest alone takes 1.4 s).
option(AIR_CHECK_TESTS_ALONE "Check each test source alone, without precompiled headers" OFF)

# kind: library, qt_library, qt_test, test, or qt_test_alone and test_alone for the checks of
# test sources alone.
function(air_precompile_headers name kind)
  if(NOT AIR_PCH AND NOT kind MATCHES "_alone$")
    return()
  endif()
  get_property(origin GLOBAL PROPERTY AIR_PCH_ORIGIN_${kind})
  if(origin)
    target_precompile_headers(${name} REUSE_FROM ${origin})
    return()
  endif()
  set_property(GLOBAL PROPERTY AIR_PCH_ORIGIN_${kind} ${name})
  if(kind STREQUAL "qt_library")
    target_precompile_headers(${name} PRIVATE ${AIR_PCH_QT})
  elseif(kind STREQUAL "library")
    target_precompile_headers(${name} PRIVATE ${AIR_PCH_STD})
  elseif(kind STREQUAL "qt_test")
    target_precompile_headers(${name} PRIVATE ${AIR_PCH_QT} <QTest> ${AIR_PCH_TEST})
  elseif(kind MATCHES "_alone$")
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  else()
    target_precompile_headers(${name} PRIVATE ${AIR_PCH_TEST})
  endif()
endfunction()

# Sets `out` to the path by which `item` (a target or a link item) reaches Qt, as
# "a -> b -> Qt6::Widgets", or to "" when it does not. A Qt library is an imported Qt6:: or
# Qt:: target or an air_library marked QT.
function(air_qt_path item out)
  set(${out} "" PARENT_SCOPE)
  if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
    set(item "${CMAKE_MATCH_1}")
  endif()
  if(item MATCHES "^Qt6?::")
    set(${out} "${item}" PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET "${item}" OR item IN_LIST AIR_QT_PATH_SEEN)
    return()
  endif()
  list(APPEND AIR_QT_PATH_SEEN "${item}")
  set(AIR_QT_PATH_SEEN "${AIR_QT_PATH_SEEN}" PARENT_SCOPE)
  get_target_property(qt "${item}" AIR_QT)
  if(qt)
    set(${out} "${item} (QT)" PARENT_SCOPE)
    return()
  endif()
  get_target_property(type "${item}" TYPE)
  get_target_property(imported "${item}" IMPORTED)
  set(links)
  if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct "${item}" LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link ${links})
    air_qt_path("${link}" path)
    set(AIR_QT_PATH_SEEN "${AIR_QT_PATH_SEEN}" PARENT_SCOPE)
    if(path)
      set(${out} "${item} -> ${path}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Runs once every folder is read, so that DEPS may name targets declared later.
function(air_check_plain_deps name)
  get_target_property(deps ${name} AIR_DEPS)
  set(AIR_QT_PATH_SEEN)
  foreach(dep ${deps})
    air_qt_path("${dep}" path)
    if(path)
      message(FATAL_ERROR "${name} is a plain target (no QT) but depends on Qt: ${name} -> "
                          "${path}. Move the Qt code into a QT target, or mark ${name} QT.")
    endif()
  endforeach()
endfunction()

function(air_guard_plain_deps name deps)
  set_target_properties(${name} PROPERTIES AIR_DEPS "${deps}")
  # A deferred call reads its arguments when it runs: pass the name as written now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                            CALL air_check_plain_deps [[${name}]])")
endfunction()

function(air_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  air_existing_sources(ARG_SOURCES ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    set_target_properties(${name} PROPERTIES AIR_QT "${ARG_QT}")
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AIR_QT "${ARG_QT}")
  target_compile_options(${name} PRIVATE ${AIR_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
    air_precompile_headers(${name} qt_library)
  else()
    air_precompile_headers(${name} library)
    air_guard_plain_deps(${name} "${ARG_DEPS}")
  endif()
endfunction()

# The check of a test binary's sources one by one (AIR_CHECK_TESTS_ALONE): an object library of
# the same sources, include paths and warnings that the build compiles but nothing links.
function(air_check_sources_alone name qt sources deps)
  set(check ${name}_alone)
  add_library(${check} OBJECT ${sources})
  target_compile_options(${check} PRIVATE ${AIR_TEST_WARNINGS})
  target_link_libraries(${check} PRIVATE ${deps} GTest::gtest GTest::gmock)
  set_target_properties(${check} PROPERTIES
    CXX_COMPILER_LAUNCHER "sh;${PROJECT_SOURCE_DIR}/cmake/syntax_only.sh")
  if(qt)
    target_link_libraries(${check} PRIVATE Qt6::Test)
    air_precompile_headers(${check} qt_test_alone)
  else()
    air_precompile_headers(${check} test_alone)
  endif()
endfunction()

# The long run of a test binary's property tests (design/project/jet_properties.h): the same
# seeded draws ten times over, under the label properties_long, which scripts/test.sh leaves out
# (ctest -L properties_long runs it, about 20 s on two cores). Not in the sanitizer build.
function(air_property_long_run name)
  if(AIR_SANITIZE)
    return()
  endif()
  add_test(NAME ${name}_properties_long
    COMMAND ${name} --gtest_filter=*IsContinuousInHeightAndFlow*)
  set_tests_properties(${name}_properties_long PROPERTIES LABELS properties_long
    ENVIRONMENT "AIR_PROPERTY_SCALE=10" TIMEOUT 300)
endfunction()

# Calculation tests run with floating-point traps on; form tests (QT) run offscreen with a
# QApplication. Each test binary is one CTest entry.
function(air_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  air_existing_sources(ARG_SOURCES ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                           AIR_QT "${ARG_QT}")
  target_compile_options(${name} PRIVATE ${AIR_TEST_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE air_qt_test_main Qt6::Test)
    air_precompile_headers(${name} qt_test)
  else()
    target_link_libraries(${name} PRIVATE air_test_main)
    air_precompile_headers(${name} test)
    air_guard_plain_deps(${name} "${ARG_DEPS}")
  endif()
  set(test_sources)
  foreach(src ${ARG_SOURCES})
    if(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${src})
    endif()
  endforeach()
  set(batched OFF)
  if(AIR_UNITY_TESTS AND NOT name IN_LIST AIR_TESTS_COMPILED_ALONE)
    set(batched ON)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${AIR_UNITY_BATCH})
    set(others ${ARG_SOURCES})
    if(test_sources)
      list(REMOVE_ITEM others ${test_sources})
    endif()
    if(others)
      set_source_files_properties(${others} TARGET_DIRECTORY ${name}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
  # Without precompiled headers, the first source of each batch is compiled with nothing before
  # it, which checks it alone already (and more strictly: without even gtest forced in).
  set(to_check ${test_sources})
  if(batched AND NOT AIR_PCH)
    set(index 0)
    foreach(src ${test_sources})
      set(place ${index})
      if(AIR_UNITY_BATCH GREATER 0)
        math(EXPR place "${index} % ${AIR_UNITY_BATCH}")
      endif()
      if(place EQUAL 0)
        list(REMOVE_ITEM to_check ${src})
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
  endif()
  if(AIR_CHECK_TESTS_ALONE AND to_check AND (batched OR AIR_PCH))
    air_check_sources_alone(${name} "${ARG_QT}" "${to_check}" "${ARG_DEPS}")
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;AIR_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 300)
endfunction()
