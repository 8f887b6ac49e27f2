// Scope objects that leave a context as they found it.
#pragma once

#include "tavro/windows/device_context.h"

namespace tavro::windows {

/// Saves the state of a context and restores it at the end.
class SavedState {
public:
    explicit SavedState(HDC context) noexcept : context_(context), level_(SaveDC(context)) {}
    SavedState(SavedState const&) = delete;
    SavedState& operator=(SavedState const&) = delete;
    ~SavedState() { RestoreDC(context_, level_); }

    /// False when nothing could be saved, and so nothing should be changed.
    explicit operator bool() const noexcept { return level_ != 0; }

private:
    HDC context_;
    int level_;
};

/// Owns a new pen or brush and keeps it selected; at the end selects the old one back and deletes the new.
class TemporaryTool {
public:
    TemporaryTool(HDC context, HGDIOBJ tool) noexcept
        : context_(context), tool_(tool), previous_(SelectObject(context, tool)) {}
    TemporaryTool(TemporaryTool const&) = delete;
    TemporaryTool& operator=(TemporaryTool const&) = delete;
    ~TemporaryTool() {
        SelectObject(context_, previous_);
        DeleteObject(tool_);
    }

    explicit operator bool() const noexcept { return previous_ != nullptr; }

private:
    HDC context_;
    HGDIOBJ tool_;
    HGDIOBJ previous_;
};

}  // namespace tavro::windows
