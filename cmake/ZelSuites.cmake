# Run by ctest (from the include file zel_add_gtest writes): lists the suites
# of one GoogleTest executable and writes a CTest file that runs each suite as
# one test, in one process (`<exe> --gtest_filter=<suite>.*`).
#
# In: ZEL_SUITES_EXE, ZEL_SUITES_WORKDIR, ZEL_SUITES_FILE (the CTest file to
# write), ZEL_SUITES_LIST (the variable that gets the tests' names),
# ZEL_SUITES_FILTER (a GoogleTest filter of the suites; empty: all).
set(zel_suites_filter "")
if(ZEL_SUITES_FILTER)
  set(zel_suites_filter "--gtest_filter=${ZEL_SUITES_FILTER}")
endif()
execute_process(
  COMMAND "${ZEL_SUITES_EXE}" --gtest_list_tests ${zel_suites_filter}
  WORKING_DIRECTORY "${ZEL_SUITES_WORKDIR}"
  TIMEOUT 30
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
set(content "")
if(NOT status EQUAL 0)
  # A listing that fails is a test that fails, named after the executable.
  get_filename_component(exe_name "${ZEL_SUITES_EXE}" NAME)
  string(APPEND content
    "add_test([==[${exe_name}_LISTING_FAILED]==] [==[${ZEL_SUITES_EXE}]==] --gtest_list_tests)\n"
    "set(${ZEL_SUITES_LIST} [==[${exe_name}_LISTING_FAILED]==])\n")
else()
  # Suite lines start in the first column and end in "." (a typed or
  # parameterised suite's comment after it); test lines are indented.
  string(REGEX REPLACE "[][;\\\\]" "_" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND content
        "add_test([==[${suite}]==] [==[${ZEL_SUITES_EXE}]==] [==[--gtest_filter=${suite}.*]==] --gtest_also_run_disabled_tests)\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${ZEL_SUITES_WORKDIR}]==])\n")
      string(APPEND names "[==[${suite}]==] ")
    endif()
  endforeach()
  string(APPEND content "set(${ZEL_SUITES_LIST} ${names})\n")
endif()
file(WRITE "${ZEL_SUITES_FILE}" "${content}")
