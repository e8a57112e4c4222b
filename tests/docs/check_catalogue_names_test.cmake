# Runs the owner-name check on a fixture whose catalogue tables name five
# owners that its code does not declare, and expects exactly those five to be
# reported: an operation the class lacks, an operation declared in another
# class, a missing class (twice, once in a section under an area's heading)
# and a name found only in a comment. Names outside the catalogue tables are
# not checked, at either heading level.
set(fixture "${SOURCE_DIR}/tests/fixtures/catalogue_names")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DNAMES_FILE=${fixture}/NAMES.md -DCODE_DIR=${fixture}/code
          -P ${SOURCE_DIR}/tests/docs/check_catalogue_names.cmake
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a table with undeclared owner names:\n${output}")
endif()
set(expected_missing shelf_base::get_width shelf_record::get_thickness rack::get_depth comment_only_name
    rack::get_width)
set(expected_found shelf_base::get_thickness zel::shelf_record::get_depth shelf_base::depth shelf_fits
    shelf_record unchecked::name unchecked::other)
foreach(name IN LISTS expected_missing)
  if(NOT output MATCHES "  ${name}\n" AND NOT output MATCHES "  ${name}$")
    message(FATAL_ERROR "${name} is not reported:\n${output}")
  endif()
endforeach()
foreach(name IN LISTS expected_found)
  if(output MATCHES "  ${name}(\n|$)")
    message(FATAL_ERROR "${name} is reported although it is declared or not checked:\n${output}")
  endif()
endforeach()
message(STATUS "the check reports exactly the undeclared owner names")
