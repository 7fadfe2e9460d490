# The allow-list of includes. Each folder with a DEPS file names what its code may include
# besides its own folder; a file belongs to the deepest folder above it that has one. A DEPS
# file holds one entry a line: a folder ("engine/") allows everything under it, a file
# ("app/network/package_downloader.h") just that file; entries after "[tests]" are allowed to
# tests, test doubles and fuzzers only. Lines starting with # are comments.
#
# Sources are the files of C and C++ (and Objective-C) code, headers and the fragments headers
# pull in: .c .cc .cpp .cxx .c++ .ixx .cppm .m .mm, .h .hh .hpp .hxx .h++, .inc .inl .ipp .tpp
# .tcc, in any case. Templates that CMake fills in (.h.in) are not sources; what they become in
# the build tree is generated. A test is a *_test, *_test_main or *_fuzz source, a test double a
# *_doubles one, and everything under a fuzz/ folder counts as a test too.
#
# The tree is every folder at its top but hidden ones and build trees (build*, which git ignores
# too, CMakeFiles, a folder holding a CMakeCache.txt, and the build being configured). Every
# source in it must belong to a folder with a DEPS file: a new folder, at the top or below,
# needs one before its code is accepted.
#
# Every include (#include, #include_next) of every source is checked, written any way: "x", <x>,
# or relative ("../flow/x.h" is read as the path it names). An include names the project when its
# path starts with a folder at the top of the tree; one that does not (the standard library,
# other libraries, generated headers) is not checked. An include whose file is not written out as
# "x" or <x> (#include SOME_MACRO, #include SOME(x)) cannot be checked and is refused.
#
# Used at configure time (lumora_check_dependencies) and by the checker's own test
# (cmake -P cmake/CheckDependencies.cmake -DROOT=<tree>, exit status 1 on a violation).

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# Matched against the lower-cased path.
set(_lumora_unit_ext "\\.(c|cc|cpp|cxx|c\\+\\+|ixx|cppm|m|mm)$")
set(_lumora_source_ext
    "\\.(c|cc|cpp|cxx|c\\+\\+|ixx|cppm|m|mm|h|hh|hpp|hxx|h\\+\\+|inc|inl|ipp|tpp|tcc)$")
set(_lumora_test_file "(_test|_test_main|_fuzz)${_lumora_unit_ext}|_doubles${_lumora_source_ext}")

# The folders at the top of the tree under `root`, leaving out hidden folders and build trees;
# `builds` are build folders (absolute) whose top folder is left out as well.
function(_lumora_tree_folders root builds out)
  set(leave_out "")
  foreach(build IN LISTS builds)
    file(REAL_PATH "${build}" build)
    file(REAL_PATH "${root}" real_root)
    cmake_path(IS_PREFIX real_root "${build}" NORMALIZE inside)
    if(inside)
      file(RELATIVE_PATH relative "${real_root}" "${build}")
      string(REGEX MATCH "^[^/]+" first "${relative}")
      list(APPEND leave_out "${first}")
    endif()
  endforeach()
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
  set(folders "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${root}/${entry}" AND NOT entry MATCHES "^(\\.|build)"
       AND NOT entry STREQUAL "CMakeFiles" AND NOT EXISTS "${root}/${entry}/CMakeCache.txt"
       AND NOT entry IN_LIST leave_out)
      list(APPEND folders "${entry}")
    endif()
  endforeach()
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# The folder (with a trailing slash) whose DEPS file governs `path`, or "" when none does.
function(_lumora_owner root path out)
  cmake_path(GET path PARENT_PATH folder)
  set(owner "")
  while(NOT folder STREQUAL "")
    if(EXISTS "${root}/${folder}/DEPS")
      set(owner "${folder}/")
      break()
    endif()
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# Reads a DEPS file into two lists: what all code may include, and what tests may add.
function(_lumora_read_deps file all_out tests_out)
  file(STRINGS "${file}" lines)
  set(all "")
  set(tests "")
  set(section all)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(line STREQUAL "[tests]")
      set(section tests)
      continue()
    endif()
    list(APPEND ${section} "${line}")
  endforeach()
  set(${all_out} "${all}" PARENT_SCOPE)
  set(${tests_out} "${tests}" PARENT_SCOPE)
endfunction()

# The project path that an include's operand ("x" or <x>) names, or "" for one outside the
# project. `folders` are the folders at the top of the tree.
function(_lumora_included_path root source operand folders out)
  set(result "")
  cmake_path(GET source PARENT_PATH folder)
  if(operand MATCHES "^\"([^\"]+)\"")
    set(written "${CMAKE_MATCH_1}")
    # As the compiler looks: beside the including file first, then from the top.
    if(written MATCHES "^\\.\\.?/" OR EXISTS "${root}/${folder}/${written}")
      set(candidate "${folder}/${written}")
    else()
      set(candidate "${written}")
    endif()
  elseif(operand MATCHES "^<([^>]+)>")
    set(candidate "${CMAKE_MATCH_1}")
  else()
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  cmake_path(SET candidate NORMALIZE "${candidate}")
  string(REGEX MATCH "^[^/]+" first "${candidate}")
  if(candidate MATCHES "^\\.\\./")
    set(result "${candidate}")  # out of the tree: always refused
  elseif(first IN_LIST folders AND candidate MATCHES "/")
    set(result "${candidate}")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(_lumora_allowed included entries out)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "/$")
      string(FIND "${included}" "${entry}" at)
      if(at EQUAL 0)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    elseif(included STREQUAL entry)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The line numbers in `file` of `lines`, which are some of its lines in the order they come.
function(_lumora_line_numbers file lines out)
  file(READ "${file}" rest)
  set(rest "\n${rest}")
  set(passed 0)
  set(numbers "")
  foreach(line IN LISTS lines)
    string(FIND "${rest}" "\n${line}" at)
    if(at LESS 0)
      list(APPEND numbers "?")
      continue()
    endif()
    math(EXPR through "${at} + 1")
    string(SUBSTRING "${rest}" 0 ${through} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR passed "${passed} + ${count}")
    list(APPEND numbers "${passed}")
    string(SUBSTRING "${rest}" ${through} -1 rest)
  endforeach()
  set(${out} "${numbers}" PARENT_SCOPE)
endfunction()

# Every violation under `root`, one message each. Extra arguments are build folders to leave
# out of the tree.
function(lumora_dependency_violations root out)
  set(violations "")
  _lumora_tree_folders("${root}" "${ARGN}" folders)
  set(sources "")
  set(governed "")  # the top folders that hold a DEPS file
  foreach(top IN LISTS folders)
    file(GLOB_RECURSE files RELATIVE "${root}" "${root}/${top}/*")
    foreach(file IN LISTS files)
      string(TOLOWER "${file}" lower)
      if(lower MATCHES "${_lumora_source_ext}")
        list(APPEND sources "${file}")
      elseif(file MATCHES "/DEPS$")
        list(APPEND governed "${top}")
      endif()
    endforeach()
  endforeach()
  file(GLOB files RELATIVE "${root}" "${root}/*")
  foreach(file IN LISTS files)
    string(TOLOWER "${file}" lower)
    if(lower MATCHES "${_lumora_source_ext}" AND NOT IS_DIRECTORY "${root}/${file}")
      list(APPEND sources "${file}")
    endif()
  endforeach()
  list(SORT sources)

  foreach(source IN LISTS sources)
    _lumora_owner("${root}" "${source}" owner)
    if(owner STREQUAL "")
      string(REGEX MATCH "^[^/]+/" top "${source}")
      string(REGEX REPLACE "/$" "" top_name "${top}")
      if(top STREQUAL "")
        string(CONCAT message "${source}: outside every folder with a DEPS file (a source belongs "
                              "in a folder whose DEPS file says what it may include)")
        list(APPEND violations "${message}")
      elseif(NOT top_name IN_LIST governed)
        string(CONCAT message "${source}: ${top} has no DEPS file, so nothing says what its code "
                              "may include (a new folder needs one)")
        list(APPEND violations "${message}")
      else()
        list(APPEND violations "${source}: no DEPS file in its folder or above it")
      endif()
      continue()
    endif()
    _lumora_read_deps("${root}/${owner}DEPS" allowed tests_allowed)
    list(APPEND allowed "${owner}")
    string(TOLOWER "${source}" lower)
    if(lower MATCHES "${_lumora_test_file}" OR source MATCHES "/fuzz/")
      list(APPEND allowed ${tests_allowed})
    endif()
    file(STRINGS "${root}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    set(numbers "")
    set(index -1)
    foreach(line IN LISTS lines)
      math(EXPR index "${index} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include(_next)?([^A-Za-z0-9_].*)?$")
        continue()
      endif()
      string(STRIP "${CMAKE_MATCH_2}" operand)
      if(NOT operand MATCHES "^(\"[^\"]+\"|<[^>]+>)")
        if(numbers STREQUAL "")
          _lumora_line_numbers("${root}/${source}" "${lines}" numbers)
        endif()
        list(GET numbers ${index} number)
        string(STRIP "${line}" written)
        string(CONCAT message "${source}:${number}: ${written} names its file through a macro, "
                              "which cannot be checked: write the path itself, as \"path\" or <path>")
        list(APPEND violations "${message}")
        continue()
      endif()
      _lumora_included_path("${root}" "${source}" "${operand}" "${folders}" included)
      if(included STREQUAL "")
        continue()
      endif()
      # Its own folder, or what the DEPS file names. A subfolder with a DEPS file of its own is
      # not part of its parent's folder.
      _lumora_owner("${root}" "${included}" included_owner)
      if(included_owner STREQUAL owner)
        set(ok TRUE)
      else()
        _lumora_allowed("${included}" "${allowed}" ok)
      endif()
      if(NOT ok)
        list(APPEND violations "${source} includes ${included}, which ${owner}DEPS does not allow")
      endif()
    endforeach()
  endforeach()
  set(${out} "${violations}" PARENT_SCOPE)
endfunction()

# Stops the configuration on the first violation of the tree.
function(lumora_check_dependencies)
  lumora_dependency_violations("${PROJECT_SOURCE_DIR}" violations "${CMAKE_BINARY_DIR}")
  if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Dependencies:\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<tree> -P CheckDependencies.cmake")
  endif()
  lumora_dependency_violations("${ROOT}" violations)
  foreach(violation IN LISTS violations)
    message("${violation}")
  endforeach()
  if(violations)
    message(FATAL_ERROR "refused")
  endif()
endif()
