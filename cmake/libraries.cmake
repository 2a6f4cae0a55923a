find_package(PkgConfig REQUIRED)

# Gathers pkg-config modules into one target. Their compile flags are dropped but for the include folders, because a
# precompiled header is only reused under the same flags.
function(vh_find_libraries name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}_LDFLAGS})
endfunction()

if(EMSCRIPTEN)
  # scripts/web-deps builds the libraries from Debian's sources into one folder; the browser gives drawing and sound.
  set(VORUNHALE_WEB_DEPS "" CACHE PATH "The folder that scripts/web-deps prints")
  if(NOT EXISTS ${VORUNHALE_WEB_DEPS}/lib/libSDL2.a)
    message(FATAL_ERROR "The browser build needs VORUNHALE_WEB_DEPS, the folder that scripts/web-deps prints")
  endif()
  set(deps ${VORUNHALE_WEB_DEPS})
  add_library(common_libraries INTERFACE)
  target_include_directories(common_libraries SYSTEM INTERFACE ${deps}/include)
  target_link_libraries(common_libraries INTERFACE ${deps}/lib/libfmt.a)
  link_libraries(common_libraries)
  add_library(platform_libraries INTERFACE)
  target_include_directories(platform_libraries SYSTEM INTERFACE ${deps}/include/SDL2 ${deps}/include/bullet
    ${deps}/include/freetype2 ${deps}/include/harfbuzz)
  foreach(library SDL2 BulletDynamics BulletCollision LinearMath harfbuzz freetype pugixml stb)
    target_link_libraries(platform_libraries INTERFACE ${deps}/lib/lib${library}.a)
  endforeach()
  target_link_libraries(platform_libraries INTERFACE -lopenal)
  return()
endif()

vh_find_libraries(common_libraries fmt)
link_libraries(common_libraries)
add_link_options(-Wl,--as-needed)

vh_find_libraries(platform_libraries
  sdl2 glesv2 bullet freetype2 harfbuzz openal stb libcurl openssl pugixml libsecret-1 spdlog)
vh_find_libraries(server_libraries cpp-httplib sqlite3 openssl)
