# Every score under content/audio becomes an .ogg file of the same name under generated/audio in
# the build folder, which the game reads beside its content.

file(GLOB_RECURSE MIROU_SCORES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/audio/*.score)
set(MIROU_RENDERED_SOUNDS)
foreach(score ${MIROU_SCORES})
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/content ${score})
  string(REGEX REPLACE "\\.score$" ".ogg" relative ${relative})
  set(rendered ${CMAKE_BINARY_DIR}/generated/${relative})
  add_custom_command(
    OUTPUT ${rendered}
    # The synthesiser keeps a few allocations until exit, which a sanitized build must not fail on.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:mirou-score> --sound-font ${MIROU_SOUND_FONT} ${score} ${rendered}
    DEPENDS mirou-score ${score}
    COMMENT "Rendering ${relative}"
    VERBATIM)
  list(APPEND MIROU_RENDERED_SOUNDS ${rendered})
endforeach()
add_custom_target(content_audio ALL DEPENDS ${MIROU_RENDERED_SOUNDS})
