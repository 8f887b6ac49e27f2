#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// The files of one run. They are written as drafts and take their places only when all are whole, so that a run that
/// fails leaves the results of the one before as they were.
class Results {
public:
    /// Makes the folder when it is missing.
    explicit Results(std::filesystem::path folder);
    Results(Results const&) = delete;
    Results& operator=(Results const&) = delete;
    ~Results();

    /// Where to write the result of that name.
    std::filesystem::path draft(std::string const& name);
    /// What to throw when that could not be done.
    std::runtime_error cannotWrite(std::string const& name) const;
    void publish();

private:
    std::filesystem::path folder_;
    std::filesystem::path drafts_;
    std::vector<std::string> names_;
};
