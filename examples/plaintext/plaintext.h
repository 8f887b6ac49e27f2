// The smallest real plug-in: UTF-8 text. A form feed starts a new section, which is one page. Consecutive lines that
// hold a tab form a table, and every other line is a paragraph. A byte order mark and the carriage returns before line
// feeds are dropped, and a saved line always ends.
#pragma once

#include <string>

#include "tavro/app/plugin.h"

namespace plaintext {

inline constexpr char16_t kId[] = u"plaintext";

class Import : public CTavroImport {
public:
    Import(CTavroDocBase* document, std::string path) : CTavroImport(kId, document), path_(std::move(path)) {}

    CTavroFilterStatus Run() override;

private:
    std::string path_;
};

class Export : public CTavroExport {
public:
    Export(CTavroDocBase* document, std::string path) : CTavroExport(kId, document), path_(std::move(path)) {}

    CTavroFilterStatus Run() override;

private:
    std::string path_;
};

}  // namespace plaintext
