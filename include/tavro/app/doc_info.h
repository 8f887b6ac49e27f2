// What a load or a save is about. The records own nothing: whatever they point at must outlive them.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "tavro/export.h"

class CTavroDocBase;
/// A database outside the library, which hosts and filters define between them.
class IObjectDataBase;

/// What the host wants of a load. The library only hands it on; hosts and filters agree on the other values.
enum class FILE_CONVERT_ACTION : std::uint32_t { Default = 0 };

/// A request that names a file, and the base of the other two.
struct TAVRO_API STavroDocInfo {
    /// Which of the three records this is.
    enum class Kind : std::uint32_t { FilePath = 0, ExternalDatabase = 1, StreamBuffer = 2 };

    STavroDocInfo() = default;
    STavroDocInfo(CTavroDocBase* document, char16_t const* path, FILE_CONVERT_ACTION action) noexcept
        : STavroDocInfo(document, path, action, Kind::FilePath) {}
    /// Both copy the kind too, also from one of the derived records.
    STavroDocInfo(STavroDocInfo const&) = default;
    STavroDocInfo& operator=(STavroDocInfo const&) = default;
    virtual ~STavroDocInfo();

    CTavroDocBase* document = nullptr;
    char16_t const* path = nullptr;
    FILE_CONVERT_ACTION action = FILE_CONVERT_ACTION::Default;
    Kind kind = Kind::FilePath;

protected:
    STavroDocInfo(CTavroDocBase* document, char16_t const* path, FILE_CONVERT_ACTION action, Kind kind) noexcept
        : document(document), path(path), action(action), kind(kind) {}
};

/// A request that also hands the filter an outside database.
struct TAVRO_API SExternalTavroDocInfo : STavroDocInfo {
    SExternalTavroDocInfo() noexcept : SExternalTavroDocInfo(nullptr, nullptr, {}, nullptr) {}
    SExternalTavroDocInfo(CTavroDocBase* document, char16_t const* path, FILE_CONVERT_ACTION action,
                          IObjectDataBase* database) noexcept
        : STavroDocInfo(document, path, action, Kind::ExternalDatabase), database(database) {}

    IObjectDataBase* database;
};

/// A request to read from or write to a stream in place of a file.
struct TAVRO_API SStreamBufferTavroDocInfo : STavroDocInfo {
    SStreamBufferTavroDocInfo() noexcept : STavroDocInfo(nullptr, nullptr, {}, Kind::StreamBuffer) {}
    /// The path is empty, not null.
    SStreamBufferTavroDocInfo(CTavroDocBase* document, std::streambuf* buffer, FILE_CONVERT_ACTION action) noexcept;

    std::streambuf* buffer = nullptr;
};
