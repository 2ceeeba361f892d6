# Runs lupdate over the sources the way the translations are made and checks
# that interface texts of every kind are found: texts given to localizedText
# directly, texts of tables marked for translation, and the messages of errors.
string(REPLACE "|" ";" LUPDATE "${LUPDATE}")
file(REMOVE ${TS})
execute_process(COMMAND ${LUPDATE} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()
file(READ ${TS} ts)
set(expected
  "Cancelled."                                                  # AIError
  "No AI provider is connected. Open Settings → AI providers."  # AIError
  "%1 isn't installed on this computer."                   # AIError with its tool
  "Build concept map"                                           # task table
  "Installed, not logged in. Run `codex login`."                # provider status table
  "Photo / scan"                                                # material kinds
  "Put in order"                                                # question types
  "Review mistakes"                                             # block types
  "Regular"                                                     # study profiles
  "The recording couldn't be read."                        # material errors
  "The page couldn't be loaded: it took too long to answer."
  "The file couldn't be copied into the material folder: " # import
  "Building the map: part %1 of %2"                             # job progress
)
set(missing)
foreach(text IN LISTS expected)
  string(FIND "${ts}" "id=\"${text}\"" at)
  if(at EQUAL -1)
    list(APPEND missing "${text}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "lupdate did not find these texts:\n${missing}")
endif()
list(LENGTH expected count)
message(STATUS "lupdate found all ${count} checked texts")
