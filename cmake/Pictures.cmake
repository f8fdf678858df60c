# Pictures drawn by a script (a library's assets/make_*.py) are kept as the files it writes and
# turned at build time into a lookup of their bytes by file stem, so no copy of them stands in
# the source tree.
#   zv_pictures(zv_framework FUNCTION framework::Picture HEADER src/module/pictures.h
#               FILES assets/loading.gif)
#     writes zv_framework_pictures.cpp in the build folder with
#     const std::vector<std::uint8_t>* framework::Picture(const std::string& stem), which
#     gives nullptr for a stem it does not hold; HEADER (relative to the calling folder)
#     declares it.
function(zv_pictures target)
  cmake_parse_arguments(ARG "" "FUNCTION;HEADER" "FILES" ${ARGN})
  set(files "")
  foreach(file ${ARG_FILES})
    get_filename_component(path ${file} ABSOLUTE)
    list(APPEND files ${path})
  endforeach()
  get_filename_component(header ${ARG_HEADER} ABSOLUTE)
  string(REPLACE "::" ";" name_parts ${ARG_FUNCTION})
  list(POP_BACK name_parts function)
  list(JOIN name_parts "::" namespace)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_pictures.cpp)
  list(JOIN files "|" file_list)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${file_list}" -DNAMESPACE=${namespace}
            -DFUNCTION=${function} -DHEADER=${header} -DOUTPUT=${source}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_pictures.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed_pictures.cmake
    COMMENT "Embedding the pictures of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
