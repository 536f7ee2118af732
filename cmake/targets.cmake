# The kinds of target that the project is made of. Sources are found by glob, so adding a file needs no edit here.

include(GNUInstallDirs)

# Lists the sources under a folder, without a program's main.cpp.
function(wendle_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # A "loadable" folder is a module of its own, which the game opens when it is first needed.
  list(FILTER sources EXCLUDE REGEX "/loadable/")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder as one library. HOT marks code that tests run so much of that even the checked build optimises it.
# The checked build makes each library a shared one, so that its two dozen test programs load one copy of the game
# instead of each carrying its own; STATIC keeps a library in the programs that link it, as the tests' support code
# must be, beside the one copy of the test framework in each test program.
function(wendle_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "HOT;STATIC" "" "USES;WRAPS")
  wendle_sources(sources ${folder})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    return()
  endif()
  if(WENDLE_CHECKED AND NOT arg_STATIC)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
  if(arg_HOT AND WENDLE_CHECKED)
    target_compile_options(${name} PRIVATE -Og)
  endif()
endfunction()

# A module that the game opens itself, in lib/wendle beside bin: the only part that links its LIBRARIES. The game
# exports nothing, so a module's SOURCES also name the few plain functions of ours that it calls.
function(wendle_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_library(${name} MODULE ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  # The checked build's libraries are shared and export what they hold, so a function of ours that a module leaves
  # undefined would be found there and missed only by the game as players get it: the link fails on it instead.
  target_link_options(${name} PRIVATE -Wl,-z,defs)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/wendle
                                           CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  install(TARGETS ${name} LIBRARY DESTINATION lib/wendle)
endfunction()

# A program that is installed with the game: a folder's main.cpp and the libraries that follow.
function(wendle_program name folder)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    install(TARGETS ${name})
  endif()
endfunction()

# Programs look for their files in ../share/wendle, in the build tree as after an install.
function(wendle_share folder name)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/wendle)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/share/wendle/${name} SYMBOLIC)
  install(DIRECTORY ${folder}/ DESTINATION share/wendle/${name})
endfunction()

# Gives every program that the build makes, in FOLDER and below, a test that starts it, so that one that the loader
# cannot start (a linker's faulty layout, a library gone) fails where it happens: a test program lists its tests, and
# the game and its helpers answer --help.
function(wendle_start_checks folder)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    wendle_start_checks(${subfolder})
  endforeach()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(type STREQUAL "EXECUTABLE" AND NOT excluded)
      if(target MATCHES "_tests$")
        add_test(NAME starts.${target} COMMAND ${target} --gtest_list_tests)
      else()
        add_test(NAME starts.${target} COMMAND ${target} --help)
      endif()
    endif()
  endforeach()
endfunction()
