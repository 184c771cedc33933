# One target a folder.

# Everything that it takes to start the camera, without the tests.
add_custom_target(programs)

# ombrix_library(NAME [USES layer...] [SYSTEM library...] [EXCLUDE regex])
#
# Makes a static library of all sources in and below the current folder, except those that match EXCLUDE.
# Headers are included by their path under src/, yet a target sees only its own folder and those that it USES:
# each has an include directory that holds nothing but a link to its folder. An include against the layering
# therefore does not compile.
function(ombrix_library name)
  cmake_parse_arguments(arg "" "EXCLUDE" "USES;SYSTEM" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources} ${CMAKE_CURRENT_LIST_FILE})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})

  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_SYSTEM})
endfunction()

# ombrix_tests(NAME [USES library...] [EXCLUDE regex])
#
# Makes a test program of all sources in and below the current folder. Under ctest each test runs as a process of
# its own, on a new phone, and has the program's name as its label, for `ctest -L`. A program that uses the platform
# also puts its phone back as new before each test, so that it passes when it is run whole. The tests are listed when
# the program is built: listed at the start of ctest, two runs of ctest at once would write the same list.
function(ombrix_tests name)
  cmake_parse_arguments(arg "" "EXCLUDE" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_main ${arg_USES})
  if(arg_USES)
    target_link_libraries(${name} PRIVATE test_new_phone)
  endif()
  add_dependencies(${name} resources)
  gtest_discover_tests(${name} DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 240
                       LABELS ${name})
endfunction()
