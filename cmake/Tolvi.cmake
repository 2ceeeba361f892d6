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

# tolvi_add_test(NAME <name> LABEL <label> SOURCES <files...> LIBS <targets...>)
# Builds one QtTest executable and registers it with CTest under its folder's label.
function(tolvi_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  tolvi_warnings(${T_NAME})
  tolvi_precompiled_headers(${T_NAME})
  target_compile_definitions(${T_NAME} PRIVATE
    TOLVI_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TOLVI_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;${T_ENV}"
    TIMEOUT 300)
endfunction()

# tolvi_library(<name> <sources...>): a folder's library with the project's warnings.
function(tolvi_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tolvi_warnings(${name})
  tolvi_precompiled_headers(${name})
endfunction()
