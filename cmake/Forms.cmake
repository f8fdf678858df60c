# Form files: each window's components as data (<library>/src/<stem>.form, or in a concern's
# folder of src/), turned at build time into typed C++ by zv_form_compiler: <stem>_form.h, the
# struct of member pointers the window derives from, and <stem>_form.cpp, the window's
# BuildComponents. Nothing generated is kept in the source tree.
#   zv_forms(zv_framework framework src/notifications/notify.form)
#     reads framework/src/notifications/notify.form, writes framework/notify_form.h and
#     notify_form.cpp in the build folder, and compiles the source into zv_framework; the
#     window class is in "framework/notify.h" (WINDOW <header> names another header). A form
#     is a path relative to the calling folder or an absolute one (as file(GLOB) gives).
#     STATEMENTS names the family's drawer (zv_statements), which SQL.Text=@Name refers to.
function(zv_forms target library)
  cmake_parse_arguments(ARG "" "WINDOW" "STATEMENTS" ${ARGN})
  set(drawer)
  zv_absolute_paths(drawer_files ${ARG_STATEMENTS})
  if(drawer_files)
    zv_statements_namespace(namespace ${library})
    set(drawer ${namespace} ${library}/statements.h ${drawer_files})
  endif()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/forms)
  foreach(form ${ARG_UNPARSED_ARGUMENTS})
    get_filename_component(stem ${form} NAME_WE)
    get_filename_component(form_path ${form} ABSOLUTE)
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${form_path})
    set(header ${generated}/include/${library}/${stem}_form.h)
    set(source ${generated}/src/${stem}_form.cpp)
    set(window ${library}/${stem}.h)
    if(ARG_WINDOW)
      set(window ${ARG_WINDOW})
    endif()
    add_custom_command(
      OUTPUT ${header} ${source}
      COMMAND zv_form_compiler ${CMAKE_SOURCE_DIR} ${form_path} ${header} ${source} ${window}
              ${drawer}
      DEPENDS zv_form_compiler ${form_path} ${drawer_files}
      COMMENT "Compiling the form ${shown}"
      VERBATIM)
    target_sources(${target} PRIVATE ${header} ${source})
  endforeach()
  target_include_directories(${target} PUBLIC ${generated}/include)
endfunction()

# A family's drawer of named statements (<library>/statements/*.sql, the format is in
# platform/ui/form_compiler/statement_drawer.h), turned by zv_statement_compiler into
# <library>/statements.h in the build folder: a constexpr text per statement and the registry
# of them all, in <library's namespace>::statements. The drawer joins the list that the
# statements test prepares (ZV_STATEMENT_DRAWERS: namespace, header, include folder, target).
#   zv_statements(zv_orderstatus orderstatus statements/consulta.sql statements/detalhes.sql)
function(zv_statements_namespace out library)
  string(REPLACE "/" "::" namespace ${library})
  set(${out} ${namespace}::statements PARENT_SCOPE)
endfunction()

# Files relative to the calling folder, as the commands run elsewhere take them.
function(zv_absolute_paths out)
  set(paths)
  foreach(file ${ARGN})
    get_filename_component(path ${file} ABSOLUTE)
    list(APPEND paths ${path})
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

function(zv_statements target library)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/forms)
  set(header ${generated}/include/${library}/statements.h)
  zv_statements_namespace(namespace ${library})
  zv_absolute_paths(files ${ARGN})
  add_custom_command(
    OUTPUT ${header}
    COMMAND zv_statement_compiler ${CMAKE_SOURCE_DIR} ${namespace} ${header} ${files}
    DEPENDS zv_statement_compiler ${files}
    COMMENT "Compiling the statements of ${library}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PUBLIC ${generated}/include)
  # A target of its own (a room's drawer beside its family's), for the statements test to wait on.
  string(MAKE_C_IDENTIFIER ${library} drawer)
  add_custom_target(zv_statements_${drawer} DEPENDS ${header})
  set_property(GLOBAL APPEND PROPERTY ZV_STATEMENT_DRAWERS
    "${namespace}|${library}/statements.h|${generated}/include|zv_statements_${drawer}")
endfunction()

# A library of the system's own code: its sources and form files in src/, its public headers
# under include/<library>/, hidden visibility (each module has its own copy).
#   zv_system_library(zv_orderstatus orderstatus LINKS zv_framework)
function(zv_system_library target library)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_library(${target} STATIC)
  zv_library_room(${target} ${library})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  zv_defaults(${target})
  zv_hidden_visibility(${target})
endfunction()

# The calling folder's sources and forms (src/, and a folder per concern in it: src/lookups/),
# its drawer (statements/) and its public headers (include/<library>/, where a concern's
# folder does not show) as a target's. Called from the library's own folder, since a form's
# generated files belong to the folder that defines the target.
function(zv_library_room target library)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/src/*.cpp ${folder}/src/*/*.cpp)
  file(GLOB forms CONFIGURE_DEPENDS ${folder}/src/*.form ${folder}/src/*/*.form)
  file(GLOB drawer CONFIGURE_DEPENDS ${folder}/statements/*.sql)
  target_sources(${target} PRIVATE ${sources})
  if(drawer)
    zv_statements(${target} ${library} ${drawer})
    zv_forms(${target} ${library} ${forms} STATEMENTS ${drawer})
  else()
    zv_forms(${target} ${library} ${forms})
  endif()
  target_include_directories(${target} PUBLIC ${folder}/include)
endfunction()
