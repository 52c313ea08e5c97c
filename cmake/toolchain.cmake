# Compiler flags shared by every target: strict warnings, exact floating point, fast linking.

add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)
# CI keeps the build free of warnings; a developer's build still builds with one.
if(MIROU_WERROR)
  add_compile_options(-Werror)
endif()

find_program(MIROU_CCACHE ccache)
if(MIROU_CCACHE)
  # Precompiled headers need these to be cacheable.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${MIROU_CCACHE})
endif()

find_program(MIROU_MOLD mold)
if(MIROU_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(MIROU_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
