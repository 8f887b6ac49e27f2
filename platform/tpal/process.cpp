/*
 * Numbers threads from a counter and lists the loaded shared objects as text.
 */
#include "platform/tpal/process.h"

#include <link.h>

#include <atomic>

#include "tavro/tpal/failure.h"
#include "tavro/tpal/format.h"

namespace tavro::pal {

std::uint32_t tpal_GetCurrentThreadId() noexcept {
    static constinit std::atomic<std::uint32_t> lastId = 0;
    static constinit thread_local std::uint32_t id = 0;
    // Zero marks a thread that has no number yet, so the first one to ask gets 1 and keeps it.
    if (id == 0) id = ++lastId;
    return id;
}

std::u16string tpal_Process_DumpModulesBaseAddress() {
    auto const appendLine = [](dl_phdr_info* module, std::size_t, void* context) {
        auto& dump = *static_cast<std::string*>(context);
        char const* const path = *module->dlpi_name ? module->dlpi_name : "(the program)";
        bool const appended =
            attempt([&] { dump += Format("%s%016x %s", dump.empty() ? "" : "\n", module->dlpi_addr, path); });
        // A nonzero result ends the walk, so the dump keeps the lines before the one that failed.
        return appended ? 0 : 1;
    };
    std::string dump;
    ::dl_iterate_phdr(appendLine, &dump);
    return ToUCS2(dump);
}

}  // namespace tavro::pal
