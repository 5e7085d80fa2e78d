# The libraries that the game calls. All are Debian packages, listed in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# landlord_dependency(NAME PKG...) makes dep::NAME. It carries include folders and libraries but no
# compiler flags, so that one precompiled header serves every target.
function(landlord_dependency name)
  pkg_check_modules(DEP_${name} REQUIRED QUIET ${ARGN})
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(dep::${name} INTERFACE ${DEP_${name}_INCLUDE_DIRS})
  target_link_libraries(dep::${name} INTERFACE ${DEP_${name}_LINK_LIBRARIES})
endfunction()

landlord_dependency(sdl sdl2)
landlord_dependency(sdl_media SDL2_image SDL2_mixer)
landlord_dependency(gles glesv2)
landlord_dependency(text freetype2 fontconfig)
landlord_dependency(xml tinyxml2)
landlord_dependency(sqlite sqlite3)
landlord_dependency(crypto libcrypto)
landlord_dependency(fmt fmt)
landlord_dependency(spdlog spdlog)
if(LANDLORD_TESTS)
  landlord_dependency(gtest gmock gtest)
endif()

# The library needs only the JDK's headers: the host brings the virtual machine.
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
add_library(dep::jni INTERFACE IMPORTED GLOBAL)
target_include_directories(dep::jni INTERFACE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})

# GLM, nlohmann/json, CLI11 and Asio are headers on the default include path.
