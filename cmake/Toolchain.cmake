# How everything is compiled and where it is put.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wshadow=local -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-unknown-warning-option)
  if(LANDLORD_FUZZ)
    # Lets the compiler cache serve what was built on a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  else()
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
  endif()
else()
  # GCC 12 warns wrongly about std::string concatenation when it optimises.
  add_compile_options(-Wno-restrict)
endif()
if(LANDLORD_STRICT)
  add_compile_options(-Werror)
endif()

# What the game's code gets and the baking tool does not.
add_library(landlord_options INTERFACE)
target_include_directories(landlord_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_options(landlord_options INTERFACE -fPIC -fno-semantic-interposition)
if(LANDLORD_STRICT)
  target_compile_definitions(landlord_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
if(LANDLORD_SANITIZE)
  target_compile_options(landlord_options INTERFACE
    -fsanitize=${LANDLORD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(landlord_options INTERFACE -fsanitize=${LANDLORD_SANITIZE})
endif()
