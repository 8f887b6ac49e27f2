#pragma once

#include <exception>

#include "tavro/export.h"

/// What the object database throws when an object is used in a way that it does not allow.
class TAVRO_API CTDBException : public std::exception {
public:
    enum class Reason {
        NoTransaction,
        TransactionEnded,
        NoObject,
        NotOpen,
        NotOpenForWriting,
        Removed,
        AlreadyStored,
        WrongClass,
        NotCopied,
        NestedTooDeeply,
    };

    explicit CTDBException(Reason reason) noexcept : reason_(reason) {}

    Reason GetReason() const noexcept { return reason_; }
    char const* what() const noexcept override;

    /// Throws out of line, which keeps the many inline accessors small.
    [[noreturn]] static void Raise(Reason reason);

private:
    Reason reason_;
};
