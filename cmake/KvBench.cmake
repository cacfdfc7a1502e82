# kv_add_optimised_bench(<name> ROOT <target> SOURCES <files...>)
# A benchmark program linked to the project's own libraries through <target>. Benchmarks live
# outside the default target (`make bench` builds them) and are timed in the default optimised
# build; a Debug build warns that its figures are not comparable.
function(kv_add_optimised_bench name)
  cmake_parse_arguments(ARG "" "ROOT" "SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_ROOT})
  add_dependencies(${name} databases)
endfunction()
