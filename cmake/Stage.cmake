# The run-time data folder of the build tree, <build>/share/zel2, laid out as an
# installation: programs in <build>/bin find it through util::shipped_data_dir().
# Shipped data are symbolic links into the source tree's data/ folder; the
# collections folder and its sub-folders are real folders, so that plug-ins
# built into them lie inside the collections folder once links are resolved.
#
# Included by the top-level CMakeLists.txt: defines ZEL_STAGE_DIR and the
# target zel_stage_data, which runs this file in script mode at every build so
# that new entries of data/ are staged and links to removed ones go.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: -DSOURCE_DATA=<data folder> -DSTAGE_DIR=<share/zel2>.

  # A link at `link` to `target`, replacing a link that points elsewhere.
  function(zel_stage_link target link)
    if(IS_SYMLINK "${link}")
      file(READ_SYMLINK "${link}" current)
      if(current STREQUAL target)
        return()
      endif()
      file(REMOVE "${link}")
    elseif(EXISTS "${link}")
      message(FATAL_ERROR "Staging: ${link} exists and is not a link into ${SOURCE_DATA}")
    endif()
    file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
  endfunction()

  # Removes the links of `folder` whose target is gone (never real files).
  function(zel_stage_prune folder)
    file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
    foreach(entry ${entries})
      if(IS_SYMLINK "${entry}" AND NOT EXISTS "${entry}")
        file(REMOVE "${entry}")
      endif()
    endforeach()
  endfunction()

  file(MAKE_DIRECTORY "${STAGE_DIR}/app/collections")
  file(GLOB top LIST_DIRECTORIES true RELATIVE "${SOURCE_DATA}" "${SOURCE_DATA}/*")
  foreach(name ${top})
    if(NOT name STREQUAL "app")
      zel_stage_link("${SOURCE_DATA}/${name}" "${STAGE_DIR}/${name}")
    endif()
  endforeach()
  file(GLOB app LIST_DIRECTORIES true RELATIVE "${SOURCE_DATA}/app" "${SOURCE_DATA}/app/*")
  foreach(name ${app})
    if(NOT name STREQUAL "collections")
      zel_stage_link("${SOURCE_DATA}/app/${name}" "${STAGE_DIR}/app/${name}")
    endif()
  endforeach()
  file(GLOB collections LIST_DIRECTORIES true RELATIVE "${SOURCE_DATA}/app/collections"
       "${SOURCE_DATA}/app/collections/*")
  foreach(folder ${collections})
    set(source "${SOURCE_DATA}/app/collections/${folder}")
    if(IS_DIRECTORY "${source}")
      file(MAKE_DIRECTORY "${STAGE_DIR}/app/collections/${folder}")
      file(GLOB files RELATIVE "${source}" "${source}/*")
      foreach(file ${files})
        zel_stage_link("${source}/${file}" "${STAGE_DIR}/app/collections/${folder}/${file}")
      endforeach()
      zel_stage_prune("${STAGE_DIR}/app/collections/${folder}")
    endif()
  endforeach()
  zel_stage_prune("${STAGE_DIR}")
  zel_stage_prune("${STAGE_DIR}/app")
  return()
endif()

set(ZEL_STAGE_DIR ${CMAKE_BINARY_DIR}/share/zel2)
add_custom_target(zel_stage_data ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DATA=${ZEL_SOURCE_DATA_DIR} -DSTAGE_DIR=${ZEL_STAGE_DIR}
          -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Staging the shipped data in ${ZEL_STAGE_DIR}"
  VERBATIM)

# The folder a collection's plug-in is built into: beside its staged definition.
function(zel_collection_output_dir out folder)
  set(${out} ${ZEL_STAGE_DIR}/app/collections/${folder} PARENT_SCOPE)
endfunction()
