# Renders the sound recipes and the scores into VOIDLARK_ASSET_DIR. Target: sound_assets.

# Adds a rule for each content/<folder>/**.<from> and appends its result to the list `rendered_audio`.
function(voidlark_render_audio folder from to renderer)
  set(source_dir "${PROJECT_SOURCE_DIR}/content/${folder}")
  set(script "${PROJECT_SOURCE_DIR}/tools/assets/${renderer}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${source_dir}" "${source_dir}/*.${from}")

  set(outputs "")
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.${from}$" ".${to}" name "${source}")
    set(output "${VOIDLARK_ASSET_DIR}/${folder}/${name}")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${script}" "${source_dir}/${source}" "${output}"
      DEPENDS "${source_dir}/${source}" "${script}"
      COMMENT "Rendering ${folder}/${name}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()

  # A result whose source is gone would hide a broken reference until the next clean build.
  file(GLOB_RECURSE existing "${VOIDLARK_ASSET_DIR}/${folder}/*.${to}")
  foreach(path IN LISTS existing)
    if(NOT path IN_LIST outputs)
      file(REMOVE "${path}")
    endif()
  endforeach()

  set(rendered_audio ${rendered_audio} ${outputs} PARENT_SCOPE)
endfunction()

set(rendered_audio "")
voidlark_render_audio(sound sox wav render-sound)
voidlark_render_audio(music abc flac render-music)
add_custom_target(sound_assets ALL DEPENDS ${rendered_audio})
