# Removes what the last `cmake --install` of a build wrote, as its install record lists it: its
# files, then the folders it made that are then empty. A file that a Debian package owns is never
# removed: then nothing is.
# Usage: cmake -DRECORD=BUILD/install-record -P uninstall.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${RECORD}/files")
  message(FATAL_ERROR "Nothing to uninstall: no `cmake --install` of this build is recorded in ${RECORD}")
endif()
file(STRINGS "${RECORD}/files" installed)

# dpkg-query takes a path with wildcards as a pattern: these are escaped to stand for themselves.
function(dpkg_owned files out)
  set(owned "")
  find_program(dpkg_query dpkg-query)
  set(patterns "")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
      string(REGEX REPLACE "([][*?\\\\])" "\\\\\\1" pattern "${file}")
      list(APPEND patterns "${pattern}")
    endif()
  endforeach()
  if(dpkg_query AND patterns)
    # It ends with 1 when some path belongs to no package, which is what is hoped for.
    execute_process(COMMAND ${dpkg_query} --search -- ${patterns} OUTPUT_VARIABLE found ERROR_QUIET)
    string(REPLACE "\n" ";" lines "${found}")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^diversion by " AND line MATCHES "^([^:]+): (/.*)$")
        list(APPEND owned "${CMAKE_MATCH_2} (${CMAKE_MATCH_1})")
      endif()
    endforeach()
  endif()
  set(${out} "${owned}" PARENT_SCOPE)
endfunction()

dpkg_owned("${installed}" owned)
if(owned)
  list(JOIN owned "\n  " listed)
  message(FATAL_ERROR "Not uninstalling: these files belong to a Debian package, which dpkg removes "
                      "(apt-get remove PACKAGE):\n  ${listed}")
endif()

foreach(file IN LISTS installed)
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

# The folders the install made, once they are empty; never one it did not make. A folder's
# subfolders sort after it: the reverse order empties them first.
file(STRINGS "${RECORD}/folders" made)
list(SORT made)
list(REVERSE made)
foreach(folder IN LISTS made)
  file(GLOB left LIST_DIRECTORIES true "${folder}/*")
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT left)
    message(STATUS "Removing: ${folder}")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
file(REMOVE_RECURSE "${RECORD}")
