# Helpers shared by every folder of the build.

# zel_add_library(<name> SHARED|STATIC SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Defines <NAME>_VERSION_STRING for the library's *_version() function.
function(zel_add_library name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ZEL_PROJECT_VERSION="${PROJECT_VERSION}")
  if(ARG_PUBLIC_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
  endif()
  if(ARG_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
endfunction()

# zel_program_part(<target> ...): the program needs these targets to run.
function(zel_program_part)
  add_dependencies(zel_program ${ARGN})
endfunction()

# The compile options of test code, and the executables that build the
# precompiled headers the test suites share (same options, so GCC accepts
# them; -Winvalid-pch says when it does not). Suites that link Qt are compiled as
# position-independent code (Qt asks for -fPIC), so all of them are.
# GCC's garbage collection settings for all code are set in the top-level
# CMakeLists.txt.
set(ZEL_TEST_COMPILE_OPTIONS -O0 -fPIC -Winvalid-pch)
# Test code carries no debug information (8 % of its compile time; a failed
# check names its file and line without it); a sanitizer build keeps it for
# the reports' stacks.
if(NOT ZEL_SANITIZE)
  list(APPEND ZEL_TEST_COMPILE_OPTIONS -g0)
endif()
# The precompiled headers of test code: GoogleTest, GoogleMock and the common
# standard headers for every suite (zel_test_pch); the same with the catalogue
# model's shared headers (zel_test_model_pch: the interior, door system and
# drawer classes and the design that most catalogue suites include through
# their fixtures and doubles), and with those and the Qt Widgets classes
# (zel_test_qt_pch) for the suites that drive widgets. A suite reuses one of
# them (zel_add_gtest ... PCH <model|qt>; zel_test_pch when not given); a
# suite on the Qt one must link Qt Widgets and no GLEW (GLEW's header must
# come before any OpenGL header). A larger header costs a unit more to load
# than it saves when the unit includes little of it, so a suite takes the
# smallest that holds what its units include (docs/build.md has the times).
# The headers stay included by each source that uses them, and the
# catalogue's headers are still compiled each alone without any of these
# (catalogue_model_headers).
set(ZEL_TEST_PCH_HEADERS
  <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <map> <memory> <filesystem> <sstream> <fstream>)
set(ZEL_TEST_MODEL_PCH_HEADERS
  modelbase/colors/color_repository.h modelbase/space/object_space.h
  catalogue/beds/stepped_object.h catalogue/carcass/backpanel_base.h catalogue/carcass/carcass_parts.h
  catalogue/doors/assembly/door_placement_strategy.h catalogue/doors/assembly/system_builder2.h
  catalogue/doors/core/base_bottom_profile.h catalogue/doors/core/base_profile.h
  catalogue/doors/core/base_top_profile.h catalogue/doors/core/door.h catalogue/doors/core/door_factory.h
  catalogue/doors/core/door_group.h catalogue/doors/core/doors_info.h catalogue/doors/core/filling.h
  catalogue/doors/core/frame.h catalogue/doors/core/segment.h catalogue/doors/core/segment_profile.h
  catalogue/doors/core/system.h catalogue/doors/hardware/ceiling_attachments.h
  catalogue/doors/hardware/ceiling_rail.h catalogue/doors/hardware/closing_post.h
  catalogue/doors/hardware/wall_attachment.h catalogue/drawers/double_vardrawer_set.h
  catalogue/drawers/drawer_box_variable.h catalogue/drawers/drawer_sub_module.h
  catalogue/drawers/variable_size_drawer_blende.h catalogue/grips/interior_grip.h
  catalogue/interiors/corner_module.h catalogue/interiors/walled_interior.h
  catalogue/part_base/adapt_position_visitor.h catalogue/policies/interior_info.h
  catalogue/policies/turning_door_info.h catalogue/turning_doors/turning_door.h)
list(TRANSFORM ZEL_TEST_MODEL_PCH_HEADERS PREPEND "${CMAKE_SOURCE_DIR}/")
set(ZEL_TEST_QT_PCH_HEADERS
  <QAction> <QApplication> <QCheckBox> <QColor> <QComboBox> <QGroupBox> <QImage> <QLabel> <QLineEdit>
  <QListWidget> <QMenu> <QPainter> <QPushButton> <QRadioButton> <QStackedWidget> <QString> <QTabWidget>
  <QTimer> <QToolButton> <QWidget>)
# zel_test_pch_target(<name> <libraries> <header> ...): the executable that
# builds one of them with the options of test code.
function(zel_test_pch_target name libs)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp "int main() { return 0; }\n")
  add_executable(${name} EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${libs})
  target_compile_options(${name} PRIVATE ${ZEL_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${ARGN})
  if(libs)
    zel_precompiled_without_cache(${name})
  endif()
endfunction()
function(zel_add_test_pch)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  zel_test_pch_target(zel_test_pch "" ${ZEL_TEST_PCH_HEADERS})
  zel_test_pch_target(zel_test_model_pch quorvane_model ${ZEL_TEST_PCH_HEADERS} ${ZEL_TEST_MODEL_PCH_HEADERS})
  zel_test_pch_target(zel_test_qt_pch "quorvane_model;Qt6::Widgets"
    ${ZEL_TEST_PCH_HEADERS} ${ZEL_TEST_MODEL_PCH_HEADERS} ${ZEL_TEST_QT_PCH_HEADERS})
endfunction()

# Test sources share the units of a target in batches of even size: a unit of
# test code spends most of its time parsing the headers and generating the
# GoogleTest and library templates that all its files use, so fewer units build
# that code fewer times (units of up to 24 compiled 15 % faster than of 12; two
# units of 17 merged into one, 16 % less CPU time; the door model's 61 sources
# in one unit, 42.6 s instead of 19.6 and 27.2 s in two). Each test file keeps
# its names in a namespace of its own.
set(ZEL_TEST_UNITY_BATCH_SIZE 64 CACHE STRING "Sources in one unit of test code")

# zel_test_code(<target> [<pch>]): the settings of test code; <pch> is "base",
# "model" or "qt" for the precompiled header of that name (above); "base" when
# not given.
function(zel_test_code name)
  set(pch "${ARGV1}")
  # Batches of even size, at most ZEL_TEST_UNITY_BATCH_SIZE sources each.
  get_target_property(sources ${name} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  list(LENGTH sources count)
  if(count GREATER 0)
    math(EXPR units "(${count} + ${ZEL_TEST_UNITY_BATCH_SIZE} - 1) / ${ZEL_TEST_UNITY_BATCH_SIZE}")
    math(EXPR batch "(${count} + ${units} - 1) / ${units}")
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
  # Test code is compiled without optimisation (the code under test keeps its
  # own flags): it halves the suites' build time.
  target_compile_options(${name} PRIVATE ${ZEL_TEST_COMPILE_OPTIONS})
  # A check build links the test programs without the debug information of
  # the libraries they include: a large suite's link took 0.55 s of CPU
  # time with it, 0.32 s without (its program 74 MB, 23 MB).
  get_target_property(type ${name} TYPE)
  if(ZEL_CHECK_BUILD AND NOT ZEL_SANITIZE AND type STREQUAL "EXECUTABLE")
    target_link_options(${name} PRIVATE LINKER:--strip-debug)
  endif()
  # GoogleTest and GoogleMock headers dominate the tests' compile time: every
  # suite reuses one precompiled header of test code.
  if(pch STREQUAL "" OR pch STREQUAL "base")
    target_precompile_headers(${name} REUSE_FROM zel_test_pch)
  elseif(pch MATCHES "^(model|qt)$")
    target_precompile_headers(${name} REUSE_FROM zel_test_${pch}_pch)
  else()
    message(FATAL_ERROR "${name}: no precompiled header of test code named \"${pch}\" (base, model, qt)")
  endif()
  target_compile_definitions(${name} PRIVATE
    ZEL_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
    ZEL_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    ZEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# zel_optimised_test_sources(<source> ...): test sources whose own checks run
# long loops (property tests over many generated cases) are compiled with the
# code's optimisation, each alone and without the precompiled header (built for
# -O0): they compile a few seconds longer and run several times faster.
function(zel_optimised_test_sources)
  set_source_files_properties(${ARGN} PROPERTIES
    COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# zel_add_test_objects(<name> SOURCES ... [LIBS ...] [PCH base|model|qt]): support code that several
# suites share, compiled once as test code; a suite names it among its LIBS.
function(zel_add_test_objects name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC zel_testsupport GTest::gtest GTest::gmock ${ARG_LIBS})
  zel_test_code(${name} "${ARG_PCH}")
endfunction()

# At most this many program runs at a time (zel_add_gtest(... PROGRAM_RUNS)):
# the slots of the ctest resource "program_runs" in build/program_runs.json,
# the resource file that scripts/test hands to ctest. A program run keeps a
# core busy about a fifth of its time (each step waits for the program to
# settle, the run for its X server and its files) and holds up to half a
# gigabyte with its X server: five slots a core the configure may use (on two
# cores three slots kept them 71 % busy, ten 97 %), as far as the memory free
# at the configure holds them (512 MB a run). -DZEL_PROGRAM_RUN_SLOTS=<n> sets
# the number. A ctest run without the file runs them as its jobs allow.
function(zel_program_run_slots out)
  execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT cores MATCHES "^[0-9]+$")
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
  math(EXPR slots "5 * ${cores}")
  set(free_kb "")
  if(EXISTS /proc/meminfo)
    file(STRINGS /proc/meminfo available REGEX "^MemAvailable:")
    string(REGEX MATCH "[0-9]+" free_kb "${available}")
  endif()
  if(free_kb)
    math(EXPR by_memory "${free_kb} / (512 * 1024)")
    if(by_memory LESS slots)
      set(slots ${by_memory})
    endif()
  endif()
  if(slots LESS 1)
    set(slots 1)
  endif()
  set(${out} ${slots} PARENT_SCOPE)
endfunction()
if(NOT DEFINED ZEL_PROGRAM_RUN_SLOTS)
  zel_program_run_slots(ZEL_PROGRAM_RUN_SLOTS)
endif()
message(STATUS "Program runs at a time: ${ZEL_PROGRAM_RUN_SLOTS} (build/program_runs.json)")
# Each slot is an id of its own ("0", "1", ...), so that a run knows its
# slot (CTEST_RESOURCE_GROUP_0_PROGRAM_RUNS) and support/own_display.sh can
# keep one X server a slot for the runs that take it one after the other.
set(ZEL_PROGRAM_RUNS_FILE ${CMAKE_BINARY_DIR}/program_runs.json)
set(zel_program_run_ids "")
math(EXPR zel_last_slot "${ZEL_PROGRAM_RUN_SLOTS} - 1")
foreach(zel_slot RANGE ${zel_last_slot})
  if(zel_program_run_ids)
    string(APPEND zel_program_run_ids ", ")
  endif()
  string(APPEND zel_program_run_ids "{\"id\": \"${zel_slot}\", \"slots\": 1}")
endforeach()
file(WRITE ${ZEL_PROGRAM_RUNS_FILE}
  "{\"version\": {\"major\": 1, \"minor\": 0},\n"
  " \"local\": [{\"program_runs\": [${zel_program_run_ids}]}]}\n")

# The rasterizer threads of Mesa's software driver (llvmpipe) in every suite's
# tests: each drawing split over one thread a core cost the program runs 12 %
# more CPU time than one thread (a button walk on 2 cores: 23.4 s and 20.5 s
# of CPU, the same 38 s of wall time), and the runs beside each other keep the
# cores busy. The pictures are the same. Empty: the driver's own choice.
set(ZEL_TEST_LLVMPIPE_THREADS 1 CACHE STRING "LP_NUM_THREADS of the tests (empty: Mesa's default)")

# zel_add_gtest(<name> LABELS ... SOURCES ... [LIBS ...] [ENVIRONMENT ...] [RESOURCE_LOCK <name>] [RUN_SERIAL]
#               [PROCESSORS <n>] [PROGRAM_RUNS] [PER_TEST [PROGRAM_SUITES <suite> ...]]
#               [SHARED_RUN_SUITES <suite pattern> ...] [FIRST <suite>|<suite>.<test> ...]
#               [PCH base|model|qt])
# One GoogleTest executable; its tests are listed to CTest at test time: one
# CTest test a suite, or a test each with PER_TEST or PROGRAM_RUNS (runs of
# the program, each taking a slot of their own, labelled "program"; with
# PER_TEST, the tests of the PROGRAM_SUITES alike). With PER_TEST or
# PROGRAM_RUNS, the suites that SHARED_RUN_SUITES matches (GoogleTest
# patterns: button_walk_*) are a CTest test each, their tests in one
# process: tests that read one program run that the first of them made. A test listed in
# tests/test_times.txt costs its measured seconds, so that the longest start
# first. The tests named by FIRST (a suite's name: all its tests) are long
# ones not measured yet: while they are not in the list, they start before
# all others (COST 1000), so that none of them starts late and ends the run alone.
# zel_suites_include(<target> <list variable> <gtest filter or ""> <tag>): at
# test time, a ctest test for each GoogleTest suite of the target (those the
# filter matches), run in one process (cmake/ZelSuites.cmake); their names in
# the list variable.
function(zel_suites_include name list filter tag)
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_${tag}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_${tag}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS [==[$<TARGET_FILE:${name}>]==])
  if(NOT EXISTS [==[${suites_file}]==] OR NOT [==[${suites_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${name}>]==])
    set(ZEL_SUITES_EXE [==[$<TARGET_FILE:${name}>]==])
    set(ZEL_SUITES_WORKDIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    set(ZEL_SUITES_FILE [==[${suites_file}]==])
    set(ZEL_SUITES_LIST ${list})
    set(ZEL_SUITES_FILTER [==[${filter}]==])
    include([==[${CMAKE_SOURCE_DIR}/cmake/ZelSuites.cmake]==])
  endif()
  include([==[${suites_file}]==])
else()
  add_test(${name}_${tag}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

function(zel_add_gtest name)
  cmake_parse_arguments(ARG "RUN_SERIAL;PROGRAM_RUNS;PER_TEST" "RESOURCE_LOCK;PROCESSORS;PCH"
    "LABELS;SOURCES;LIBS;ENVIRONMENT;FIRST;PROGRAM_SUITES;SHARED_RUN_SUITES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zel_testsupport GTest::gtest GTest::gmock GTest::gtest_main ${ARG_LIBS})
  zel_test_code(${name} "${ARG_PCH}")
  # The suite's test properties are set by a file that ctest reads after the
  # discovery: gtest_discover_tests would flatten a list value (two labels,
  # two variables) into its pairs of names and values and so lose the
  # properties after it.
  set(labels ${ARG_LABELS})
  if(ARG_PROGRAM_RUNS)
    list(APPEND labels program)
  endif()
  set(properties "LABELS [==[${labels}]==]")
  if(ARG_ENVIRONMENT)
    string(APPEND properties " ENVIRONMENT [==[${ARG_ENVIRONMENT}]==]")
  endif()
  # The tests' caches (Mesa's compiled shaders, Qt's linked shader programs)
  # lie in the build folder, shared by the runs as a user's later starts share
  # theirs, whatever home folder a run is given.
  set(environment_changes "XDG_CACHE_HOME=set:${CMAKE_BINARY_DIR}/test-cache")
  # The X servers that support/own_display.sh keeps a slot of program runs
  # (their files in test-displays/, the check of what a run left on them).
  list(APPEND environment_changes "ZEL_TEST_DISPLAYS=set:${CMAKE_BINARY_DIR}/test-displays"
    "ZEL_TEST_DISPLAY_STATE=set:${CMAKE_BINARY_DIR}/bin/zel_display_state")
  if(ZEL_TEST_LLVMPIPE_THREADS)
    list(APPEND environment_changes "LP_NUM_THREADS=set:${ZEL_TEST_LLVMPIPE_THREADS}")
  endif()
  string(APPEND properties " ENVIRONMENT_MODIFICATION [==[${environment_changes}]==]")
  # Tests that hold a shared resource (the X display's input focus) run one at a time.
  if(ARG_RESOURCE_LOCK)
    string(APPEND properties " RESOURCE_LOCK [==[${ARG_RESOURCE_LOCK}]==]")
  endif()
  # Tests whose timed user input must not compete with other tests for the machine.
  if(ARG_RUN_SERIAL)
    string(APPEND properties " RUN_SERIAL TRUE")
  endif()
  # Tests that count as this many of ctest's parallel jobs.
  if(ARG_PROCESSORS)
    string(APPEND properties " PROCESSORS ${ARG_PROCESSORS}")
  endif()
  # Tests that run the program take one slot of the resource "program_runs"
  # each while they run, so that at most ZEL_PROGRAM_RUN_SLOTS run at a time
  # (whichever come next as slots free up) and the many short tests use the
  # cores beside them. Their order, as every test's, follows their measured
  # times (tests/test_times.txt) or, for those not listed, ctest's own record
  # of the earlier runs in the build folder.
  # The kept X servers of the slots are stopped once the last of them ended
  # (support.test_displays_stop, tests/CMakeLists.txt).
  set(program_properties "RESOURCE_GROUPS program_runs:1 FIXTURES_REQUIRED zel_test_displays")
  if(ARG_PROGRAM_RUNS)
    string(APPEND properties " ${program_properties}")
  endif()
  set(program_suites "")
  if(ARG_PROGRAM_SUITES)
    string(JOIN " " suite_names ${ARG_PROGRAM_SUITES})
    set(program_suites
      "foreach(zel_test IN LISTS ${name}_TESTS)\n"
      "  foreach(zel_suite IN ITEMS ${suite_names})\n"
      "    string(FIND \"\${zel_test}\" \"\${zel_suite}.\" zel_at)\n"
      "    if(zel_at EQUAL 0)\n"
      "      set_tests_properties(\${zel_test} PROPERTIES ${program_properties}\n"
      "        LABELS [==[${ARG_LABELS};program]==])\n"
      "    endif()\n"
      "  endforeach()\n"
      "endforeach()\n")
  endif()
  if(ARG_PER_TEST OR ARG_PROGRAM_RUNS)
    # The suites whose tests share one run of the program: a ctest test a
    # suite, as below; the other tests a ctest test each.
    set(others_only "")
    if(ARG_SHARED_RUN_SUITES)
      string(JOIN ":" shared_filter ${ARG_SHARED_RUN_SUITES})
      set(others_only TEST_FILTER "-${shared_filter}")
      zel_suites_include(${name} ${name}_SHARED_RUN_TESTS "${shared_filter}" shared)
    endif()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      ${others_only}
      TEST_LIST ${name}_TESTS)
  else()
    # One test a suite: one process runs a suite's tests (a process of its
    # own for each test spent three times the tests' own CPU time in
    # starting up). The suites are listed at test time, as above.
    zel_suites_include(${name} ${name}_TESTS "" all)
  endif()
  set(properties_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_test_properties.cmake")
  set(first "")
  if(ARG_FIRST)
    # The tests named, or those of the suites named; a name that matches no
    # test is told (a renamed test would lose its place silently).
    string(JOIN " " first_names ${ARG_FIRST})
    set(first
      "foreach(zel_first IN ITEMS ${first_names})\n"
      "  set(zel_first_found FALSE)\n"
      "  foreach(zel_test IN LISTS ${name}_TESTS)\n"
      "    string(FIND \"\${zel_test}\" \"\${zel_first}.\" zel_at)\n"
      "    if(zel_test STREQUAL zel_first OR zel_at EQUAL 0)\n"
      "      if(NOT DEFINED \"zel_time_\${zel_test}\")\n"
      "        set_tests_properties(\${zel_test} PROPERTIES COST 1000)\n"
      "      endif()\n"
      "      set(zel_first_found TRUE)\n"
      "    endif()\n"
      "  endforeach()\n"
      "  if(NOT zel_first_found)\n"
      "    message(WARNING \"${name}: FIRST names no test: \${zel_first}\")\n"
      "  endif()\n"
      "endforeach()\n")
  endif()
  # Each test of the list of measured times (tests/test_times.txt) costs its
  # seconds there, so that a run without times of its own starts the longest
  # tests first; a FIRST test not measured yet comes before them all.
  file(WRITE "${properties_file}"
    "list(APPEND ${name}_TESTS \${${name}_SHARED_RUN_TESTS})\n"
    "if(NOT \"\${${name}_TESTS}\" STREQUAL \"\")\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ${properties})\n"
    ${program_suites}
    "  include([==[${CMAKE_SOURCE_DIR}/cmake/ZelTestTimes.cmake]==])\n"
    "  foreach(zel_test IN LISTS ${name}_TESTS)\n"
    "    if(DEFINED \"zel_time_\${zel_test}\")\n"
    "      set_tests_properties(\${zel_test} PROPERTIES COST \${zel_time_\${zel_test}})\n"
    "    endif()\n"
    "  endforeach()\n"
    ${first}
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties_file}")
endfunction()

# zel_apply_test_times(): each test that the calling folder adds with add_test
# costs its seconds of tests/test_times.txt (the suites of zel_add_gtest do so
# at test time), so that the longest start first. Called at a folder's end.
function(zel_apply_test_times)
  include(${CMAKE_SOURCE_DIR}/cmake/ZelTestTimes.cmake)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t IN LISTS tests)
    if(DEFINED "zel_time_${t}")
      set_tests_properties(${t} PROPERTIES COST ${zel_time_${t}})
    endif()
  endforeach()
endfunction()

# The standard headers that most units include (C++ only): about half of what a
# unit of library code parses. Targets of several unity batches precompile them
# (zel_precompile_std_headers), the benchmarks share one build of them.
set(ZEL_STD_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <filesystem> <fstream> <functional> <limits> <map>
  <memory> <numbers> <optional> <set> <sstream> <stdexcept> <string> <string_view> <system_error>
  <utility> <vector>)
list(TRANSFORM ZEL_STD_PCH_HEADERS PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
list(TRANSFORM ZEL_STD_PCH_HEADERS APPEND ">")

include(${CMAKE_CURRENT_LIST_DIR}/ZelUnityGroups.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ZelHeaderChecks.cmake)

# zel_precompile_std_headers(<dir>): every library and program target under
# <dir> whose C++ sources fill more than two unity batches precompiles the
# standard headers for itself (so the header is built with the target's own
# options). Targets with a precompiled header of their own, or that set
# DISABLE_PRECOMPILE_HEADERS (compiles that check a header alone), keep theirs.
function(zel_precompile_std_headers dir)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(disabled ${t} DISABLE_PRECOMPILE_HEADERS)
    get_target_property(unity ${t} UNITY_BUILD)
    if(own OR reuse OR disabled OR NOT unity)
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
    list(LENGTH sources count)
    math(EXPR least "2 * ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
    if(count GREATER least)
      target_precompile_headers(${t} PRIVATE ${ZEL_STD_PCH_HEADERS})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zel_precompile_std_headers(${sub})
  endforeach()
endfunction()
