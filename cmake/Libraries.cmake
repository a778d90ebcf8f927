# The libraries we stand on. All are Debian packages; scripts/packages lists them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 egl stb)

# Recast and Detour come without a package description.
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE "${RECAST_HEADERS}")
target_link_libraries(recast INTERFACE "${RECAST_LIBRARY}" "${DETOUR_LIBRARY}")

find_file(BRUMVALE_TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(BRUMVALE_EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
add_library(fonts INTERFACE)
target_link_libraries(fonts INTERFACE Freetype::Freetype)
target_compile_definitions(fonts INTERFACE BRUMVALE_TEXT_FONT="${BRUMVALE_TEXT_FONT}"
                                           BRUMVALE_EMOJI_FONT="${BRUMVALE_EMOJI_FONT}")
