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

# `cmake --build build --target translations` refreshes translations/tolvi_<code>.ts:
# new texts come in unfinished, texts gone from the sources go. English, the
# texts' own language, has a file for the singular forms of the counted texts.
set(TOLVI_TRANSLATION_CODES nl de fr es it pt_BR pl tr zh_Hans ja)
set(TOLVI_TS_FILES ${PROJECT_SOURCE_DIR}/translations/tolvi_en.ts)
foreach(code IN LISTS TOLVI_TRANSLATION_CODES)
  list(APPEND TOLVI_TS_FILES ${PROJECT_SOURCE_DIR}/translations/tolvi_${code}.ts)
endforeach()
set(_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/translations)
foreach(ts IN LISTS TOLVI_TS_FILES)
  tolvi_lupdate_command(_call ${ts})
  list(APPEND _commands COMMAND ${_call} -no-obsolete)
endforeach()
add_custom_target(translations ${_commands} VERBATIM)

# tolvi_add_translations(<target>): compiles the translation files (lrelease,
# id-based) into the target's resources as ":/i18n/tolvi_<code>.qm".
function(tolvi_add_translations target)
  qt_add_lrelease(${target} TS_FILES ${TOLVI_TS_FILES} OPTIONS -idbased -silent
                  QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} ${target}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${qm_files})
endfunction()
