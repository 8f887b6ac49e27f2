/*
 * Connects the plug-in to the application: GetFilter creates the filter, which answers to the id
 * "plaintext" and makes an Import or Export for each request it accepts. Other requests get null.
 */
#include "plaintext.h"
#include "tavro/tpal/unicode.h"

namespace plaintext {
namespace {

class Filter : public CTavroDocFilter {
public:
    CTavroImport* GetImportObj(STavroDocInfo const& request) override { return conversionFor<Import>(request); }
    CTavroExport* GetExportObj(STavroDocInfo const& request) override { return conversionFor<Export>(request); }
    char16_t const* GetInfo() override { return kId; }

private:
    /// This filter serves only requests that name a file.
    template <class Conversion>
    static Conversion* conversionFor(STavroDocInfo const& request) {
        // The path must be known to be present before ToUTF8 reads it. Both conversion classes
        // need the same constructor, taking a document and a path.
        if (request.kind != STavroDocInfo::Kind::FilePath || !request.document || !request.path) return nullptr;
        return new Conversion(request.document, tavro::pal::ToUTF8(request.path));
    }
};

}  // namespace
}  // namespace plaintext

CTavroDocFilter* GetFilter() { return new plaintext::Filter; }
