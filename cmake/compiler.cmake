option(VOIDLARK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Game logic must give the same numbers on every machine, so no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno)
# GCC 12 raises these falsely inside the standard library when optimising.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
# GCC 12 has vectorised a copy of a Vec2 within a coroutine into using it before it was loaded.
add_compile_options(-fno-tree-slp-vectorize)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Each segment on a page of its own: otherwise this mold can leave the read-only-after-relocation range reaching into an
# unmapped page before the data, when the code's size falls so, and the program then fails to start with "cannot apply
# additional memory protection after relocation".
add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)

if(VOIDLARK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(VOIDLARK_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(voidlark_sources result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()
