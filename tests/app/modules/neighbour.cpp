// A shared object that a module needs and that lies beside it. Each copy that is loaded counts itself in
// $TAVRO_NEIGHBOURS_LOADED.

#include <cstdlib>
#include <string>

namespace {

[[maybe_unused]] bool const counted = [] {
    char const* const before = std::getenv("TAVRO_NEIGHBOURS_LOADED");
    return setenv("TAVRO_NEIGHBOURS_LOADED", std::to_string((before ? std::atoi(before) : 0) + 1).c_str(), 1) == 0;
}();

}  // namespace

extern "C" __attribute__((visibility("default"))) char16_t const* neighbourName() { return u"neighbour"; }
