# Keeps what a `cmake --install` of this build wrote in a record of its own, which the uninstall
# target reads. The build's install_manifest.txt is no record of it: cpack's staging install
# rewrites that file with the package's paths. A staging install (DESTDIR set, as cpack does it)
# is the packager's and leaves the record as it is.
# Run from install(CODE) as the last install rule, with ORVANE_INSTALL_RECORD set to the record's
# folder.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

file(MAKE_DIRECTORY "${ORVANE_INSTALL_RECORD}")
file(WRITE "${ORVANE_INSTALL_RECORD}/prefix" "${CMAKE_INSTALL_PREFIX}\n")
list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" files)
file(WRITE "${ORVANE_INSTALL_RECORD}/files" "${files}\n")
