#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tavro/export.h"

/// Where an encoded image goes. Derive from it to write into a stream or an archive of your own.
class TAVRO_API CxFile {
public:
    virtual ~CxFile();

    /// Appends the bytes; false when they could not all be taken. An image arrives whole, in one call.
    virtual bool Write(std::span<std::uint8_t const> bytes) = 0;
};

/// A file that collects what is written in memory.
class TAVRO_API CxMemoryFile : public CxFile {
public:
    bool Write(std::span<std::uint8_t const> bytes) override;
    std::vector<std::uint8_t> const& GetBytes() const noexcept { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};
