# The targets `art` (assets/art to atlases) and `data` (tables, rigs and settings), which fill build/assets.

# The baker links nothing of the game, or every change to the engine would bake all pictures anew.
ember_sources(baker_sources tools/baker/art)
list(FILTER baker_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(art_baker STATIC ${baker_sources})
target_include_directories(art_baker PUBLIC src tools)
target_link_libraries(art_baker PUBLIC fmt::fmt PkgConfig::RSVG PkgConfig::PNG)
set_source_files_properties(tools/baker/art/Bitmap.cpp PROPERTIES COMPILE_OPTIONS -O2)
add_executable(bake_art tools/baker/art/main.cpp)
target_link_libraries(bake_art PRIVATE art_baker)

set(baked ${PROJECT_BINARY_DIR}/assets)

# ember_remove_stale(<wanted files> <pattern>...): what was baked from a source that is gone must not be found again.
function(ember_remove_stale wanted)
  file(GLOB_RECURSE stale ${ARGN})
  list(REMOVE_ITEM stale ${wanted} "")
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()

file(GLOB_RECURSE art_sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS assets/art/*.svg assets/art/*.recipes)
list(TRANSFORM art_sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE art_folders)
list(REMOVE_DUPLICATES art_folders)
list(FILTER art_folders EXCLUDE REGEX "/_common$")

# ember_atlas_sources(<variable> <folder>): the folder's files, after those of each _common beside it or further up.
function(ember_atlas_sources variable folder)
  set(sources ${art_sources})
  list(FILTER sources INCLUDE REGEX "^${folder}/[^/]+$")
  while(NOT folder STREQUAL "assets/art")
    cmake_path(GET folder PARENT_PATH folder)
    set(common ${art_sources})
    list(FILTER common INCLUDE REGEX "^${folder}/_common/")
    list(PREPEND sources ${common})
  endwhile()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(indexes)
foreach(folder IN LISTS art_folders)
  string(REPLACE "assets/art/" "" atlas ${folder})
  string(REPLACE "/" "-" atlas ${atlas})
  ember_atlas_sources(sources ${folder})
  add_custom_command(
    OUTPUT ${baked}/atlas/${atlas}.index
    COMMAND bake_art ${baked}/atlas ${atlas} ${sources}
    DEPENDS bake_art ${sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking the atlas ${atlas}"
    VERBATIM)
  list(APPEND indexes ${baked}/atlas/${atlas}.index)
endforeach()
ember_remove_stale("${indexes}" ${baked}/atlas/*.index)
add_custom_target(art ALL DEPENDS ${indexes})

file(GLOB_RECURSE data_files RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS assets/data/* assets/rigs/*)
file(GLOB settings RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS assets/*.json)
set(copies)
foreach(file IN LISTS data_files settings)
  add_custom_command(
    OUTPUT ${baked}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${baked}/${file}
    DEPENDS assets/${file}
    COMMENT "Copying ${file}"
    VERBATIM)
  list(APPEND copies ${baked}/${file})
endforeach()
ember_remove_stale("${copies}" ${baked}/data/* ${baked}/rigs/*)
add_custom_target(data ALL DEPENDS ${copies})

ember_sources(sheet_sources tools/sheet)
add_executable(sheet ${sheet_sources})
target_include_directories(sheet PRIVATE tools)
target_link_libraries(sheet PRIVATE engine PkgConfig::RSVG)
