// What the fuzz targets share: reading the fuzzer's bytes as choices and texts, a document for each input, and checks
// that stop the run with a message.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "tavro/app/doc.h"
#include "tavro/vaultbase/object.h"
#include "tavro/vaultbase/transaction.h"

namespace tavro::fuzz {

/// Reports a broken invariant and ends the run, so that libFuzzer keeps the input.
[[noreturn]] inline void fail(char const* what) {
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

inline void check(bool holds, char const* what) {
    if (!holds) fail(what);
}

/// Takes the input from the front. Past its end every choice is 0 and every text empty.
class Input {
public:
    Input(std::uint8_t const* data, std::size_t size) : bytes_(data, size) {}

    bool empty() const { return bytes_.empty(); }

    std::uint8_t byte() {
        if (bytes_.empty()) return 0;
        std::uint8_t const value = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return value;
    }

    bool flag() { return (byte() & 1) != 0; }

    /// From 0 to `bound` - 1; 0 for a bound of 0.
    std::uint32_t below(std::uint32_t bound) { return bound == 0 ? 0 : (byte() | byte() << 8) % bound; }

    /// The input as UTF-16 up to `stop`, which is consumed: a byte below 0x80 is a character of its own, and any other
    /// is followed by the two bytes of a code unit, so that every unit, lone surrogates included, can appear.
    std::u16string text(char stop, std::size_t limit = 256) {
        std::u16string result;
        while (!bytes_.empty() && result.size() < limit) {
            std::uint8_t const first = byte();
            if (first == static_cast<std::uint8_t>(stop)) break;
            result.push_back(unit(first));
        }
        return result;
    }

    /// The code unit that begins with the byte `first`, already taken; see `text`.
    char16_t unit(std::uint8_t first) {
        if (first < 0x80) return first;
        auto const high = byte();
        return static_cast<char16_t>(high << 8 | byte());
    }

private:
    std::span<std::uint8_t const> bytes_;
};

/// A new document with its model, in an active transaction. Closing it must leave no object behind.
class Document {
    using Transaction = vaultbase::transactions::ForwardOnlyTransaction;

    /// First, so that it counts after all other members have gone.
    struct LeakCheck {
        ~LeakCheck() { check(vaultbase::CountLiveObjects() == objectsBefore, "closing the document leaves no object"); }
        std::size_t objectsBefore = vaultbase::CountLiveObjects();
    } leakCheck_;

public:
    Document() { check(document.NewDocument(), "a new document opens"); }
    Document(Document const&) = delete;
    Document& operator=(Document const&) = delete;

    ~Document() {
        auto const closing = Transaction::StartTransaction();
        check(document.CloseDocument(), "the document closes");
    }

    Transaction transaction = Transaction::StartTransaction();
    CTavroDoc document;
};

}  // namespace tavro::fuzz
