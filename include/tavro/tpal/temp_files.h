// Temporary files live in one folder per process, under `$TMPDIR` or else /tmp. Only the user can enter it. It is made
// on first use and removed, with all it holds, when the library is unloaded or the process exits normally.
#pragma once

#include <string>
#include <string_view>

#include "tavro/export.h"

namespace tavro::pal {

/// Hands out places in the process's temporary folder. Any thread may use it.
class TAVRO_API TavroTempFileManager {
public:
    /// `name` is the sub-folder for `GetTempDirectory` and the start of the file name for `GetTempFile`. Both fail for
    /// a name that would lead out of the temporary folder.
    explicit TavroTempFileManager(std::u16string_view name = {});

    /// The sub-folder, or without a name the temporary folder itself, with no separator at the end. It is made when
    /// missing; empty when that fails.
    std::u16string GetTempDirectory() const;
    /// Creates an empty file that did not exist before and gives its path; empty on failure. The caller deletes it.
    std::u16string GetTempFile() const;

    /// Leaves a file of the temporary folder to `CleanUp`. Paths outside that folder are ignored.
    static void NotifyTempFileIsAboutToBeCreated(std::u16string_view path);
    /// Deletes the announced files. Files that have an owner, such as those of the image store, stay.
    static void CleanUp() noexcept;

private:
    std::string name_;
};

}  // namespace tavro::pal
