# Unity builds: each target's C++ sources compiled in batches, which
# parses the shared headers (the game's, the standard library's, GoogleTest)
# once a batch instead of once a file. scripts/test.sh turns it on; a
# developer's incremental build is quicker without it.
#
# The batches come from cmake/unity_groups.py: two files whose file-local
# names could meet (see there) never share one, so a batch compiles and
# behaves exactly as its files do one by one. Files carrying compile options
# of their own are left out by CMake and compiled alone.
option(MISTCHASER_UNITY "Compile each target's sources in batches (faster builds from empty)" OFF)
set(MISTCHASER_UNITY_BATCH 12 CACHE STRING "Most source files in one unity batch")

if(MISTCHASER_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# The C++ sources of a target, as absolute paths, in out.
function(mc_unity_sources target out)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(files)
  foreach(src ${srcs})
    if(NOT src MATCHES "\\.(cpp|cc|cxx)$" OR src MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${src})
      set(src ${dir}/${src})
    endif()
    list(APPEND files ${src})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The compiled targets defined in dir and its subfolders, in out.
function(mc_unity_collect dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(kind ${target} TYPE)
    if(kind MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    mc_unity_collect(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Batches every compiled target under dir. A file compiled into two targets
# stays an object of its own, so a program that builds it in itself does
# not also pull it, with the rest of a batch, out of a library.
function(mc_unity_targets_under dir)
  mc_unity_collect(${dir} targets)
  set(seen)
  set(shared)
  foreach(target ${targets})
    mc_unity_sources(${target} files)
    foreach(file ${files})
      if(file IN_LIST seen)
        list(APPEND shared ${file})
      else()
        list(APPEND seen ${file})
      endif()
    endforeach()
  endforeach()
  set(manifest "")
  foreach(target ${targets})
    mc_unity_sources(${target} files)
    if(shared)
      list(REMOVE_ITEM files ${shared})
    endif()
    list(LENGTH files count)
    if(count LESS 2)
      continue()
    endif()
    foreach(file ${files})
      string(APPEND manifest "${target} ${file}\n")
    endforeach()
  endforeach()
  # A name added to a source can change the batches: any edit of a batched
  # source configures again.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${seen})
  set(list_file ${CMAKE_BINARY_DIR}/unity_sources.txt)
  file(WRITE ${list_file} "${manifest}")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_groups.py ${MISTCHASER_UNITY_BATCH} ${list_file}
    OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake/unity_groups.py failed: ${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  set(batched)
  foreach(line ${lines})
    if(line MATCHES "^([^ ]+) ([0-9]+) (.+)$")
      set(target ${CMAKE_MATCH_1})
      set_source_files_properties(${CMAKE_MATCH_3} TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "${target}_${CMAKE_MATCH_2}")
      if(NOT target IN_LIST batched)
        list(APPEND batched ${target})
      endif()
    endif()
  endforeach()
  foreach(target ${batched})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes every file of a batch but the first for a header and warns
    # that a test fixture's type in an anonymous namespace has linkage
    # trouble it only has in a header.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endforeach()
endfunction()
