# Keeps what a `cmake --install` of this build wrote in a record of its own, which the uninstall
# target reads: the prefix, the files, the folders that the install made, and the desktop's
# caches that it made by running their tools. The build's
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
set(made ${ORVANE_INSTALL_MADE_FOLDERS})
set(generated "")
# An install again into the same prefix made no folders; those of the one before are still ours,
# and so are the desktop's caches it made.
if(EXISTS "${record}/prefix")
  file(STRINGS "${record}/prefix" previous_prefix)
  if(previous_prefix STREQUAL CMAKE_INSTALL_PREFIX)
    file(STRINGS "${record}/folders" previous_folders)
    list(APPEND made ${previous_folders})
    if(EXISTS "${record}/generated")
      file(STRINGS "${record}/generated" generated)
    endif()
  endif()
endif()

# The desktop learns of the new files; what the tools write where there was nothing is ours too.
include("${CMAKE_CURRENT_LIST_DIR}/desktop-databases.cmake")
foreach(database IN LISTS desktop_databases)
  set(folder "${CMAKE_INSTALL_PREFIX}/${database}")
  if(NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  file(GLOB_RECURSE before LIST_DIRECTORIES true "${folder}/*")
  update_desktop_database("${folder}")
  file(GLOB_RECURSE after LIST_DIRECTORIES true "${folder}/*")
  foreach(entry IN LISTS after)
    if(entry IN_LIST before)
      continue()
    elseif(IS_DIRECTORY "${entry}")
      list(APPEND made "${entry}")
    else()
      list(APPEND generated "${entry}")
    endif()
  endforeach()
endforeach()

set(folders "")
foreach(folder IN LISTS made)
  if(IS_DIRECTORY "${folder}")
    list(APPEND folders "${folder}")
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
list(REMOVE_DUPLICATES generated)

function(write_lines name)
  list(JOIN ARGN "\n" text)
  file(WRITE "${record}/${name}" "${text}\n")
endfunction()
write_lines(prefix "${CMAKE_INSTALL_PREFIX}")
write_lines(files ${CMAKE_INSTALL_MANIFEST_FILES})
write_lines(folders ${folders})
write_lines(generated ${generated})
