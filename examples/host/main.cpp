// A host: it loads a text file through the plug-in plaintext.flt and shows what the library makes of it.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

#include "cells.h"
#include "pages.h"
#include "results.h"
#include "tavro/app/application.h"
#include "tavro/app/converter_model.h"
#include "tavro/core/object_ptr.h"
#include "tavro/tpal/unicode.h"
#include "tavro/vaultbase/transaction.h"

namespace {

using Transaction = tavro::vaultbase::transactions::ForwardOnlyTransaction;

// The application core closes documents, so the smart pointer must not use plain delete.
// unique_ptr skips this call when it holds null.
struct CloseDocument {
    void operator()(CTavroDocBase* document) const { GetAppCore()->CloseDocument(document); }
};
using Document = std::unique_ptr<CTavroDocBase, CloseDocument>;

// A missing application core and a missing filter both end in the same exception, so callers
// always get a filter that is not null.
CTavroDocFilter* plainTextFilter() {
    CTavroDocFilter* const filter = GetAppCore() ? GetAppCore()->GetTavroFilter(u"plaintext") : nullptr;
    if (!filter) throw std::runtime_error("cannot find plaintext.flt; set TAVRO_SUPPORT_DIR to its folder");
    return filter;
}

// The filter is looked up before the document is made, so a missing plug-in leaves nothing to
// close. On every later throw the Document closes what was created.
Document load(std::string const& path) {
    CTavroDocFilter* const filter = plainTextFilter();
    Document document(GetAppCore()->NewDocument());
    switch (GetAppCore()->LoadDocument(document.get(), tavro::pal::ToUCS2(path).c_str(), filter, {})) {
        case CTavroFilterStatus::Success: return document;
        case CTavroFilterStatus::IOError: throw std::runtime_error("cannot read " + path);
        // The import reports BadData in one case only, text that fails the UTF-8 check, hence the
        // wording.
        case CTavroFilterStatus::BadData: throw std::runtime_error(path + " is not valid UTF-8");
        default: throw std::runtime_error("cannot load " + path);
    }
}

void save(CTavroDocBase& document, Results& results) {
    std::string const name = "document.txt";
    std::u16string const path = tavro::pal::ToUCS2(results.draft(name).string());
    // The export writes to the draft's path, but the exception names the final path, which is the
    // one the user knows.
    if (GetAppCore()->SaveDocument(&document, path.c_str(), plainTextFilter()) != CTavroFilterStatus::Success) {
        throw results.cannotWrite(name);
    }
}

void reportLanguage(CTavroDocBase& document, std::ostream& report) {
    auto const model = tavro::openForWrite<CTavroConverterModel>(document.GetModelRef());
    report << "Language: " << model->DetectDocumentLanguage() << '\n';
}

// Loading comes before Results, so an unreadable input does not create the output folder. At the
// end or on a throw, locals go in reverse order: the transaction first, then the drafts folder,
// and the document last.
void run(std::string const& input, std::string const& outputFolder) {
    Document const document = load(input);
    Results results(outputFolder);
    save(*document, results);

    // The application's operations bring their own transactions; a host needs one to work on the model itself.
    auto const transaction = Transaction::StartTransaction();
    // The report is held back until the results are published, so a run that fails prints no
    // counts to standard output.
    std::ostringstream report;
    reportLanguage(*document, report);
    paginate(*document, results, report);
    typeCells(*document, results, report);

    results.publish();
    std::cout << report.str();
}

}  // namespace

int main(int argumentCount, char** arguments) {
    // The count includes the program's own name, so two real arguments make 3.
    if (argumentCount != 3) {
        std::cerr << "usage: tavro-example INPUT OUTDIR\n";
        return EXIT_FAILURE;
    }
    try {
        run(arguments[1], arguments[2]);
        return EXIT_SUCCESS;
    } catch (std::exception const& failure) {
        std::cerr << "tavro-example: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
