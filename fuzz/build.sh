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
