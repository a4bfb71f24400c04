# One short block per folder: air_library() for a layer, air_test() for the tests beside it.
#
# Plain libraries (calculations, files, tables, drawings) get no Qt include path, so a Qt header
# in them fails the build. Pass QT to a library or test that holds forms.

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

function(air_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  air_existing_sources(ARG_SOURCES ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${AIR_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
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
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${name} PRIVATE ${AIR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE air_qt_test_main Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE air_test_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;AIR_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 300)
endfunction()
