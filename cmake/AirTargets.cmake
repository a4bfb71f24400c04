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
# On by default in the Debug builds (the test suites); the optimised builds (the programs, the
# benchmarks) compile without, and so still catch a source that forgets one of these includes.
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
# instantiates): five form tests took 18.0 s of CPU one by one and 6.2 s as one batch. A batch
# shares one anonymous namespace, so names local to a test file must not repeat another file's
# of the same binary: share such a helper in platform/testing or the folder's test support, or
# give it a name of its own. A clash is a compile error naming both definitions.
# -DAIR_UNITY_TESTS=OFF compiles each source alone; -DAIR_UNITY_BATCH=0 puts all of a binary's
# sources in one unit, which shows every clash at once.
option(AIR_UNITY_TESTS "Compile the tests in batches" ON)
set(AIR_UNITY_BATCH 8 CACHE STRING "Test sources per batch (0: all of a binary)")
# The test binaries whose files still repeat local names (test designs, pixel counts, picture
# sizes): each compiles its sources one by one until they are made unique.
set(AIR_TESTS_COMPILED_ALONE
  mur5_ceiling_test mur5_grille_test mur5_lookup_test mur5_nozzle_test mur5_report_test
  mur5_round_slot_test mur5_section_test mur5_slot_test mur5_swirl_test mur5_variable_test
  sample_projects_test)

# kind: library, qt_library, qt_test or test.
function(air_precompile_headers name kind)
  if(NOT AIR_PCH)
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
  if(AIR_UNITY_TESTS AND NOT name IN_LIST AIR_TESTS_COMPILED_ALONE)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${AIR_UNITY_BATCH})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;AIR_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 300)
endfunction()
