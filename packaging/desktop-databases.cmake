# The desktop's databases below a prefix, which their tools build from the files there: the MIME
# database from share/mime/packages, the desktop entries' MIME cache, and an icon theme's cache
# where the theme has its index, as the desktop keeps it. A tool that this machine lacks is left
# out; so is a staging install's prefix, where the package's triggers run them on the target.
set(desktop_databases share/mime share/applications share/icons/hicolor)

# Builds the database in `folder` (one of desktop_databases below a prefix) again.
function(update_desktop_database folder)
  if(folder MATCHES "/share/mime$")
    set(arguments update-mime-database "${folder}")
  elseif(folder MATCHES "/share/applications$")
    set(arguments update-desktop-database -q "${folder}")
  elseif(EXISTS "${folder}/index.theme")
    set(arguments gtk-update-icon-cache -q -f "${folder}")
  else()
    return()
  endif()
  list(POP_FRONT arguments tool)
  find_program(program_${tool} ${tool})
  if(NOT program_${tool})
    return()
  endif()
  execute_process(COMMAND ${program_${tool}} ${arguments} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(WARNING "${tool} ${folder} failed: ${errors}")
  endif()
endfunction()
