enable_testing()
include(GoogleTest)

# The fixtures, compiled once: TempDir for every floor, and the others for tests of the whole game.
add_library(test_support STATIC tests/support/TempDir.cpp)
target_link_libraries(test_support PUBLIC GTest::gmock)
target_include_directories(test_support PUBLIC src tests tools)
# Absolute, so that a test program finds the sources and the baked assets from any working folder.
target_compile_definitions(test_support PUBLIC EMBER_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              EMBER_ASSET_DIR="${PROJECT_BINARY_DIR}/assets")
ember_sources(game_fixtures tests/support)
list(FILTER game_fixtures EXCLUDE REGEX "/TempDir\\.cpp$")
add_library(game_support STATIC ${game_fixtures})
target_link_libraries(game_support PUBLIC test_support harness)

# ember_tests(<name> FOLDERS <folder>... LINKS <target>...): one test program, so a floor is tested without those above.
function(ember_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  ember_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LINKS} GTest::gmock_main)
  if(game_support IN_LIST ARG_LINKS)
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
ember_tests(kit_tests FOLDERS tests/kit LINKS game_support)
ember_tests(game_tests FOLDERS tests/mainscene tests/economy tests/battle tests/menus tests/screens tests/play
            LINKS game_support)
add_dependencies(platform_tests data sound)
add_dependencies(content_tests art data)
add_test(NAME drive_protocol COMMAND ${PROJECT_SOURCE_DIR}/tests/play/drive.sh ${PROJECT_BINARY_DIR}/drive)
add_test(NAME monkey COMMAND monkey --runs 3 --actions 1500)

# Two hours of play take seconds in an optimised build, and far too long under the sanitizers.
if(NOT EMBER_SANITIZERS)
  add_test(NAME pace COMMAND sh -c "rm -rf pace-save && exec $<TARGET_FILE:bot> --seed 1 --hours 2 --data-dir pace-save")
  set_tests_properties(pace PROPERTIES TIMEOUT 600 PASS_REGULAR_EXPRESSION [["errors": 0, "missed": \[\],]])
endif()
