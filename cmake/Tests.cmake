enable_testing()
include(GoogleTest)

# The fixtures. This links no floor: a program takes from it only what it uses, and brings the floors for that itself.
ember_library(test_support FOLDERS tests/support LINKS GTest::gmock)
target_include_directories(test_support PUBLIC tests tools)
target_compile_definitions(test_support PUBLIC EMBER_SOURCE_DIR=".." EMBER_ASSET_DIR="assets")

# ember_tests(<name> FOLDERS <folder>... LINKS <target>...): one test program, so a floor is tested without those above.
function(ember_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  ember_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LINKS} GTest::gmock_main)
  if(harness IN_LIST ARG_LINKS)
    add_dependencies(${name} art data sound)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()

ember_tests(baker_tests FOLDERS tests/baker/art LINKS art_baker engine)
ember_tests(engine_tests FOLDERS tests/engine LINKS engine)
ember_tests(platform_tests FOLDERS tests/platform LINKS platform)
ember_tests(core_tests FOLDERS tests/core LINKS core platform)
ember_tests(content_tests FOLDERS tests/content LINKS core platform)
ember_tests(ui_tests FOLDERS tests/ui LINKS ui platform)
ember_tests(kit_tests FOLDERS tests/kit LINKS harness)
ember_tests(game_tests FOLDERS tests/mainscene tests/economy tests/battle tests/menus tests/screens tests/play
            LINKS harness)
add_dependencies(platform_tests data sound)
add_dependencies(content_tests art data)
add_test(NAME drive_protocol COMMAND ${PROJECT_SOURCE_DIR}/tests/play/drive.sh ${PROJECT_BINARY_DIR}/drive)
