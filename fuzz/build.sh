#!/bin/sh
# Builds the fuzz programs with clang. The save file code is compiled here, instrumented; the
# engine libraries it stands on come from the release build (cmake --preset release), since the
# engine needs a newer clang than Debian's.
set -e
cd "$(dirname "$0")/.."
out=build/fuzz
mkdir -p "$out"
release=build/release/src/engine
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr \
  -fno-omit-frame-pointer -ffp-contract=off -Wall -Wextra \
  -Isrc -Itests/framework/core/save \
  fuzz/save_file_fuzz.cpp src/framework/core/save/*.cpp tests/framework/core/save/sample_records.cpp \
  "$release/reflect/libengine_reflect.a" "$release/base/libengine_base.a" \
  -lfmt -licui18n -licuuc -licudata -o "$out/fuzz_save_file"
echo "$out/fuzz_save_file"

# The same with the game's own records: the game data module and what it stands on come from the
# release build as well (only the save file code is instrumented).
libs=""
for lib in game/data/libgame_data.a framework/core/libframework_core.a \
  framework/tools/libframework_tools.a framework/util/libframework_util.a \
  engine/ui/libengine_ui.a engine/audio/libengine_audio.a engine/graphics/libengine_graphics.a \
  engine/render/libengine_render.a engine/input/libengine_input.a engine/tween/libengine_tween.a \
  engine/animation/libengine_animation.a engine/physics/libengine_physics.a \
  engine/scene/libengine_scene.a engine/platform/libengine_platform.a engine/net/libengine_net.a \
  engine/reflect/libengine_reflect.a engine/base/libengine_base.a; do
  libs="$libs build/release/src/$lib"
done
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr \
  -fno-omit-frame-pointer -ffp-contract=off -Wall -Wextra \
  -Isrc -Itests/framework/core/save \
  fuzz/game_save_fuzz.cpp src/framework/core/save/*.cpp tests/framework/core/save/sample_records.cpp \
  -Wl,--start-group $libs -Wl,--end-group \
  $(pkg-config --libs sdl2 SDL2_mixer SDL2_image pangocairo librsvg-2.0 glesv2 libcurl) \
  -lBulletDynamics -lBulletCollision -lLinearMath -lbox2d -lgeos_c -lmuparser -lssl -lcrypto \
  -lfmt -licui18n -licuuc -licudata -o "$out/fuzz_game_save"
echo "$out/fuzz_game_save"
