# ember_program(<name> FOLDERS <folder>... LINKS <target>...): a program that finds the baked assets beside it.
function(ember_program name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  ember_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  add_dependencies(${name} art data sound)
endfunction()

set_source_files_properties(src/platform/desktop/launch/Device.cpp
                            PROPERTIES COMPILE_DEFINITIONS EMBER_VERSION="${PROJECT_VERSION}")
# These touch every pixel or every cell of a frame, and would crawl in a debug build.
set_source_files_properties(src/platform/desktop/render/SoftwareCanvas.cpp src/platform/desktop/render/Batcher.cpp
                            PROPERTIES COMPILE_OPTIONS -O3)

ember_library(harness FOLDERS tools/harness LINKS scenes platform)
target_include_directories(harness PUBLIC tools)

ember_program(emberhost FOLDERS src/app LINKS scenes platform)
ember_program(drive FOLDERS tools/drive LINKS harness)
ember_program(bot FOLDERS tools/bot LINKS harness)
ember_program(monkey FOLDERS tools/monkey LINKS harness)

file(GLOB benchmarks CONFIGURE_DEPENDS tools/bench/*.cpp)
add_executable(bench ${benchmarks})
target_link_libraries(bench PRIVATE harness test_support benchmark::benchmark_main)
add_dependencies(bench art data sound)

# What tools/bench/window/run needs beside the game and drive.
add_executable(blank_window tools/bench/window/BlankWindow.cpp)
target_link_libraries(blank_window PRIVATE -Wl,--no-as-needed fmt::fmt PkgConfig::SDL PkgConfig::PNG PkgConfig::CURL
                                           PkgConfig::FONTS PkgConfig::GMP PkgConfig::CRYPTO)
add_library(frame_probe MODULE tools/bench/window/FrameProbe.cpp)
target_link_libraries(frame_probe PRIVATE PkgConfig::SDL ${CMAKE_DL_LIBS})
add_executable(late_save tools/bench/window/LateSave.cpp)
target_link_libraries(late_save PRIVATE harness)
add_custom_target(window_bench DEPENDS blank_window frame_probe late_save emberhost drive)
