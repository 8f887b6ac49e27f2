#pragma once

#include <atomic>

#include "tavro/export.h"

/// The switches that hold for the whole process. Any thread may read or set them.
class CApplicationEnvironment {
public:
    /// Off at the start. It applies to temporary files written from now on; earlier ones stay readable.
    void SetEncryptTempFiles(bool encrypt) noexcept { encryptTempFiles_ = encrypt; }
    bool GetEncryptTempFiles() const noexcept { return encryptTempFiles_; }

private:
    std::atomic<bool> encryptTempFiles_ = false;
};

TAVRO_API CApplicationEnvironment& GetApplicationEnvironment() noexcept;
