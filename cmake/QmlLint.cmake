# Runs qmllint over every .qml file under ROOTS ("|"-separated folders) with
# the build's QML modules on the import path. Every check that qmllint only
# reports as information by default is raised to a warning, and any warning
# fails. Debian's type files of QtWebEngine (and QtWebChannel under it) make
# qmllint warn about the import itself, so the few files that import it (the
# web view wrapper alone) are linted apart with failing imports reported as
# information; every other check stays a warning there too.
string(REPLACE "|" ";" roots "${ROOTS}")
set(files)
foreach(root IN LISTS roots)
  file(GLOB_RECURSE found "${root}/*.qml")
  list(APPEND files ${found})
endforeach()
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(STATUS "qmllint: no QML files under ${ROOTS}")
  return()
endif()
set(web_files)
foreach(file IN LISTS files)
  file(STRINGS ${file} web_import REGEX "^import QtWebEngine")
  if(web_import)
    list(APPEND web_files ${file})
  endif()
endforeach()
if(web_files)
  list(REMOVE_ITEM files ${web_files})
endif()

function(lint import_level)
  if(NOT ARGN)
    return()
  endif()
  execute_process(
    COMMAND ${QMLLINT} -I ${IMPORT_DIR} --unused-imports warning --multiline-strings warning --import ${import_level}
            ${ARGN}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  # Only lines that begin with "Warning:" or "Error:" count: an information
  # line may quote the word ("Warnings occurred while importing ...").
  if(NOT result EQUAL 0 OR out MATCHES "(^|\n)(Warning|Error):")
    message(FATAL_ERROR "qmllint found problems:\n${out}")
  endif()
endfunction()
lint(warning ${files})
lint(info ${web_files})
message(STATUS "qmllint: ${count} files clean")
