# Checks at configure time that dependencies flow one way:
#   app/installer → app/flow → services (app/network, app/package, app/privileged, app/system)
#   → app/shared → engine → platform
# - by the includes of the sources, against each folder's DEPS file (CheckDependencies.cmake),
#   and
# - by the link closure of the targets (lumora_check_links): only app/ui, app/window and the tools that show
#   its views link Qt, engine with platform links without libcurl or JSON (the helper's
#   dependency set), and no engine or platform target, tests included, links anything from app/.
# A violation stops the configuration with the offending file or target named.

include(${CMAKE_CURRENT_LIST_DIR}/CheckDependencies.cmake)

# The link closure of a target: every library it links, directly or through others.
function(_lumora_link_closure target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(TARGET ${current})
      get_target_property(aliased ${current} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
      endif()
      get_target_property(type ${current} TYPE)
      set(links "")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${current} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND links ${interface})
      endif()
      foreach(link IN LISTS links)
        # Generator expressions such as $<LINK_ONLY:x> name a library too.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT link MATCHES "^\\$<")
          list(APPEND pending ${link})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_lumora_targets_in directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    _lumora_targets_in(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(lumora_check_links)
  # The helper's dependency set: engine and the platform it needs.
  _lumora_link_closure(engine closure)
  foreach(library IN LISTS closure)
    if(library MATCHES "CURL|curl|nlohmann|Qt6?::")
      message(FATAL_ERROR "Layering: engine links ${library}; engine and platform must link "
                          "without libcurl, JSON or Qt")
    endif()
  endforeach()

  _lumora_targets_in(${PROJECT_SOURCE_DIR} targets)

  # Engine and platform targets, their tests included, link nothing from app/.
  foreach(target IN LISTS targets)
    get_target_property(source_dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
    if(NOT folder MATCHES "^(engine|platform)(/|$)")
      continue()
    endif()
    _lumora_link_closure(${target} closure)
    foreach(library IN LISTS closure)
      if(library MATCHES "^app_")
        message(FATAL_ERROR "Layering: ${target} (in ${folder}) links ${library}; engine and "
                            "platform link nothing from app/")
      endif()
    endforeach()
  endforeach()

  # Qt belongs to the windowed application only.
  foreach(target IN LISTS targets)
    get_target_property(source_dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
    # The windowed installer (its views and the program), and the tools that show or time its
    # views.
    if(folder MATCHES "^(app/ui|app/window|tools/view_gallery|tools/benchmarks/responsiveness)(/|$)")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    _lumora_link_closure(${target} closure)
    foreach(library IN LISTS closure)
      if(library MATCHES "^Qt6?::")
        message(FATAL_ERROR "Layering: ${target} (in ${folder}) links ${library}; only app/ui and app/window "
                            "may link Qt")
      endif()
    endforeach()
  endforeach()
endfunction()
