#include "tavro/tpal/temp_files.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

#include "tavro/tpal/unicode.h"

namespace tavro::pal {
namespace {

struct TempFolder {
    std::string path;
    pid_t maker = 0;  ///< A forked child makes a folder of its own and leaves its parent's alone.
    std::set<std::string> announced;

    bool isOurs() const noexcept {
        struct stat status;
        return maker == getpid() && lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
               status.st_uid == geteuid();
    }
};

constinit std::mutex folderMutex;
/// Null until first use. It is no global object, so that the destructors of those can still use it.
constinit TempFolder* folder = nullptr;

std::filesystem::path systemTempFolder() {
    char const* const named = std::getenv("TMPDIR");
    if (!named || !*named) return "/tmp";
    std::error_code error;
    auto const path = std::filesystem::absolute(named, error).lexically_normal();
    return error || !IsValidUTF8(path.native()) ? "/tmp" : path;
}

/// Makes the folder anew when it is gone, as happens to a process that outlives the system's own cleaning.
std::string privateFolder() {
    std::scoped_lock const lock(folderMutex);
    if (!folder) folder = new TempFolder;
    if (!folder->isOurs()) {
        std::string path = systemTempFolder() / "tavro-XXXXXX";
        if (!mkdtemp(path.data())) return {};
        *folder = {std::move(path), getpid(), {}};
    }
    return folder->path;
}

[[gnu::destructor]] void removeFolderAtUnload() {
    constexpr int kOpenFolders = 8;
    auto const removeEntry = [](char const* path, struct stat const*, int, FTW*) {
        std::remove(path);
        return 0;
    };
    std::scoped_lock const lock(folderMutex);
    if (folder && folder->isOurs()) nftw(folder->path.c_str(), removeEntry, kOpenFolders, FTW_DEPTH | FTW_PHYS);
    delete folder;
    folder = nullptr;
}

bool isPlainName(std::string_view name) {
    return name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

}  // namespace

TavroTempFileManager::TavroTempFileManager(std::u16string_view name) : name_(ToUTF8(name)) {}

std::u16string TavroTempFileManager::GetTempDirectory() const {
    if (!isPlainName(name_)) return {};
    std::string path = privateFolder();
    if (!path.empty() && !name_.empty()) {
        path += '/' + name_;
        if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) return {};
    }
    return ToUCS2(path);
}

std::u16string TavroTempFileManager::GetTempFile() const {
    constexpr std::string_view kUniquePart = "XXXXXX";
    constexpr std::string_view kExtension = ".tmp";
    if (!isPlainName(name_)) return {};
    std::string path = privateFolder();
    if (path.empty()) return {};
    path.append("/").append(name_).append(kUniquePart).append(kExtension);

    // Nothing is allocated once the file exists, so that no failure can leave it without an owner.
    std::u16string widePath = ToUCS2(path);
    int const file = mkostemps(path.data(), kExtension.size(), O_CLOEXEC);
    if (file < 0) return {};
    close(file);
    constexpr auto kTail = kUniquePart.size() + kExtension.size();
    std::copy(path.end() - kTail, path.end(), widePath.end() - kTail);
    return widePath;
}

void TavroTempFileManager::NotifyTempFileIsAboutToBeCreated(std::u16string_view path) {
    std::string file = std::filesystem::path(ToUTF8(path)).lexically_normal();
    std::scoped_lock const lock(folderMutex);
    if (folder && folder->isOurs() && file.starts_with(folder->path + '/')) folder->announced.insert(std::move(file));
}

void TavroTempFileManager::CleanUp() noexcept {
    std::scoped_lock const lock(folderMutex);
    if (!folder || !folder->isOurs()) return;
    for (auto const& file : folder->announced) unlink(file.c_str());
    folder->announced.clear();
}

}  // namespace tavro::pal
