find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET theoradec theoraenc ogg)

# SDL's -D_REENTRANT means nothing to glibc, and would keep its users from sharing the precompiled header.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")

if(HOIST_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
endif()
