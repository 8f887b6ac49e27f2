#pragma once

#include <cstdint>
#include <string>

namespace tavro::pal {

/// Unlike the system's ids, that of a thread that has ended is not given to a new one.
std::uint32_t tpal_GetCurrentThreadId() noexcept;

/// One line for each shared object in the process: its base address and its path.
std::u16string tpal_Process_DumpModulesBaseAddress();

}  // namespace tavro::pal
