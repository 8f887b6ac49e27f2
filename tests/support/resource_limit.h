#pragma once

#include <sys/resource.h>

namespace tavro::test {

/// Lowers one of the process's limits for as long as it lives. `RLIMIT_FSIZE` stands in for a full disk.
class ResourceLimit {
public:
    ResourceLimit(int resource, rlim_t limit) : resource_(resource) {
        getrlimit(resource_, &before_);
        rlimit const lowered{limit, before_.rlim_max};
        setrlimit(resource_, &lowered);
    }
    ResourceLimit(ResourceLimit const&) = delete;
    ResourceLimit& operator=(ResourceLimit const&) = delete;
    ~ResourceLimit() { setrlimit(resource_, &before_); }

private:
    int resource_;
    rlimit before_{};
};

}  // namespace tavro::test
