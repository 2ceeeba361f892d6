# The project's build rules for every folder.

option(TOLVI_WERROR "Make compiler warnings errors (scripts/test.sh, and so CI, turns it on)" OFF)
option(TOLVI_PCH "Precompile the heavy Qt, QCoro and standard headers" ON)

# tolvi_warnings(<target>): the project's warnings, for sources and tests alike.
function(tolvi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(TOLVI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tolvi_precompiled_headers(<target>): reuses the project's precompiled headers
# (the target tolvi_pch of the root CMakeLists), when there are any.
function(tolvi_precompiled_headers target)
  if(TOLVI_PCH AND TARGET tolvi_pch)
    target_precompile_headers(${target} REUSE_FROM tolvi_pch)
  endif()
endfunction()

# tolvi_test_home(<test>): the test runs in a home of its own (HOME and the
# XDG data, settings, cache and state folders under the build's test-home),
# so nothing it does reaches the real home's study data, settings or
# keyrings; and it requires the fixture that records the real home's folders
# of the program before the run and fails the run when they changed after it
# (cmake/RealHome.cmake). Call it after the test's own ENVIRONMENT is set,
# whose values win.
function(tolvi_test_home test)
  set(home ${CMAKE_BINARY_DIR}/test-home/${test})
  # First, so that a folder the test sets for itself stays its own.
  get_property(environment TEST ${test} PROPERTY ENVIRONMENT)
  set_property(TEST ${test} PROPERTY ENVIRONMENT
    "HOME=${home}" "XDG_DATA_HOME=${home}/.local/share" "XDG_CONFIG_HOME=${home}/.config"
    "XDG_CACHE_HOME=${home}/.cache" "XDG_STATE_HOME=${home}/.local/state" ${environment})
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED real_home)
  set_property(GLOBAL APPEND PROPERTY TOLVI_TEST_HOMES ${home})
endfunction()

# tolvi_add_real_home_guard(): the fixture of tolvi_test_home, once every test
# is known: before the run it makes each test's home afresh and records the
# real home's folders of the program; after it, the run fails if anything
# under them was written, made or removed.
function(tolvi_add_real_home_guard)
  get_property(homes GLOBAL PROPERTY TOLVI_TEST_HOMES)
  set(list ${CMAKE_BINARY_DIR}/test-home-list.txt)
  string(REPLACE ";" "\n" lines "${homes}")
  file(CONFIGURE OUTPUT ${list} CONTENT "${lines}\n")
  set(record ${CMAKE_BINARY_DIR}/real-home-before.txt)
  add_test(NAME real_home_recorded COMMAND ${CMAKE_COMMAND} -DMODE=record -DRECORD=${record} -DHOMES=${list}
           -DROOT=${CMAKE_BINARY_DIR}/test-home -P ${PROJECT_SOURCE_DIR}/cmake/RealHome.cmake)
  add_test(NAME real_home_untouched COMMAND ${CMAKE_COMMAND} -DMODE=compare -DRECORD=${record}
           -P ${PROJECT_SOURCE_DIR}/cmake/RealHome.cmake)
  set_tests_properties(real_home_recorded PROPERTIES FIXTURES_SETUP real_home LABELS home)
  set_tests_properties(real_home_untouched PROPERTIES FIXTURES_CLEANUP real_home LABELS home)
endfunction()

# tolvi_add_test(NAME <name> LABEL <label> SOURCES <files...> LIBS <targets...>)
# Builds one QtTest executable and registers it with CTest under its folder's label.
# OWN_BUS runs it on a D-Bus session of its own, started inside its home, for a
# test whose program reaches services the bus starts on demand (the keyring):
# started from the run's shared bus, they would work in the real home.
function(tolvi_add_test)
  cmake_parse_arguments(T "OWN_BUS" "NAME;LABEL" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  tolvi_warnings(${T_NAME})
  tolvi_precompiled_headers(${T_NAME})
  target_compile_definitions(${T_NAME} PRIVATE
    TOLVI_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TOLVI_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(T_OWN_BUS)
    add_test(NAME ${T_NAME} COMMAND dbus-run-session -- $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;${T_ENV}"
    TIMEOUT 300)
  tolvi_test_home(${T_NAME})
endfunction()

# tolvi_library(<name> <sources...>): a folder's library with the project's warnings.
function(tolvi_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tolvi_warnings(${name})
  tolvi_precompiled_headers(${name})
endfunction()

# tolvi_qml_module(<target> URI <uri> SOURCES <files...> QML_FILES <files...> [RESOURCES <files...>]
#                  [DEPENDENCIES <other QML modules whose types ours use>]
#                  [SLOTS <slot>=<file.qml>...])
# A static QML module: C++ types (QML_ELEMENT) and QML files under the import
# name <uri>, written to ${CMAKE_BINARY_DIR}/qml/<uri as path> where qmllint,
# Quick tests and the program find it. SLOTS names the places of the window
# that the module's files fill (shell/screen_slots.h lists them).
#
# Every module is recorded: the program, the window bench and the Quick test
# runners import and link all of them through tolvi_qml_imports (modules
# under src/) or tolvi_qml_test_imports (those of the tests too), which
# tolvi_write_qml_imports() fills once every folder is read.
function(tolvi_qml_module target)
  cmake_parse_arguments(M "" "URI" "SOURCES;QML_FILES;RESOURCES;DEPENDENCIES;SLOTS" ${ARGN})
  string(REPLACE "." "/" uri_path ${M_URI})
  set(extra)
  if(M_RESOURCES)
    list(APPEND extra RESOURCES ${M_RESOURCES})
  endif()
  qt_add_library(${target} STATIC)
  qt_add_qml_module(${target} URI ${M_URI} VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
    DEPENDENCIES QtQuick ${M_DEPENDENCIES}
    SOURCES ${M_SOURCES}
    QML_FILES ${M_QML_FILES}
    ${extra})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tolvi_warnings(${target})

  set(slots "")
  foreach(slot IN LISTS M_SLOTS)
    if(NOT slot MATCHES "^([a-z]+\\.[A-Za-z]+)=(.+\\.qml)$")
      message(FATAL_ERROR "${target}: a slot is written <slot>=<file.qml>, not '${slot}'")
    endif()
    set(file ${CMAKE_MATCH_2})
    if(NOT file IN_LIST M_QML_FILES)
      message(FATAL_ERROR "${target}: the slot ${CMAKE_MATCH_1} names ${file}, which is not among its QML files")
    endif()
    list(APPEND slots "${CMAKE_MATCH_1}=qrc:/qt/qml/${uri_path}/${file}")
  endforeach()
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/src/" at)
  if(at EQUAL 0)
    set_property(GLOBAL APPEND PROPERTY TOLVI_QML_MODULES ${target})
  else()
    set_property(GLOBAL APPEND PROPERTY TOLVI_QML_TEST_MODULES ${target})
  endif()
  set_property(TARGET ${target} PROPERTY TOLVI_SLOTS "${slots}")

  # Each header compiles on its own (moc compiles a module's headers in one
  # unit, which hides a missing include until another module copies one).
  set(checks "")
  foreach(file IN LISTS M_SOURCES)
    if(file MATCHES "\\.h$")
      get_filename_component(name ${file} NAME_WE)
      set(check ${CMAKE_CURRENT_BINARY_DIR}/header_check/${name}.cpp)
      file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${file}\"\n")
      list(APPEND checks ${check})
    endif()
  endforeach()
  if(checks)
    add_library(${target}_header_check OBJECT ${checks})
    target_link_libraries(${target}_header_check PRIVATE ${target})
    set_target_properties(${target}_header_check PROPERTIES AUTOMOC OFF)
    tolvi_warnings(${target}_header_check)
  endif()
endfunction()

# tolvi_write_qml_imports(): once every folder is read, writes the imports of
# the recorded modules and the table of the slots they fill into the object
# libraries tolvi_qml_imports (the program's modules) and
# tolvi_qml_test_imports (those and the tests' own), which the root
# CMakeLists made empty before the folders.
function(tolvi_write_qml_imports)
  get_property(modules GLOBAL PROPERTY TOLVI_QML_MODULES)
  get_property(test_modules GLOBAL PROPERTY TOLVI_QML_TEST_MODULES)
  _tolvi_qml_imports_source(tolvi_qml_imports "${modules}")
  _tolvi_qml_imports_source(tolvi_qml_test_imports "${modules};${test_modules}")
endfunction()

# _tolvi_plugin_imports(<imports-var> <libraries-var> <modules...>): the
# Q_IMPORT_QML_PLUGIN lines of the modules, and the libraries to link for them.
function(_tolvi_plugin_imports imports_var libraries_var)
  set(imports "")
  set(libraries "")
  foreach(module IN LISTS ARGN)
    get_target_property(uri ${module} QT_QML_MODULE_URI)
    string(REPLACE "." "_" plugin_class ${uri})
    string(APPEND imports "Q_IMPORT_QML_PLUGIN(${plugin_class}Plugin)\n")
    list(APPEND libraries ${module} ${module}plugin)
  endforeach()
  set(${imports_var} "${imports}" PARENT_SCOPE)
  set(${libraries_var} "${libraries}" PARENT_SCOPE)
endfunction()

function(_tolvi_qml_imports_source library modules)
  _tolvi_plugin_imports(imports plugins ${modules})
  set(fills "")
  foreach(module IN LISTS modules)
    get_target_property(slots ${module} TOLVI_SLOTS)
    foreach(slot IN LISTS slots)
      string(REPLACE "=" "\"), QStringLiteral(\"" pair "${slot}")
      string(APPEND fills "        ScreenSlots::fill(QStringLiteral(\"${pair}\"));\n")
    endforeach()
  endforeach()
  set(source ${CMAKE_BINARY_DIR}/${library}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT [=[
// Generated by tolvi_write_qml_imports: every QML module of the build, and
// the slots of the window that they fill.
#include "shell/screen_slots.h"

#include <QtQml/qqmlextensionplugin.h>

@imports@
namespace {
struct FillSlots {
    FillSlots() {
@fills@    }
} fillSlots;
} // namespace
]=] @ONLY)
  target_sources(${library} PRIVATE ${source})
  target_link_libraries(${library} PUBLIC tolvi_shell ${plugins})
endfunction()

# tolvi_add_quick_test(NAME <name> LABEL <label> QML_DIR <dir> [MODULES <qml module targets...>] [LIBS <targets...>])
# A Qt Quick Test runner over the tst_*.qml files of QML_DIR, registered with
# CTest under LABEL and run offscreen with the build's QML folder on the
# import path. Without MODULES it imports every QML module of the build, the
# tests' own included, with the slots they fill; MODULES narrows that to the
# given static modules (the lower layers' tests).
function(tolvi_add_quick_test)
  cmake_parse_arguments(T "" "NAME;LABEL;QML_DIR" "MODULES;LIBS;ENV" ${ARGN})
  _tolvi_plugin_imports(imports plugins ${T_MODULES})
  if(NOT T_MODULES)
    set(plugins tolvi_qml_test_imports)
  endif()
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT [=[
// Generated by tolvi_add_quick_test.
#include "support/quick_test_setup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

@imports@
QUICK_TEST_MAIN_WITH_SETUP(@T_NAME@, QuickTestSetup)
]=] @ONLY)
  add_executable(${T_NAME} ${main})
  target_link_libraries(${T_NAME} PRIVATE Qt6::QuickTest tolvi_test_support ${plugins} ${T_LIBS})
  tolvi_warnings(${T_NAME})
  target_compile_definitions(${T_NAME} PRIVATE QUICK_TEST_SOURCE_DIR="${T_QML_DIR}")
  # A bus of its own, started inside its home: the screens a runner shows may
  # ask services the bus starts on demand (the keyring), which would work in
  # the real home if started from the run's shared bus.
  add_test(NAME ${T_NAME} COMMAND dbus-run-session -- $<TARGET_FILE:${T_NAME}> -import ${CMAKE_BINARY_DIR}/qml
           -input ${T_QML_DIR})
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOLVI_TEST_OUTPUT=${CMAKE_CURRENT_BINARY_DIR};${T_ENV}"
    TIMEOUT 300)
  tolvi_test_home(${T_NAME})
endfunction()

# tolvi_add_qmllint_test(NAME <name> LABELS <labels...> ROOTS <folders...>)
# Lints every .qml file under ROOTS (found when the test runs, so new modules
# are covered without listing them) against the build's QML modules; any
# warning fails the test.
function(tolvi_add_qmllint_test)
  cmake_parse_arguments(L "" "NAME" "LABELS;ROOTS" ${ARGN})
  find_program(QMLLINT_EXECUTABLE qmllint HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
  string(REPLACE ";" "|" roots "${L_ROOTS}")
  add_test(NAME ${L_NAME} COMMAND ${CMAKE_COMMAND}
    -DQMLLINT=${QMLLINT_EXECUTABLE} -DIMPORT_DIR=${CMAKE_BINARY_DIR}/qml -DROOTS=${roots}
    -P ${PROJECT_SOURCE_DIR}/cmake/QmlLint.cmake)
  set_tests_properties(${L_NAME} PROPERTIES LABELS "${L_LABELS}" TIMEOUT 300)
  tolvi_test_home(${L_NAME})
endfunction()
