# zel_header_checks(<name> ROOT <folder> DIRS <folder>... PREFIXES <header>... LIBS <target>...):
# each header (*.h) under the DIRS (relative to ROOT, which is also the
# include root) compiled alone, with -Werror and without code. The target
# <name> builds every check: <name>_alone compiles the units of the headers
# that begin with no prefix, <name>_<prefix> those of the headers that begin
# with that prefix.
#
# Most of a header's compile alone is the parsing of the headers it begins
# with. A header whose first directive (after `#pragma once`, comments and
# blank lines) includes one of the PREFIXES, directly or through headers that
# each begin so, starts its unit with exactly that prefix's text. Its unit is
# compiled with the prefix precompiled: built with the same options (warnings
# and -Werror), the prefix compiled alone as at the head of the unit, and the
# prefix's own `#pragma once` makes the include in the header a no-op. The
# unit's text is the same as without the precompiled header, so the check
# checks the same; -Winvalid-pch makes a precompiled prefix that could not be
# used fail the build rather than go unused. A header that begins otherwise
# (a `#define` or an `#if` first, a first include without `#pragma once`) is
# compiled alone without any precompiled header. The prefixes are headers
# that many checked headers begin with and that are slow to parse.

# zel_precompiled_without_cache(<target>): a precompiled header of the
# project's own headers records where it read them. ccache, shared by several
# checkouts (base_dir), hands one checkout's header to another: its headers then
# come twice, from both checkouts, and the build fails with redefinitions. Such
# a target is compiled without ccache; a header of system headers alone is
# the same everywhere and stays cached.
function(zel_precompiled_without_cache target)
  set_target_properties(${target} PROPERTIES C_COMPILER_LAUNCHER "" CXX_COMPILER_LAUNCHER "")
endfunction()

# zel_header_first_include(<root> <header> <out>): the header under <root>
# that <header> (relative to <root>) includes first, when nothing but comments,
# blank lines and `#pragma once` comes before that include and the included
# header has a `#pragma once` of its own; empty otherwise.
function(zel_header_first_include root header out)
  set(${out} "" PARENT_SCOPE)
  file(STRINGS ${root}/${header} lines)
  set(in_comment FALSE)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(in_comment)
      if(NOT line MATCHES "\\*/")
        continue()
      endif()
      string(REGEX REPLACE "^.*\\*/" "" line "${line}")
      string(STRIP "${line}" line)
      set(in_comment FALSE)
    endif()
    if(line MATCHES "^/\\*")
      if(NOT line MATCHES "\\*/")
        set(in_comment TRUE)
        continue()
      endif()
      string(REGEX REPLACE "^/\\*.*\\*/" "" line "${line}")
      string(STRIP "${line}" line)
    endif()
    if(line STREQUAL "" OR line MATCHES "^//" OR line MATCHES "^#pragma once$")
      continue()
    endif()
    if(line MATCHES "^#include \"([^\"]+)\"[ \t]*(//.*)?$" AND EXISTS ${root}/${CMAKE_MATCH_1})
      set(first ${CMAKE_MATCH_1})
      file(STRINGS ${root}/${first} once REGEX "^#pragma once[ \t]*$")
      if(once)
        set(${out} ${first} PARENT_SCOPE)
      endif()
    endif()
    return()
  endforeach()
endfunction()

# zel_header_prefix(<root> <header> <out> <prefix>...): <header> itself when
# it is one of the prefixes, else the nearest prefix it begins with through
# its chain of first includes; empty when none.
function(zel_header_prefix root header out)
  set(${out} "" PARENT_SCOPE)
  set(prefixes ${ARGN})
  set(at ${header})
  set(seen "")
  while(TRUE)
    if(at IN_LIST prefixes)
      set(${out} ${at} PARENT_SCOPE)
      return()
    endif()
    list(APPEND seen ${at})
    zel_header_first_include(${root} ${at} next)
    if(next STREQUAL "" OR next IN_LIST seen)
      return()
    endif()
    set(at ${next})
  endwhile()
endfunction()

function(zel_header_checks name)
  cmake_parse_arguments(ARG "" "ROOT" "DIRS;PREFIXES;LIBS" ${ARGN})
  set(alone "")
  set(groups "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ARG_ROOT}/${dir}/*.h)
    foreach(header ${headers})
      file(RELATIVE_PATH relative ${ARG_ROOT} ${header})
      string(REPLACE "/" "_" tu_name "${relative}")
      set(tu ${CMAKE_CURRENT_BINARY_DIR}/${name}/${tu_name}.cpp)
      file(CONFIGURE OUTPUT ${tu} CONTENT "#include \"${relative}\"\n")
      zel_header_prefix(${ARG_ROOT} ${relative} prefix ${ARG_PREFIXES})
      if(prefix STREQUAL "")
        list(APPEND alone ${tu})
      else()
        string(REGEX REPLACE "[^A-Za-z0-9]" "_" group "${prefix}")
        list(APPEND groups ${group})
        list(APPEND tus_${group} ${tu})
        set(prefix_${group} ${prefix})
      endif()
    endforeach()
  endforeach()
  add_custom_target(${name})
  list(REMOVE_DUPLICATES groups)
  foreach(group alone ${groups})
    set(target ${name}_${group})
    if(group STREQUAL "alone")
      if(NOT alone)
        continue()
      endif()
      add_library(${target} OBJECT ${alone})
      set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    else()
      # CMake's precompiled header begins with `#pragma GCC system_header`,
      # which every header it includes inherits: no warning of the prefix
      # would be told. The prefix is included through a file of its own
      # whose line marker (without the system header flag) makes it an
      # ordinary header again, so the prefix's warnings fail its group as
      # they fail a header compiled alone.
      set(wrapper ${CMAKE_CURRENT_BINARY_DIR}/${name}/prefix_${group}.h)
      file(CONFIGURE OUTPUT ${wrapper} CONTENT "# 1 \"${wrapper}\"\n#include \"${prefix_${group}}\"\n")
      add_library(${target} OBJECT ${tus_${group}})
      target_precompile_headers(${target} PRIVATE ${wrapper})
      zel_precompiled_without_cache(${target})
    endif()
    target_include_directories(${target} PRIVATE ${ARG_ROOT})
    if(ARG_LIBS)
      target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    endif()
    # Parsing is what is checked: no code, no debug information.
    target_compile_options(${target} PRIVATE -Werror -Winvalid-pch -O0 -g0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    add_dependencies(${name} ${target})
  endforeach()
endfunction()
