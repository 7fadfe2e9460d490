# The allow-list's own test: the tree passes, and a scratch tree with the project's DEPS files
# refuses one planted violation of each kind while it lets through what the rules allow.
#   cmake -DSOURCE=<project> -DSCRATCH=<empty folder> -P cmake/CheckDependenciesTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckDependencies.cmake)

set(failures "")

cmake_path(GET SCRATCH PARENT_PATH build)
lumora_dependency_violations("${SOURCE}" violations "${build}")
if(violations)
  list(JOIN violations "\n  " text)
  list(APPEND failures "the tree itself:\n  ${text}")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
file(GLOB_RECURSE deps_files RELATIVE "${SOURCE}" "${SOURCE}/*/DEPS")
foreach(deps IN LISTS deps_files)
  if(NOT deps MATCHES "^build")
    configure_file("${SOURCE}/${deps}" "${SCRATCH}/${deps}" COPYONLY)
  endif()
endforeach()
# The headers that the planted includes name, so that relative ones resolve as in the tree.
foreach(header app/flow/web_installer_manager.h app/network/analytics.h
               app/network/browser_downloader.h app/network/package_downloader.h
               app/shared/analytics_sender.h helper/xpc_server.h engine/browser_install_errors.h
               testing/scratch_dir.h app/ui/installer_window.h)
  file(WRITE "${SCRATCH}/${header}" "#pragma once\n")
endforeach()
# A top folder that no other DEPS file names, and one without a DEPS file or sources.
file(WRITE "${SCRATCH}/newlib/DEPS" "engine/\n")
file(MAKE_DIRECTORY "${SCRATCH}/third_party")

# file | what it holds | allowed, refused (an include its DEPS file does not allow), no DEPS (a
# source outside every folder with a DEPS file) or macro:N (an include through a macro on line N)
set(cases
  "app/system/planted.cc|#include \"app/network/analytics.h\"|refused"
  "app/network/planted.cc|#include <app/flow/web_installer_manager.h>|refused"
  "app/package/planted.cc|#include \"../flow/web_installer_manager.h\"|refused"
  "app/flow/planted.cc|#include \"app/network/browser_downloader.h\"|refused"
  "helper/planted.cc|#include \"app/network/analytics.h\"|refused"
  "app/privileged/planted.cc|#include \"helper/xpc_server.h\"|refused"
  "platform/log/planted.cc|#include \"engine/browser_install_errors.h\"|refused"
  "engine/planted.cc|#include \"testing/scratch_dir.h\"|refused"
  "app/ui/planted.cc|#include \"app/network/analytics.h\"|refused"
  "app/console/planted.cc|#include \"app/network/analytics.h\"|refused"
  "testing/programs/planted.cc|#include \"app/ui/installer_window.h\"|refused"
  "agent/planted.cc|#include \"app/shared/analytics_sender.h\"|refused"
  "agent/planted.cc|#include \"engine/leftover_copies.h\"|allowed"
  "app/flow/planted.cc|#include \"../../../outside.h\"|refused"
  "app/system/planted.cc|#include \"app/shared/analytics_sender.h\"|allowed"
  "app/flow/planted.cc|#include \"app/network/package_downloader.h\"|allowed"
  "app/system/planted_test.cc|#include \"testing/scratch_dir.h\"|allowed"
  "app/ui/planted_test.cc|#include \"app/network/analytics.h\"|allowed"
  "app/network/planted.cc|#include \"browser_downloader.h\"|allowed"
  "engine/planted.cc|#include <fmt/format.h>|allowed"
  "app/system/planted.hpp|#include \"app/network/analytics.h\"|refused"
  "app/ui/planted.cpp|#include <app/network/analytics.h>|refused"
  "engine/planted.ipp|#include \"testing/scratch_dir.h\"|refused"
  "app/flow/planted.inl|#include \"../network/browser_downloader.h\"|refused"
  "helper/Planted.HXX|#include \"app/network/analytics.h\"|refused"
  "app/system/planted.cc|#include \"app/network/analytics.hpp\"|refused"
  "app/system/planted_test.cpp|#include \"testing/scratch_dir.h\"|allowed"
  "app/system/planted_doubles.hpp|#include \"testing/scratch_dir.h\"|allowed"
  "app/system/planted.h.in|#include \"app/network/analytics.h\"|allowed"
  "app/system/planted.cc|#include <vector>\n#include PLANTED_HEADER|macro:2"
  "engine/planted.h|#pragma once\n\n#  include SOME(x)|macro:3"
  "app/system/planted.cc|// #include PLANTED\n#include PLANTED|macro:2"
  "platform/log/planted.cc|#include_next <engine/browser_install_errors.h>|refused"
  "newlib/planted.cc|#include \"app/network/analytics.h\"|refused"
  "newlib/planted.cc|#include \"engine/browser_install_errors.h\"|allowed"
  "engine/planted.cc|#include \"newlib/thing.h\"|refused"
  "engine/planted.cc|#include <third_party/thing.h>|refused"
  "newtop/planted.cc|#include <vector>|no DEPS"
  "third_party/planted.hpp|#pragma once|no DEPS"
  "planted.cc|#include <vector>|no DEPS"
  "tools/planted.cc|#include <vector>|no DEPS"
  "build/planted.cc|#include \"app/network/analytics.h\"|allowed")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  file(WRITE "${SCRATCH}/${file}" "${include}\n")
  lumora_dependency_violations("${SCRATCH}" violations)
  file(REMOVE "${SCRATCH}/${file}")
  if(expected STREQUAL "allowed")
    if(violations)
      list(APPEND failures "refused: ${file}: ${include}: ${violations}")
    endif()
  else()
    if(expected STREQUAL "refused")
      set(message "^${file} includes ")
    elseif(expected STREQUAL "no DEPS")
      set(message "^${file}: ")
    else()
      string(REPLACE "macro:" "" line "${expected}")
      set(message "^${file}:${line}: ")
    endif()
    list(LENGTH violations count)
    if(NOT count EQUAL 1 OR NOT violations MATCHES "${message}")
      list(APPEND failures "not refused as ${expected}: ${file}: ${include}: ${violations}")
    endif()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message("every planted violation refused, the allowed includes and the tree pass")
