# The typeface comes from the system's font packages and is copied into the built content, which then stands alone.
function(vh_copy_font address file)
  find_file(FONT_${address} ${file} REQUIRED
    PATHS ${CMAKE_SYSTEM_PREFIX_PATH} NO_CMAKE_FIND_ROOT_PATH
    PATH_SUFFIXES share/fonts/truetype/quicksand share/fonts/truetype/dejavu share/fonts/TTF)
  set(copy ${PROJECT_BINARY_DIR}/content/fonts/${address}.ttf)
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${address}} ${copy} DEPENDS ${FONT_${address}})
  set(font_copies ${font_copies} ${copy} PARENT_SCOPE)
endfunction()

vh_copy_font(regular Quicksand-Medium.ttf)
vh_copy_font(bold Quicksand-Bold.ttf)
vh_copy_font(fallback DejaVuSans.ttf)
vh_copy_font(fallback-bold DejaVuSans-Bold.ttf)
add_custom_target(fonts DEPENDS ${font_copies})
add_dependencies(engine fonts)
