# The libraries that the platform layers stand on. scripts/packages.txt names their Debian packages.

find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(TpalLibraries REQUIRED IMPORTED_TARGET icu-uc libsodium)
pkg_check_modules(FolixLibraries REQUIRED IMPORTED_TARGET polyclipping freetype2 fontconfig)
pkg_check_modules(PixmillLibraries REQUIRED IMPORTED_TARGET libpng libjpeg libtiff-4 libgif)
pkg_check_modules(Hunspell REQUIRED IMPORTED_TARGET hunspell)
find_library(CLD2_LIBRARY cld2 REQUIRED)

add_library(tavro_dependencies INTERFACE)
target_link_libraries(tavro_dependencies INTERFACE
    Boost::headers
    Threads::Threads
    PkgConfig::TpalLibraries
    PkgConfig::FolixLibraries
    PkgConfig::PixmillLibraries
    PkgConfig::Hunspell
    ${CLD2_LIBRARY}
    ${CMAKE_DL_LIBS})
