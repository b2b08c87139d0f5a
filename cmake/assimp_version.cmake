# The model importer's version, as the kit's model checks judge it.
#
#   mc_assimp_version(OUT REPORTED version LIBRARIES paths [DPKG_QUERY program])
#
# sets OUT to the upstream version of the importer the build links. The
# library's own report (its pkg-config file and its version calls) is not
# enough: Debian 12's 5.2.5 calls itself 5.2.4 there. Where the linked library file belongs to a
# Debian package (dpkg-query names its owner), the package's version is the
# upstream version it was built from, and is taken instead; stripped of its
# epoch ("1:"), its repack mark ("~ds0", "+dfsg") and its Debian revision.
# Anywhere else the reported version stands, so a 5.2.4 built from source
# (or a 5.2.5 that says 5.2.4) is judged 5.2.4.
function(mc_assimp_version out)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "REPORTED;DPKG_QUERY" "LIBRARIES")
  set(version "${ARG_REPORTED}")
  set(library "")
  foreach(path IN LISTS ARG_LIBRARIES)
    get_filename_component(name "${path}" NAME)
    if(IS_ABSOLUTE "${path}" AND name MATCHES "^libassimp[.]")
      set(library "${path}")
      break()
    endif()
  endforeach()
  if(ARG_DPKG_QUERY AND library)
    execute_process(COMMAND "${ARG_DPKG_QUERY}" -S "${library}"
      OUTPUT_VARIABLE owners RESULT_VARIABLE owned ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    # "package[:arch]: path"; a diversion's lines say "diversion by".
    string(REPLACE "\n" ";" owners "${owners}")
    set(package "")
    foreach(line IN LISTS owners)
      if(line MATCHES "^([a-z0-9][a-z0-9+.-]*(:[a-z0-9-]+)?): (.+)$"
         AND CMAKE_MATCH_3 STREQUAL library)
        set(package "${CMAKE_MATCH_1}")
        break()
      endif()
    endforeach()
    if(owned EQUAL 0 AND package)
      execute_process(COMMAND "${ARG_DPKG_QUERY}" -W "-f=\${Version}" "${package}"
        OUTPUT_VARIABLE packaged RESULT_VARIABLE listed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(listed EQUAL 0 AND packaged MATCHES "^([0-9]+:)?([0-9]+([.][0-9]+)*)")
        set(version "${CMAKE_MATCH_2}")
      endif()
    endif()
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()
