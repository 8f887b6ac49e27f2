/*
 * Locates the support directory, and checks, creates, lists and joins folders. Names arrive and
 * leave as UTF-16 and are turned into UTF-8 for the system calls. File system errors come back as
 * false, an empty list or no value.
 */
#include "platform/tpal/paths.h"

#include <dirent.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "tavro/tpal/unicode.h"

namespace tavro::pal {
namespace {

/// Empty when the loader does not tell.
std::filesystem::path libraryPath() {
    // The address of this very function makes the loader name the binary that contains it.
    Dl_info library;
    if (!::dladdr(reinterpret_cast<void const*>(&libraryPath), &library) || !library.dli_fname) return {};
    std::error_code ignored;
    // Follows links to the real file, and yields an empty path on error.
    return std::filesystem::canonical(library.dli_fname, ignored);
}

}  // namespace

std::optional<std::u16string> tpal_Directory_GetSupportDirectory() {
    // A privileged program must not load code from where its caller says.
    if (char const* const named = ::secure_getenv("TAVRO_SUPPORT_DIR"); named && *named) return ToUCS2(named);
    auto const library = libraryPath();
    if (library.empty()) return std::nullopt;
    return ToUCS2((library.parent_path() / "tavro").native());
}

bool tpal_Directory_Exists(std::u16string_view folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(ToUTF8(folder), ignored);
}

bool tpal_Directory_CreateDirectory(std::u16string_view folder) {
    std::error_code error;
    std::filesystem::create_directories(ToUTF8(folder), error);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error alone.
    return !error;
}

// A directory iterator would end the process when memory runs out.
std::vector<std::u16string> findFiles(std::u16string_view folder, std::string_view extension) {
    std::vector<std::u16string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> const search(::opendir(ToUTF8(folder).c_str()), ::closedir);
    if (!search) return names;
    while (dirent const* const entry = ::readdir(search.get())) {
        if (std::string_view const name = entry->d_name; name.ends_with(extension)) names.push_back(ToUCS2(name));
    }
    // readdir promises no order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::u16string tpal_PathAddBackslash(std::u16string_view folder) {
    std::u16string path(folder);
    // An empty folder stays empty, so combining it with "a" gives "a" and not "/a".
    if (!path.empty() && !path.ends_with(u'/')) path += u'/';
    return path;
}

std::u16string tpal_Path_Combine(std::u16string_view folder, std::u16string_view name) {
    return tpal_PathAddBackslash(folder).append(name);
}

}  // namespace tavro::pal
