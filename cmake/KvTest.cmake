# kv_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# One test binary per library; GUI tests get an offscreen QApplication, the others a
# QCoreApplication. Every test starts with a fresh message-box recorder installed.
function(kv_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kvtest_main_gui ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE kvtest_main ${ARG_LIBS})
  endif()
  # The test programs' own code is compiled without optimisation and with line tables only (file
  # and line of each frame, no variables): the libraries they test keep the build's flags, and
  # optimising or fully describing the test code cost more build time than it gave.
  if(CMAKE_BUILD_TYPE STREQUAL "Optimised" AND NOT KV_SANITIZE)
    target_compile_options(${name} PRIVATE -O0 -g1)
  endif()
  # In a unity batch every test source after the first is an included file, for which GCC warns
  # about each fixture of an anonymous namespace a test derives from: noise, not a fault.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KV_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR};KV_BUILD_DIR=${CMAKE_BINARY_DIR}"
    TIMEOUT 600)
  if(ARG_GUI)
    # `make screens` runs the window tests, which render every window into build/screens.
    set_tests_properties(${name} PROPERTIES LABELS gui)
  endif()
endfunction()
