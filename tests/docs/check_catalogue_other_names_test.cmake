# Runs the name check on a fixture whose owner's class declares two names of
# the "other names met" column, and expects exactly those two to be reported:
# not an owner name of the class, a name declared only in another class, a
# place where a step lives, a name in a comment, the other names of a free
# function, nor names outside the catalogue tables.
set(fixture "${SOURCE_DIR}/tests/fixtures/catalogue_other_names")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DNAMES_FILE=${fixture}/NAMES.md -DCODE_DIR=${fixture}/code
          -P ${SOURCE_DIR}/tests/docs/check_catalogue_names.cmake
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a class that declares other names:\n${output}")
endif()
set(expected
    "shelf.h: shelf::get_board_thickness is another name for shelf::get_thickness"
    "shelf.h: shelf::get_width_cm is another name met, not an owner name")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not reported: ${line}\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "shelf\\.h: [^\n]*" reported "${output}")
list(LENGTH reported count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two reports, got ${count}:\n${output}")
endif()
if(output MATCHES "owner names not declared")
  message(FATAL_ERROR "an owner name is reported as undeclared:\n${output}")
endif()
message(STATUS "the check reports exactly the other names an owner's class declares")
