// Folders and paths as wide texts, of any length.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::pal {

/// Where the plug-ins are: `$TAVRO_SUPPORT_DIR`, else `tavro` beside the library. It need not exist.
std::optional<std::u16string> tpal_Directory_GetSupportDirectory();
bool tpal_Directory_Exists(std::u16string_view folder);
/// Makes the folders above it too.
bool tpal_Directory_CreateDirectory(std::u16string_view folder);
/// The names in a folder that end with `extension`, in ascending order; none when it cannot be read.
std::vector<std::u16string> findFiles(std::u16string_view folder, std::string_view extension);

/// The folder with a separator at its end. An empty one stays empty: it is the current folder, not the root.
std::u16string tpal_PathAddBackslash(std::u16string_view folder);
std::u16string tpal_Path_Combine(std::u16string_view folder, std::u16string_view name);

}  // namespace tavro::pal
