#pragma once

#include <cstdint>

/// How a load, a save or an extraction ended. A filter may answer other numbers too; `GetStatusMessage` of
/// `CTavroDocFilter` gives the key of the message for each.
enum class CTavroFilterStatus : std::uint32_t {
    Success = 0,
    Canceled = 1,
    InternalError = 2,  ///< Also what becomes of an exception.
    UnavailableAction = 4,
    BadData = 5,
    IOError = 6,
    FileLocked = 7,
    InvalidPagesRange = 8,
    NotEnoughMemory = 9,
    FileHasCopyProtection = 10,
    UnsupportedEncryptionHandler = 11,
    MissingCertificate = 12,
    NoTablesToExtract = 15,
    NoImagesToExtract = 16,
    NoBppConversion = 150,
    NoGrayScale = 151,
    PSDUnsupportedMode = 152,
};
