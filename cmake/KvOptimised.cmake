# Hot code (text conversion, core types, the file and print engines) stays optimised when the build
# is not: in a debug or sanitizer build its sources are compiled at -O2. An optimised build sets no
# option of its own on them, which would keep them out of their unity batches.
function(kv_optimised_sources)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  if(KV_SANITIZE OR NOT " ${CMAKE_CXX_FLAGS_${config}} " MATCHES " -O2 ")
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-O2")
  endif()
endfunction()
