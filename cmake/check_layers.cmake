# The layer check: cmake -DGRAPH=<link graph file> -DSOURCE=<source root> -P check_layers.cmake
#
# 1. Links run one way: a library links only libraries of its own folder or of
#    a lower layer, so no lower folder ever depends on a higher one.
# 2. Material reading never reaches the AI layers, not even through another
#    library.
# 3. No header of the screens, the window or the design system includes a
#    self-test header.
# 4. The layers above the design system run design → shell → screens → app
#    (the window) → main (the program): no file of the shell or of a screen
#    includes a header of the window, or imports its QML module, so a screen
#    plugs in through its own module and slots alone.
# 5. Study rules live in the core libraries: no file of a screen reads or
#    writes the store file by SQL (the planning library counts what is due,
#    the model reads rows as columns), nor includes the session composer from
#    its old place among the screens, nor counts an answer on its concepts
#    itself (countAnswer in the model does).
# Each broken rule is printed; the check fails when there is any.
cmake_minimum_required(VERSION 3.25)

# Layer of each folder under src/ (lower runs first); a target may override
# its folder's layer.
set(layer_model 0)
set(layer_ai 1)
set(layer_exchange 1)
set(layer_planning 1)
set(layer_study_ai 2)
set(layer_materials 2)
set(layer_selftest 3)
set(layer_design 4)
set(layer_shell 5)
set(layer_screens 7)
set(layer_app 9)
set(layer_main 10)
set(target_layer_tolvi_block_preparer 3)
# The block views are the screens' own parts: a session shows them.
set(target_layer_tolvi_screens_blocks 6)
# The home page starts the session screens' sessions and shows their badge.
set(target_layer_tolvi_screens_today 8)
# Libraries that a library must not reach, directly or through others.
set(forbidden_tolvi_materials tolvi_ai tolvi_study_ai)

file(STRINGS ${GRAPH} lines)
set(targets "")
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 target)
  list(GET fields 1 folder)
  list(LENGTH fields count)
  set(links "")
  if(count GREATER 2)
    list(GET fields 2 links)
    string(REPLACE "," ";" links "${links}")
  endif()
  list(APPEND targets ${target})
  set(links_${target} ${links})
  string(REGEX REPLACE "/.*" "" top "${folder}")
  if(DEFINED target_layer_${target})
    set(layer_of_${target} ${target_layer_${target}})
  elseif(DEFINED layer_${top})
    set(layer_of_${target} ${layer_${top}})
  else()
    message(SEND_ERROR "src/${folder} (target ${target}) has no layer: add it to check_layers.cmake")
    set(layer_of_${target} 99)
  endif()
  set(folder_of_${target} ${folder})
endforeach()

set(broken 0)
foreach(target IN LISTS targets)
  foreach(link IN LISTS links_${target})
    if(NOT DEFINED layer_of_${link} OR folder_of_${link} STREQUAL folder_of_${target})
      continue()
    endif()
    if(NOT layer_of_${link} LESS layer_of_${target})
      message("${target} (src/${folder_of_${target}}) links ${link} (src/${folder_of_${link}}), "
              "which is not in a lower layer")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()

# Everything a target reaches through its links.
function(reach target out)
  set(seen "")
  set(queue ${links_${target}})
  while(queue)
    list(POP_FRONT queue next)
    if(next IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${next})
    list(APPEND queue ${links_${next}})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

foreach(target IN LISTS targets)
  if(NOT DEFINED forbidden_${target})
    continue()
  endif()
  reach(${target} reached)
  foreach(banned IN LISTS forbidden_${target})
    if(banned IN_LIST reached)
      message("${target} reaches ${banned} through its links")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()

# forbid(<areas> <patterns> <regex> <what>): every file matching one of the
# patterns under src/<area> must have no line matching the regex.
function(forbid areas patterns regex what)
  set(count ${broken})
  foreach(area IN LISTS areas)
    set(globs "")
    foreach(pattern IN LISTS patterns)
      list(APPEND globs ${SOURCE}/src/${area}/${pattern})
    endforeach()
    file(GLOB_RECURSE files ${globs})
    foreach(file IN LISTS files)
      file(STRINGS ${file} lines REGEX "${regex}")
      if(lines)
        file(RELATIVE_PATH shown ${SOURCE} ${file})
        message("${shown} ${what}: ${lines}")
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
  endforeach()
  set(broken ${count} PARENT_SCOPE)
endfunction()

forbid("design;shell;screens" "*.h;*.cpp;*.qml"
       "^[ \t]*(#[ \t]*include[ \t]*[\"<]app/|import[ \t]+Tolvi\\.App)" "reaches the window above it")
forbid("design;shell;app;screens" "*.h;*.hpp"
       "^[ \t]*#[ \t]*include[ \t]*[\"<]selftest/" "includes a self-test header")
forbid("screens" "*.h;*.cpp"
       "(SELECT |INSERT INTO |DELETE FROM |UPDATE [A-Za-z_\"]+ SET |[.>]read(Numbers|Values)[ \t]*\\()"
       "reads the store file by SQL (ask the planning or model library)")
forbid("screens" "*.h;*.cpp" "(0\\.75|->setAttempts\\(|->setCorrect\\()"
       "counts an answer on its concepts itself (use countAnswer)")
forbid("screens;app;shell;selftest" "*.h;*.cpp"
       "^[ \t]*#[ \t]*include[ \t]*[\"<]screens/session/(session_composer|pool_rows)\\.h"
       "includes the session composer from the screens (it is planning/)")

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} layer rule(s) broken")
endif()
message("Layers: links run one way (design, shell, screens, app, main), material reading reaches no AI library, "
        "no screen reaches the window, no screen header sees the self-tests, no screen reads the store by SQL")
