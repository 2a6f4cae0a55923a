# The browser build: the game alone, as vorunhale.wasm with its script, and the content of a native build packed
# beside it in vorunhale.data. The page, index.html, loads them.
set(VORUNHALE_WEB_CONTENT "" CACHE PATH "The built content folder of a native build, such as build/release/content")
if(NOT EXISTS ${VORUNHALE_WEB_CONTENT}/fonts)
  message(FATAL_ERROR "The browser build needs VORUNHALE_WEB_CONTENT, the content folder of a native build")
endif()

vh_add_program(vorunhale src/app/main.cpp game)
target_link_libraries(vorunhale PRIVATE platform_libraries)
set_target_properties(vorunhale PROPERTIES SUFFIX ".js")
target_link_options(vorunhale PRIVATE
  -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=5242880 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]" "-sEXPORTED_RUNTIME_METHODS=[FS,allocateUTF8,addRunDependency,removeRunDependency]"
  --preload-file ${VORUNHALE_WEB_CONTENT}@/content)

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/app/page/index.html ${PROJECT_BINARY_DIR}/index.html
  DEPENDS ${PROJECT_SOURCE_DIR}/src/app/page/index.html VERBATIM)
add_custom_target(page DEPENDS ${PROJECT_BINARY_DIR}/index.html)
add_dependencies(vorunhale page)
