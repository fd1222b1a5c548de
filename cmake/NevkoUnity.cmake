# Unity build of the test executables, the benchmark and the Qt-heavy libraries (model,
# GUI, application): the files of a group compile as one translation unit, so GoogleTest,
# Qt and the standard headers are parsed once per group instead of once per file (the
# tests took two thirds of a cold build's processor time). NevkoUnityGroups.cmake lists
# the groups, written by scripts/unity-groups.py so that no two files of a group clash
# (names defined at file scope, macros, using-directives). A file in no group compiles on
# its own. The other libraries compile file by file (the engine's kernels are cheap to
# compile one by one). -DNEVKO_UNITY_BUILD=OFF compiles every file on its own (quicker
# rebuilds of one test file).
option(NEVKO_UNITY_BUILD
  "Compile the tests, the benchmark and the model, GUI and application libraries in unity groups"
  ON)
# nevko_unity_group(<target> <file>...): one group of the target's files (paths from the
# source root), kept in NEVKO_UNITY_GROUPS_<target> as one comma-separated string a group.
macro(nevko_unity_group target)
  string(REPLACE ";" "," _nevko_unity_group "${ARGN}")
  list(APPEND NEVKO_UNITY_GROUPS_${target} "${_nevko_unity_group}")
endmacro()
include(${CMAKE_CURRENT_LIST_DIR}/NevkoUnityGroups.cmake)

function(nevko_unity_build target)
  if(NOT NEVKO_UNITY_BUILD OR NOT DEFINED NEVKO_UNITY_GROUPS_${target})
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns when a class derives from a type of an anonymous namespace in an included
  # file (in a header that breaks the one-definition rule); every file of a group but the
  # first is included into the group's translation unit, and none of them is a header.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  set(_index 1000)
  foreach(_group IN LISTS NEVKO_UNITY_GROUPS_${target})
    string(REPLACE "," ";" _files "${_group}")
    list(TRANSFORM _files PREPEND "${CMAKE_SOURCE_DIR}/")
    math(EXPR _index "${_index} + 1")
    set_source_files_properties(${_files} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${target}_${_index}")
  endforeach()
endfunction()
