# Renders the pictures and their recolours into VOIDLARK_ASSET_DIR, beside the typeface. Target: art_assets.

set(art_sources "${PROJECT_SOURCE_DIR}/content/art")
set(art_renderer "${PROJECT_SOURCE_DIR}/tools/assets/render-art")
set(art_assets "")

# Any further argument is a stylesheet.
function(voidlark_render_picture sprite drawing)
  set(output "${VOIDLARK_ASSET_DIR}/art/${sprite}.png")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${art_renderer}" "${art_sources}/${drawing}.svg" "${output}" ${ARGN}
    DEPENDS "${art_sources}/${drawing}.svg" "${art_renderer}" ${ARGN}
    COMMENT "Rendering art/${sprite}"
    VERBATIM)
  set(art_assets ${art_assets} "${output}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE art_files CONFIGURE_DEPENDS RELATIVE "${art_sources}" "${art_sources}/*.svg" "${art_sources}/*.css")
foreach(file IN LISTS art_files)
  if(file MATCHES "^(.+)\\.svg$")
    voidlark_render_picture("${CMAKE_MATCH_1}" "${CMAKE_MATCH_1}")
  elseif(file MATCHES "^(.+)\\.([^./]+)\\.css$")
    voidlark_render_picture("${CMAKE_MATCH_1}_${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}" "${art_sources}/${file}")
  else()
    message(FATAL_ERROR "content/art/${file}: expected a name like <picture>.<variant>.css")
  endif()
endforeach()

foreach(weight Regular Bold)
  find_file(PLAY_${weight} Play-${weight}.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
  configure_file("${PLAY_${weight}}" "${VOIDLARK_ASSET_DIR}/fonts/Play-${weight}.ttf" COPYONLY)
endforeach()

add_custom_target(art_assets ALL DEPENDS ${art_assets})
