# find_package(TavroCore) gives the target Tavro::Core.

include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)
include(${CMAKE_CURRENT_LIST_DIR}/TavroCoreTargets.cmake)
