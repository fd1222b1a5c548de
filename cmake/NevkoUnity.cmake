# Unity build of the test executables and the benchmark: the files of a group are compiled
# as one translation unit, so GoogleTest, Qt and the standard headers are parsed once per
# group instead of once per file (most of a cold build's processor time went to the tests).
# The groups are listed in NevkoUnityGroups.cmake, written by scripts/unity-groups.py: runs
# of neighbouring files that define no clashing file-scope names, so the objects and the
# order in which the tests register stay the same. A file in no group compiles on its own.
# -DNEVKO_UNITY_BUILD=OFF compiles every file on its own (quicker rebuilds of one file).
option(NEVKO_UNITY_BUILD "Compile the tests and the benchmark in unity groups" ON)
include(${CMAKE_CURRENT_LIST_DIR}/NevkoUnityGroups.cmake)

function(nevko_unity_build target)
  if(NOT NEVKO_UNITY_BUILD OR NOT DEFINED NEVKO_UNITY_GROUPS_${target})
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns about a class deriving from a type of an anonymous namespace in every file
  # but the first of a group (it takes them for headers); each file is still its own scope
  # for the tests, so the warning says nothing here.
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
