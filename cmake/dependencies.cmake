# Every outside library comes from the system's packages; targets link the imported names below.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Bullet REQUIRED)
find_package(box2d REQUIRED)
find_package(Boost 1.81 REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo cairo)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
pkg_check_modules(GEOS REQUIRED IMPORTED_TARGET geos)

add_library(mirou_bullet INTERFACE)
target_include_directories(mirou_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(mirou_bullet INTERFACE ${BULLET_LIBRARIES})

# The General MIDI sound font that the build renders the game's scores with.
find_file(MIROU_SOUND_FONT NAMES FluidR3Mono_GM.sf3 FluidR3_GM.sf2
          PATHS /usr/share/sounds/sf3 /usr/share/sounds/sf2 REQUIRED)
