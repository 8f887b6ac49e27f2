#pragma once

#include <cstddef>
#include <exception>

#include "tavro/export.h"

/// The base of the exceptions that the kit's own modules throw.
class TAVRO_API CVSException : public std::exception {
public:
    ~CVSException() override;
};

/// A failure inside the library: where it arose and what it is. Making or copying one allocates nothing.
class TAVRO_API CTavroCoreException : public CVSException {
public:
    /// Keeps the first 255 characters of each text; null counts as empty.
    CTavroCoreException(char16_t const* source, char16_t const* message) noexcept;

    char16_t const* GetSource() const noexcept { return source_; }
    char16_t const* GetMessage() const noexcept { return message_; }
    /// The message, with a question mark for each character outside ASCII.
    char const* what() const noexcept override { return narrowMessage_; }

private:
    static constexpr std::size_t kCapacity = 256;

    char16_t source_[kCapacity] = {};
    char16_t message_[kCapacity] = {};
    char narrowMessage_[kCapacity] = {};
};

/// What the image store throws for an id that it does not hold.
class TAVRO_API CTavroCoreImageManagerException : public CTavroCoreException {
public:
    explicit CTavroCoreImageManagerException(char16_t const* message) noexcept;
};
