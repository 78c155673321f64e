# The browser version, built with emscripten: the same game and window backend on SDL2, SDL2_ttf,
# FreeType and zlib built for WebAssembly (their install folders in CMAKE_PREFIX_PATH), OpenAL on Web Audio from
# emscripten itself. The art is not drawn here: the page loads the art pack the native build drew, so
# neither Cairo nor the art code is part of it.
set(TARROWMARK_ART_PACK "" CACHE FILEPATH "The art pack drawn by the native tarrowmark_art_pack")

find_path(SDL2_INCLUDE_DIR SDL.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(SDL2_TTF_INCLUDE_DIR SDL_ttf.h PATH_SUFFIXES SDL2 REQUIRED)
find_library(SDL2_LIBRARY SDL2 REQUIRED)
find_library(SDL2_TTF_LIBRARY SDL2_ttf REQUIRED)
find_library(FREETYPE_LIBRARY freetype REQUIRED)
find_path(ZLIB_INCLUDE_DIR zlib.h REQUIRED)
find_library(ZLIB_LIBRARY z REQUIRED)

# Exceptions are real: a missing font or art pack is reported, not a crash.
set(WEB_FLAGS -fwasm-exceptions)
# EM_ASM names its arguments $0, $1 ...
add_compile_options(${WEB_FLAGS} -Wno-dollar-in-identifier-extension)
add_link_options(${WEB_FLAGS})

file(GLOB RUNTIME_SOURCES CONFIGURE_DEPENDS runtime/*.cpp)
add_library(tarrowmark_runtime STATIC ${RUNTIME_SOURCES})
target_include_directories(tarrowmark_runtime PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ZLIB_INCLUDE_DIR})
target_link_libraries(tarrowmark_runtime PUBLIC ${ZLIB_LIBRARY})

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  core/*.cpp presentation/*.cpp grounds/*.cpp objectives/*.cpp estates/*.cpp expeditions/*.cpp panel/*.cpp
  play/*.cpp app/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/main\\.cpp$")
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/presentation/art/.*")
list(FILTER GAME_SOURCES EXCLUDE REGEX ".*/presentation/sprite_catalogue\\.cpp$")
add_library(tarrowmark_game STATIC ${GAME_SOURCES} web/packed_sprites.cpp)
target_link_libraries(tarrowmark_game PUBLIC tarrowmark_runtime)

file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS runtime/window/*.cpp)
list(FILTER WINDOW_SOURCES EXCLUDE REGEX ".*/(png_file|offscreen_platform)\\.cpp$")
list(FILTER WINDOW_SOURCES EXCLUDE REGEX ".*_desktop\\.cpp$")
add_library(tarrowmark_window STATIC ${WINDOW_SOURCES})
target_include_directories(tarrowmark_window PUBLIC ${SDL2_INCLUDE_DIR} ${SDL2_TTF_INCLUDE_DIR})
target_link_libraries(tarrowmark_window PUBLIC tarrowmark_runtime ${SDL2_TTF_LIBRARY} ${FREETYPE_LIBRARY}
  ${SDL2_LIBRARY})

add_executable(tarrowmark app/main.cpp)
target_link_libraries(tarrowmark PRIVATE tarrowmark_window tarrowmark_game)
target_compile_definitions(tarrowmark PRIVATE TARROWMARK_VERSION="${PROJECT_VERSION}")
# A .js and its .wasm: the page is our own (web/page/), emscripten's HTML output is not used.
set_target_properties(tarrowmark PROPERTIES SUFFIX ".js")
set(WEB_LINK_OPTIONS
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString
  -sEXIT_RUNTIME=0 -lidbfs.js -lopenal)
target_link_options(tarrowmark PRIVATE ${WEB_LINK_OPTIONS})

# The renderer benchmark's busy frame in the browser (tests/web/ times it in headless Chromium): the same
# program as on the desktop, its SDL calls seen through the linker's wraps.
set(RENDER_BENCH_WRAPPED SDL_CreateRenderer SDL_UpdateTexture SDL_CreateTextureFromSurface SDL_DestroyTexture
  SDL_RenderClear SDL_RenderFillRectF SDL_RenderCopyF SDL_RenderCopyExF SDL_RenderGeometry)
list(TRANSFORM RENDER_BENCH_WRAPPED PREPEND "LINKER:--wrap=")
add_executable(tarrowmark_render_bench bench/render_bench.cpp)
target_link_libraries(tarrowmark_render_bench PRIVATE tarrowmark_window tarrowmark_game)
set_target_properties(tarrowmark_render_bench PROPERTIES SUFFIX ".js")
target_link_options(tarrowmark_render_bench PRIVATE ${RENDER_BENCH_WRAPPED} ${WEB_LINK_OPTIONS})
