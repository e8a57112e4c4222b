# The tests' times of the last measured run, read once a scope: for each test
# of tests/test_times.txt ("<whole seconds> <test>" a line, written by
# scripts/measure-build on two cores) the variable zel_time_<test> holds its
# seconds. Included by the test properties files that zel_add_gtest writes (at
# test time) and by zel_apply_test_times (at configure time).
if(NOT DEFINED zel_test_times_read)
  set(zel_test_times_read TRUE)
  get_filename_component(zel_times_file "${CMAKE_CURRENT_LIST_DIR}/../tests/test_times.txt" ABSOLUTE)
  if(EXISTS "${zel_times_file}")
    file(STRINGS "${zel_times_file}" zel_time_lines REGEX "^[0-9]+ [^ ]+$")
    foreach(zel_time_line IN LISTS zel_time_lines)
      string(REGEX MATCH "^([0-9]+) ([^ ]+)$" zel_time_match "${zel_time_line}")
      set("zel_time_${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}")
      list(APPEND zel_timed_tests "${CMAKE_MATCH_2}")
    endforeach()
  endif()
endif()
