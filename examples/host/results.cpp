/*
 * Keeps the output of a run in a temporary folder until publish renames each draft into the result
 * folder. The destructor removes that folder with whatever is still in it, whether or not publish
 * was called.
 */
#include "results.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

Results::Results(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // mkdtemp replaces the six X in place, so the string then holds the real name. Lying inside
    // the result folder lets the drafts move by a plain rename.
    std::string drafts = folder_ / ".drafts-XXXXXX";
    if (!error && !mkdtemp(drafts.data())) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot write to " + folder_.string());
    drafts_ = drafts;
}

Results::~Results() {
    std::error_code ignored;
    std::filesystem::remove_all(drafts_, ignored);
}

std::filesystem::path Results::draft(std::string const& name) {
    // A file cannot be renamed over a directory, so this fails before the work is done.
    if (std::filesystem::is_directory(folder_ / name)) throw cannotWrite(name);
    names_.push_back(name);
    return drafts_ / name;
}

std::runtime_error Results::cannotWrite(std::string const& name) const {
    return std::runtime_error("cannot write " + (folder_ / name).string());
}

void Results::publish() {
    for (std::string const& name : names_) {
        std::error_code error;
        std::filesystem::rename(drafts_ / name, folder_ / name, error);
        if (error) throw cannotWrite(name);
    }
}
