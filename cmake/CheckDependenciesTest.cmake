# The allow-list's own test: the tree passes, and a scratch tree with the project's DEPS files
# refuses one planted include of each kind while it lets through what the rules allow.
#   cmake -DSOURCE=<project> -DSCRATCH=<empty folder> -P cmake/CheckDependenciesTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckDependencies.cmake)

set(failures "")

lumora_dependency_violations("${SOURCE}" violations)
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
               app/shared/analytics_sender.h helper/xpc_server.h engine/browser_errors.h
               testing/scratch_dir.h app/ui/installer_window.h)
  file(WRITE "${SCRATCH}/${header}" "#pragma once\n")
endforeach()

# file | what it includes | refused or allowed
set(cases
  "app/system/planted.cc|#include \"app/network/analytics.h\"|refused"
  "app/network/planted.cc|#include <app/flow/web_installer_manager.h>|refused"
  "app/package/planted.cc|#include \"../flow/web_installer_manager.h\"|refused"
  "app/flow/planted.cc|#include \"app/network/browser_downloader.h\"|refused"
  "helper/planted.cc|#include \"app/network/analytics.h\"|refused"
  "app/privileged/planted.cc|#include \"helper/xpc_server.h\"|refused"
  "platform/log/planted.cc|#include \"engine/browser_errors.h\"|refused"
  "engine/planted.cc|#include \"testing/scratch_dir.h\"|refused"
  "app/ui/planted.cc|#include \"app/network/analytics.h\"|refused"
  "tools/console_installer/planted.cc|#include \"app/network/analytics.h\"|refused"
  "testing/programs/planted.cc|#include \"app/ui/installer_window.h\"|refused"
  "agent/planted.cc|#include \"app/shared/analytics_sender.h\"|refused"
  "agent/planted.cc|#include \"engine/leftover_copies.h\"|allowed"
  "app/flow/planted.cc|#include \"../../../outside.h\"|refused"
  "app/system/planted.cc|#include \"app/shared/analytics_sender.h\"|allowed"
  "app/flow/planted.cc|#include \"app/network/package_downloader.h\"|allowed"
  "app/system/planted_test.cc|#include \"testing/scratch_dir.h\"|allowed"
  "app/ui/planted_test.cc|#include \"app/network/analytics.h\"|allowed"
  "app/network/planted.cc|#include \"browser_downloader.h\"|allowed"
  "engine/planted.cc|#include <fmt/format.h>|allowed")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  file(WRITE "${SCRATCH}/${file}" "${include}\n")
  lumora_dependency_violations("${SCRATCH}" violations)
  file(REMOVE "${SCRATCH}/${file}")
  if(expected STREQUAL "refused" AND NOT violations MATCHES "^${file} includes")
    list(APPEND failures "not refused: ${file}: ${include}")
  elseif(expected STREQUAL "allowed" AND violations)
    list(APPEND failures "refused: ${file}: ${include}: ${violations}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message("every planted violation refused, the allowed includes and the tree pass")
