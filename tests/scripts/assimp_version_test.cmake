# mc_assimp_version over what dpkg-query can answer: a fake dpkg-query in a
# scratch folder prints the owner and the package version each case gives
# (or fails), and each case checks the version judged.
#   cmake -DSOURCE_DIR=... -DWORK=... -P assimp_version_test.cmake
cmake_minimum_required(VERSION 3.20)
include(${SOURCE_DIR}/cmake/assimp_version.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(fake "${WORK}/dpkg-query")
file(WRITE "${fake}" [=[#!/bin/sh
# -S PATH: the owner file's text, or status 1 where there is none.
# -W -f=... PACKAGE: the version file's text, with the package asked.
here="$(dirname "$0")"
case "$1" in
  -S) [ -f "$here/owner" ] || { echo "dpkg-query: no path found matching pattern $2" >&2; exit 1; }
      cat "$here/owner" ;;
  -W) echo "$3" > "$here/asked"; printf '%s' "$(cat "$here/version")" ;;
esac
]=])
file(CHMOD "${fake}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(lib /usr/lib/x86_64-linux-gnu/libassimp.so)
set(debian_owner "libassimp-dev:amd64: ${lib}")
# name | owner lines ("-": not owned) | package version | libraries | dpkg-query (0: none) | judged
set(cases
  "Debian 12's 5.2.5|${debian_owner}|5.2.5~ds0-1+b1|${lib}|1|5.2.5"
  "a packaged 5.2.4|${debian_owner}|5.2.4+dfsg-1|${lib}|1|5.2.4"
  "a packaged 5.3.1 with an epoch|${debian_owner}|1:5.3.1-2|${lib}|1|5.3.1"
  "a library no package owns|-|-|${lib}|1|5.2.4"
  "no dpkg-query|${debian_owner}|5.2.5~ds0-1+b1|${lib}|0|5.2.4"
  "a diversion's line only|diversion by other from: ${lib}|5.2.5-1|${lib}|1|5.2.4"
  "the owner of another path|libassimp-dev:amd64: /usr/lib/libassimp.so.5|5.2.5-1|${lib}|1|5.2.4"
  "no library path to ask about|${debian_owner}|5.2.5-1|assimp|1|5.2.4"
  "a version that is no version|${debian_owner}|unknown|${lib}|1|5.2.4")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 owner)
  list(GET fields 2 packaged)
  list(GET fields 3 libraries)
  list(GET fields 4 with_dpkg)
  list(GET fields 5 expected)
  file(REMOVE "${WORK}/owner" "${WORK}/asked")
  if(NOT owner STREQUAL "-")
    file(WRITE "${WORK}/owner" "${owner}\n")
  endif()
  file(WRITE "${WORK}/version" "${packaged}")
  set(program "")
  if(with_dpkg)
    set(program "${fake}")
  endif()
  mc_assimp_version(judged REPORTED 5.2.4 LIBRARIES "${libraries}" DPKG_QUERY "${program}")
  if(NOT judged STREQUAL expected)
    message("FAIL (${name}): judged ${judged}, expected ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
  if(expected STREQUAL "5.2.5" OR expected STREQUAL "5.3.1")
    set(asked "(nothing)")
    if(EXISTS "${WORK}/asked")
      file(READ "${WORK}/asked" asked)
    endif()
    if(NOT asked STREQUAL "libassimp-dev:amd64\n")
      message("FAIL (${name}): asked for the version of '${asked}'")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "${failures} checks failed")
endif()
