set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Prices must match the server to the unit, so no operations are fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
include_directories(${PROJECT_SOURCE_DIR}/src)
if(EMSCRIPTEN)
  # The browser's compiler is older and warns of other things; the native builds keep the code clean.
  add_compile_options(-fexceptions -Wno-unused-command-line-argument)
  add_link_options(-fexceptions)
  # The precompiled header needs the libraries' headers too.
  include_directories(SYSTEM ${VORUNHALE_WEB_DEPS}/include)
else()
  add_compile_options(-Werror)
  add_link_options(-fuse-ld=mold)
endif()

if(VORUNHALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# ccache needs both settings to work with a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Relative paths let several checkouts of the project share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                   CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Only headers that never change, so that editing ours rebuilds no more than it must.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <charconv> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <span> <string> <unordered_map> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source below the folders, except a program's main.cpp. A file whose name ends in "_web" is the browser's form
# of a native one listed here; only src/engine/net and src/engine/platform have such pairs.
set(VH_NATIVE_ONLY engine/net/digests engine/net/http_curl engine/net/tcp_socket_asio engine/net/page_socket
  engine/platform/keyring engine/platform/log_file engine/platform/preference_file
  engine/platform/real_time_loop engine/platform/system_info)
function(vh_glob_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(EMSCRIPTEN)
    foreach(native ${VH_NATIVE_ONLY})
      list(FILTER sources EXCLUDE REGEX "/${native}\\.cpp$")
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "_web\\.cpp$")
  endif()
  set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

function(vh_add_library name)
  vh_glob_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(vh_add_program name main)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
