# Extracting the interface texts with lupdate. localizedText("…") is read as
# qtTrId: the translation files are id-based, each id being the English text.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TOLVI_LUPDATE_OPTIONS -silent -locations none -tr-function-alias qtTrId+=localizedText)

# tolvi_lupdate_command(<out-var> <ts-file>): the lupdate call over src/ that
# writes or refreshes <ts-file>.
function(tolvi_lupdate_command out ts)
  set(${out} $<TARGET_FILE:Qt6::lupdate> ${TOLVI_LUPDATE_OPTIONS} -extensions cpp,h,qml
      ${PROJECT_SOURCE_DIR}/src -ts ${ts} PARENT_SCOPE)
endfunction()

# `cmake --build build --target translations` refreshes translations/tolvi_<code>.ts.
set(TOLVI_TRANSLATION_CODES nl de fr es it pt_BR pl tr zh_Hans ja)
set(_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/translations)
foreach(code IN LISTS TOLVI_TRANSLATION_CODES)
  tolvi_lupdate_command(_call ${PROJECT_SOURCE_DIR}/translations/tolvi_${code}.ts)
  list(APPEND _commands COMMAND ${_call})
endforeach()
add_custom_target(translations ${_commands} VERBATIM)
