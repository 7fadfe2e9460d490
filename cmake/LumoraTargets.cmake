# lumora_library(NAME SOURCES ... DEPS ...): one static library per folder, its folder's parent
# on the include path so that includes read "platform/queue/serial_queue.h".
function(lumora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# lumora_test_doubles(NAME SOURCES ... DEPS ...): the test doubles of a folder's interfaces,
# built beside them for the tests only.
function(lumora_test_doubles name)
  if(NOT LUMORA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} lumora_testing)
endfunction()

# lumora_test(NAME SOURCES ... DEPS ... [RESOURCE_LOCK lock]): a GoogleTest executable
# registered with CTest. Tests that share something of the whole machine name it as a lock, so
# that CTest never runs two of them at once.
function(lumora_test name)
  if(NOT LUMORA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lumora_testing GTest::gtest GTest::gmock lumora_test_main)
  set(properties TIMEOUT 300)
  if(ARG_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
