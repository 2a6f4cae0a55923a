find_package(PkgConfig REQUIRED)

# Gathers pkg-config modules into one target. Their compile flags are dropped but for the include folders, because a
# precompiled header is only reused under the same flags.
function(vh_find_libraries name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}_LDFLAGS})
endfunction()

vh_find_libraries(common_libraries fmt)
link_libraries(common_libraries)
add_link_options(-Wl,--as-needed)

vh_find_libraries(platform_libraries
  sdl2 glesv2 bullet freetype2 harfbuzz openal stb libcurl openssl pugixml libsecret-1 spdlog)
vh_find_libraries(server_libraries cpp-httplib sqlite3 openssl)
