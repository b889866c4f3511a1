# Bakes the scores and recipes of assets/sound into the clips that the game loads, one command for each clip.
find_file(EMBER_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(sound_tools ${PROJECT_SOURCE_DIR}/tools/baker/sound)
set(sound_sources ${PROJECT_SOURCE_DIR}/assets/sound)
set(sound_output ${PROJECT_BINARY_DIR}/assets/sound)

# ember_bake_sound(<script> <source> <clip> [<further source>...]): also appends the clip to sound_clips.
macro(ember_bake_sound script source clip)
  add_custom_command(
    OUTPUT ${sound_output}/${clip}
    COMMAND bash ${sound_tools}/${script} ${source} ${sound_output}/${clip} ${EMBER_SOUND_FONT}
    DEPENDS ${source} ${ARGN} ${sound_tools}/${script} ${sound_tools}/common.sh
    COMMENT "Baking sound/${clip}"
    VERBATIM)
  list(APPEND sound_clips ${sound_output}/${clip})
endmacro()

file(GLOB scores CONFIGURE_DEPENDS ${sound_sources}/bgm/*.abc)
foreach(score IN LISTS scores)
  cmake_path(GET score STEM name)
  ember_bake_sound(bake-track.sh ${score} bgm/${name}.ogg)
endforeach()

file(GLOB recipes CONFIGURE_DEPENDS ${sound_sources}/eff/*.sfx)
file(GLOB jingles CONFIGURE_DEPENDS ${sound_sources}/eff/*.abc)
foreach(recipe IN LISTS recipes)
  cmake_path(GET recipe STEM name)
  set(jingle ${jingles})
  list(FILTER jingle INCLUDE REGEX "/${name}\\.abc$")
  ember_bake_sound(bake-effect.sh ${recipe} eff/${name}.wav ${jingle})
endforeach()

add_custom_target(sound ALL DEPENDS ${sound_clips})

enable_testing()
add_test(NAME sound_clips COMMAND bash ${sound_tools}/check.sh ${sound_output})
add_test(NAME sound_baker COMMAND bash ${PROJECT_SOURCE_DIR}/tests/baker/sound.sh ${sound_tools} ${EMBER_SOUND_FONT})
