# Checks at configure time that dependencies flow one way:
#   app/installer → app/flow → services (app/network, app/package, app/privileged, app/system)
#   → engine → platform
# - by the includes of the sources (lumora_check_includes), and
# - by the link closure of the targets (lumora_check_links): only app/ui links Qt, engine with
#   platform links without libcurl or JSON (the helper's dependency set), and no engine or
#   platform target, tests included, links anything from app/.
# A violation stops the configuration with the offending file or target named.

# The folders each layer must not include from.
set(_lumora_forbidden_platform "engine/;app/;helper/;tools/;testing/")
set(_lumora_forbidden_engine "app/;helper/;tools/;testing/")
set(_lumora_forbidden_services "app/flow/;app/installer/;app/ui/;tools/;testing/")
set(_lumora_forbidden_flow "app/installer/;app/ui/;tools/;testing/")

function(_lumora_check_folder folder forbidden)
  file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/${folder}/*.cc ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(source IN LISTS sources)
    # Tests and test doubles may use the shared fixtures of testing/ and the tools they drive.
    set(banned ${forbidden})
    if(source MATCHES "(_test\\.cc|_doubles\\.(h|cc))$")
      list(REMOVE_ITEM banned "testing/" "tools/")
    endif()
    file(STRINGS ${PROJECT_SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      foreach(prefix IN LISTS banned)
        string(FIND "${included}" "${prefix}" at)
        if(at EQUAL 0)
          message(FATAL_ERROR "Layering: ${source} includes ${included}; ${folder} must not "
                              "include from ${prefix}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

function(lumora_check_includes)
  _lumora_check_folder(platform "${_lumora_forbidden_platform}")
  _lumora_check_folder(engine "${_lumora_forbidden_engine}")
  foreach(service network package privileged system)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/app/${service})
      _lumora_check_folder(app/${service} "${_lumora_forbidden_services}")
    endif()
  endforeach()
  _lumora_check_folder(app/flow "${_lumora_forbidden_flow}")
endfunction()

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
    # The windowed application, and the tools that show or time its views.
    if(folder MATCHES "^(app/ui|tools/view_gallery|tools/benchmarks/responsiveness)(/|$)")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    _lumora_link_closure(${target} closure)
    foreach(library IN LISTS closure)
      if(library MATCHES "^Qt6?::")
        message(FATAL_ERROR "Layering: ${target} (in ${folder}) links ${library}; only app/ui "
                            "may link Qt")
      endif()
    endforeach()
  endforeach()
endfunction()
