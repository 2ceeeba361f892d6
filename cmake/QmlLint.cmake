# Runs qmllint over every .qml file under ROOTS ("|"-separated folders) with
# the build's QML modules on the import path. Every check that qmllint only
# reports as information by default is raised to a warning, and any warning
# fails.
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
execute_process(
  COMMAND ${QMLLINT} -I ${IMPORT_DIR} --unused-imports warning --multiline-strings warning ${files}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "Warning|Error")
  message(FATAL_ERROR "qmllint found problems in ${count} files:\n${out}")
endif()
message(STATUS "qmllint: ${count} files clean")
