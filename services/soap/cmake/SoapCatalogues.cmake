# zv_soap_catalogues(TARGET FUNCTION NAME FILES a.catalogue ...) adds to TARGET a generated
# source that embeds the catalogue files and defines, in namespace soap::catalogues,
#     std::span<const soap::CatalogueText> NAME();
# (the files in the order given, each under its file name without ".catalogue"), so that the
# program needs no files at run time. The header declaring NAME is the caller's.
function(zv_soap_catalogues target)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_catalogues.cmake)
  cmake_parse_arguments(ARG "" "FUNCTION" "FILES" ${ARGN})
  if(NOT ARG_FUNCTION OR NOT ARG_FILES)
    message(FATAL_ERROR "zv_soap_catalogues(${target}) needs FUNCTION and FILES")
  endif()
  set(files)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(path ${file} ABSOLUTE)
    list(APPEND files ${path})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}_catalogues.cpp)
  string(REPLACE ";" "|" file_argument "${files}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${file_argument}" -DFUNCTION=${ARG_FUNCTION}
            -DOUTPUT=${output} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Embedding the SOAP catalogues of ${ARG_FUNCTION}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_link_libraries(${target} PUBLIC zv_soap)
endfunction()
