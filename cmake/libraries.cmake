find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(MACHINE REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf openal sndfile yaml-cpp sqlite3 libcurl openssl spdlog)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET libmicrohttpd sqlite3 openssl spdlog)
# The tests' scripted servers.
pkg_check_modules(TEST_HTTP REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(BOX2D box2d REQUIRED)
find_library(BENCHMARK benchmark REQUIRED)
find_library(FMT fmt REQUIRED)

# What any folder may use; glm, JSON and CLI11 are header-only.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE ${FMT} Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
# Every target that shares the precompiled header needs the definitions that it was built with.
target_compile_options(common_libraries INTERFACE ${MACHINE_CFLAGS_OTHER})

# What only src/platform/ may use.
add_library(machine_libraries INTERFACE)
target_link_libraries(machine_libraries INTERFACE PkgConfig::MACHINE ${BOX2D})

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE PkgConfig::SERVER)
