/*
 * Writes the document back as UTF-8 text by walking from the root content through its sections to
 * their paragraphs and tables. Run puts a form feed between sections and reports the state of the
 * stream at the end, so the helpers need not check their own writes.
 */
#include <fstream>

#include "plaintext.h"
#include "tavro/app/model_base.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/section.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table.h"
#include "tavro/text/paragraph.h"
#include "tavro/tpal/unicode.h"

namespace plaintext {
namespace {

using namespace tavro;

// The runs are joined as UTF-16 before the conversion, so a surrogate pair split between two runs
// still becomes one character.
std::string textOf(CTavroParagraph const& paragraph) {
    std::u16string text;
    for (CTavroParItem const& run : paragraph.GetItems()) text += run.GetTextRef();
    return pal::ToUTF8(text);
}

void writeTable(CTavroTable const& table, std::ostream& file) {
    for (std::uint32_t row = 0; row < table.GetRows(); ++row) {
        for (std::uint32_t column = 0; column < table.GetColumns(row); ++column) {
            auto const cell = openForRead<CTavroCell>(table.GetCellRef(row, column));
            file << (column > 0 ? "\t" : "") << pal::ToUTF8(cell->GetText());
        }
        file << '\n';
    }
}

// A typed pointer is empty for an object of another class, which is how a filter passes over what it cannot write.
void writeSection(CTavroSection const& section, std::ostream& file) {
    for (TavroRef const child : section.GetCollection()) {
        if (auto const paragraph = openForRead<CTavroParagraph>(child)) file << textOf(*paragraph) << '\n';
        if (auto const table = openForRead<CTavroTable>(child)) writeTable(*table, file);
    }
}

}  // namespace

CTavroFilterStatus Export::Run() {
    auto const model = openForRead<CTavroModelBase>(GetDocument()->GetModelRef());
    auto const topic = openForRead(model->GetRootContentColl());
    std::ofstream file(path_, std::ios::binary);
    char const* separator = "";
    for (TavroRef const child : topic->GetCollection()) {
        auto const section = openForRead<CTavroSection>(child);
        // Skipping comes before the separator is used, so an object that is not a section leaves
        // no stray form feed. The first section gets "" and each later one "\f".
        if (!section) continue;
        file << std::exchange(separator, "\f");
        writeSection(*section, file);
    }
    // Closing flushes the buffer, and a failure there shows in the test below.
    file.close();
    return file ? CTavroFilterStatus::Success : CTavroFilterStatus::IOError;
}

}  // namespace plaintext
