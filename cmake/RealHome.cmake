# The real home's folders of the program, kept apart from the test run.
#
#   cmake -DMODE=record -DRECORD=<file> -DHOMES=<list file> -DROOT=<folder> -P RealHome.cmake
#     makes every test's home afresh (the folders named in HOMES, under ROOT)
#     and writes the state of the real home's folders into RECORD;
#   cmake -DMODE=compare -DRECORD=<file> -P RealHome.cmake
#     fails, naming what changed, when that state is no longer the same.
#
# The folders are the program's data and settings folders and the keyrings
# ($XDG_DATA_HOME or ~/.local/share, and $XDG_CONFIG_HOME or ~/.config, of
# the environment the tests were started from). The state is every entry
# under them with its size and time of change, or that a folder is missing.

cmake_policy(SET CMP0057 NEW) # if(IN_LIST)

if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
  set(data "$ENV{XDG_DATA_HOME}")
else()
  set(data "$ENV{HOME}/.local/share")
endif()
if(DEFINED ENV{XDG_CONFIG_HOME} AND NOT "$ENV{XDG_CONFIG_HOME}" STREQUAL "")
  set(config "$ENV{XDG_CONFIG_HOME}")
else()
  set(config "$ENV{HOME}/.config")
endif()
set(folders "${data}/Tolvi Study" "${config}/Tolvi Study" "${data}/keyrings")

function(describe out)
  set(lines "")
  foreach(folder IN LISTS folders)
    if(NOT EXISTS "${folder}")
      list(APPEND lines "missing: ${folder}")
      continue()
    endif()
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${folder}/*")
    list(SORT entries)
    foreach(entry IN ITEMS "${folder}" ${entries})
      file(TIMESTAMP "${entry}" changed "%Y-%m-%dT%H:%M:%S" UTC)
      if(IS_DIRECTORY "${entry}")
        list(APPEND lines "folder ${changed}: ${entry}")
      else()
        file(SIZE "${entry}" size)
        list(APPEND lines "file ${size} bytes ${changed}: ${entry}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

describe(now)
if(MODE STREQUAL "record")
  file(REMOVE_RECURSE "${ROOT}")
  file(STRINGS "${HOMES}" homes)
  foreach(home IN LISTS homes)
    file(MAKE_DIRECTORY "${home}/.local/share" "${home}/.config" "${home}/.cache" "${home}/.local/state")
  endforeach()
  string(REPLACE ";" "\n" text "${now}")
  file(WRITE "${RECORD}" "${text}\n")
elseif(MODE STREQUAL "compare")
  file(STRINGS "${RECORD}" before)
  set(changes "")
  foreach(line IN LISTS before)
    if(NOT line IN_LIST now)
      string(APPEND changes "\n  was:  ${line}")
    endif()
  endforeach()
  foreach(line IN LISTS now)
    if(NOT line IN_LIST before)
      string(APPEND changes "\n  now:  ${line}")
    endif()
  endforeach()
  if(changes)
    message(FATAL_ERROR "The tests wrote into the real home's study data, settings or keyrings:${changes}")
  endif()
  message(STATUS "The real home's study data, settings and keyrings are as they were before the tests.")
else()
  message(FATAL_ERROR "MODE must be record or compare")
endif()
