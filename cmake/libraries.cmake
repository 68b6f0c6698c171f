# Debian's libraries, as one target. Their flags are the same for every source, which the precompiled header needs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(debian REQUIRED sdl2 x11 SDL2_image freetype2 fontconfig openal spdlog fmt icu-i18n libzip pugixml)
# Online play and the outside services. Their headers lie in the system's folders, so only their libraries are named
# here, and the flags of the web server's header go to the few sources that include it (see CMakeLists.txt).
# Friends and chat speak XMPP to the messaging server.
pkg_check_modules(online REQUIRED libcurl libcrypto sqlite3 cpp-httplib libenet libstrophe)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(box2d_library box2d REQUIRED)
# A floor's build makes and frees hundreds of thousands of small blocks beyond those of the block store, and this
# allocator serves them in fewer steps than the system's. It takes over malloc and new for the whole program by being
# linked in; the address sanitizer's own allocator still comes first in the builds that use it.
find_library(mimalloc_library mimalloc REQUIRED)

add_library(libraries INTERFACE)
target_include_directories(libraries SYSTEM INTERFACE ${debian_INCLUDE_DIRS})
target_compile_definitions(libraries INTERFACE SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_link_libraries(libraries INTERFACE ${mimalloc_library} ${debian_LIBRARIES} ${online_LIBRARIES} ${box2d_library} Threads::Threads)
