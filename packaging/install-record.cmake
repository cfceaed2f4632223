# Keeps what a `cmake --install` of this build wrote in a record of its own, which the uninstall
# target reads: the prefix, the files, and the folders that the install made. The build's
# install_manifest.txt is no record of it: cpack's staging install rewrites that file with the
# package's paths. A staging install (DESTDIR set, as cpack does it) is the packager's and leaves
# the record as it is.
# Run from install(CODE) twice, with ORVANE_INSTALL_RECORD set to the record's folder: as the
# first install rule with ORVANE_INSTALL_STEP "begin", and as the last with "end".
# The install script sets no policies; this file's own hold while it runs.
cmake_policy(VERSION 3.25)
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

if(ORVANE_INSTALL_STEP STREQUAL "begin")
  # The folders that the build's install scripts name below the prefix, and those above them, up
  # to the first that exists.
  set(ORVANE_INSTALL_MADE_FOLDERS "")
  file(GLOB_RECURSE scripts "${ORVANE_INSTALL_SCRIPTS}/cmake_install.cmake")
  foreach(script IN LISTS scripts)
    file(STRINGS "${script}" rules REGEX "DESTINATION \"\\$\\{CMAKE_INSTALL_PREFIX\\}")
    foreach(rule IN LISTS rules)
      if(rule MATCHES "DESTINATION \"\\$\\{CMAKE_INSTALL_PREFIX\\}(/[^\"]*)?\"")
        set(folder "${CMAKE_INSTALL_PREFIX}${CMAKE_MATCH_1}")
        while(NOT IS_DIRECTORY "${folder}" AND NOT folder IN_LIST ORVANE_INSTALL_MADE_FOLDERS)
          list(APPEND ORVANE_INSTALL_MADE_FOLDERS "${folder}")
          get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
      endif()
    endforeach()
  endforeach()
  return()
endif()

set(record "${ORVANE_INSTALL_RECORD}")
set(made "")
# An install again into the same prefix made no folders; those of the one before are still ours.
if(EXISTS "${record}/prefix" AND EXISTS "${record}/folders")
  file(STRINGS "${record}/prefix" previous_prefix)
  if(previous_prefix STREQUAL CMAKE_INSTALL_PREFIX)
    file(STRINGS "${record}/folders" made)
  endif()
endif()
list(APPEND made ${ORVANE_INSTALL_MADE_FOLDERS})
list(REMOVE_DUPLICATES made)
set(folders "")
foreach(folder IN LISTS made)
  if(IS_DIRECTORY "${folder}")
    list(APPEND folders "${folder}")
  endif()
endforeach()

function(write_lines name)
  list(JOIN ARGN "\n" text)
  file(WRITE "${record}/${name}" "${text}\n")
endfunction()
write_lines(prefix "${CMAKE_INSTALL_PREFIX}")
write_lines(files ${CMAKE_INSTALL_MANIFEST_FILES})
write_lines(folders ${folders})
