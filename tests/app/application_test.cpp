/*
 * Tests the process-wide application object: how it is made and released, what it keeps per
 * process and per thread, and how its loads and saves turn a filter's result or exception into a
 * status. The usual path is NewDocument, then LoadDocument or SaveDocument with a filter, then
 * CloseDocument, with the trace captured as evidence. Where a test needs a particular outcome, a
 * scripted filter runs a lambda in place of a real conversion. The threaded tests share one
 * application and filter, while documents and files stay with their thread.
 */
#include <gmock/gmock.h>

#include <functional>
#include <latch>
#include <thread>

#include "support/document_test.h"
#include "support/host.h"
#include "support/images.h"
#include "support/trace_capture.h"
#include "tavro/app/converter_model.h"
#include "tavro/app/plugin.h"
#include "tavro/folix/environment.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/image_fill.h"
#include "tavro/layout/paginator.h"
#include "tavro/tables/text_type_detector.h"
#include "tavro/text/list.h"
#include "tavro/tpal/temp_files.h"

namespace tavro::test {
namespace {

using Status = CTavroFilterStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// A filter whose import and export objects run a function.
class ScriptedFilter : public CTavroDocFilter {
public:
    using Script = std::function<Status(STavroDocInfo const&)>;

    explicit ScriptedFilter(Script script) : script_(std::move(script)) {}

    // Each call makes a new object and keeps no pointer to it. The application has to delete it,
    // which deletedObjects lets a test verify.
    CTavroImport* GetImportObj(STavroDocInfo const& request) override {
        return new Conversion<CTavroImport>(*this, request);
    }
    CTavroExport* GetExportObj(STavroDocInfo const& request) override {
        return new Conversion<CTavroExport>(*this, request);
    }

    // Raised by the destructor of a conversion, so it also counts objects whose script threw.
    int deletedObjects = 0;

private:
    // One body serves both directions, with CTavroImport or CTavroExport as Base. The filter is
    // held by reference and must outlive the conversion, because even the destructor writes to it.
    template <class Base>
    struct Conversion : Base {
        Conversion(ScriptedFilter& filter, STavroDocInfo const& request)
            : Base(u"scripted", request.document), filter(filter), request(request) {}
        ~Conversion() override { ++filter.deletedObjects; }
        // Nothing is caught here, so an exception of the script reaches the application just as
        // one from a real conversion would.
        Status Run() override { return filter.script_(request); }

        ScriptedFilter& filter;
        // A reference and not a copy, so that a script can compare the address it gets with that
        // of the record the test passed in.
        STavroDocInfo const& request;
    };

    Script script_;
};

// Members are built in the order of their declaration, so the objects are counted after the
// application fixture is set up. The destructor body counts again before the members are
// destroyed. A test therefore fails if it ends with more or fewer live objects than it began with.
class Application : public testing::Test {
protected:
    ~Application() override { EXPECT_EQ(vaultbase::CountLiveObjects(), objectsBefore); }

    FreshApplication application;
    std::size_t objectsBefore = vaultbase::CountLiveObjects();
};

// AddRef and Release answer the new count. The first AddRef gives 1, so making the object on
// demand takes no reference by itself. The count then runs 1, 2, 1, 0, and at 0 the object is
// gone.
TEST_F(Application, IsMadeOnDemandAndAgainAfterItsRelease) {
    EXPECT_EQ(GetAppCoreLoaded(), nullptr);
    CTavroApplication* const first = GetAppCore();
    EXPECT_EQ(GetAppCore(), first);
    EXPECT_NE(first->GetLanguageDetector(), nullptr);
    EXPECT_EQ(first->AddRef(), 1u);
    EXPECT_EQ(first->AddRef(), 2u);
    EXPECT_EQ(first->Release(), 1u);
    EXPECT_EQ(GetAppCoreLoaded(), first);
    EXPECT_EQ(first->Release(), 0u);
    EXPECT_EQ(GetAppCoreLoaded(), nullptr);

    // From here on GetAppCore answers a new object, and the pointer in first must not be used
    // again.
    EXPECT_NE(GetAppCore()->GetLanguageDetector(), nullptr);
    // No AddRef came before, so the count goes one below zero, which is 0xFFFFFFFF in 32 unsigned
    // bits. As that is not 0, the object stays loaded.
    EXPECT_EQ(GetAppCore()->Release(), 0xFFFFFFFF);
    EXPECT_NE(GetAppCoreLoaded(), nullptr);
}

// The comparison is exact: lower case, a trailing space or an empty value all leave the encryption
// off.
TEST_F(Application, EncryptsTemporaryFilesOnlyForTheExactWord) {
    for (std::string const setting : {"yes", "YES ", "", "YES"}) {
        ScopedVariable const variable("TavroEncryptTempFiles", setting);
        // Deleting the object forces a new one to be made while the variable holds this round's
        // value. One kept from the round before would have been made under the previous value.
        delete GetAppCore();
        EXPECT_EQ(GetApplicationEnvironment().GetEncryptTempFiles(), setting == "YES") << setting;
    }
    // The last round used "YES" and so left the encryption on. Without this line it would still be
    // on when the test ends.
    GetApplicationEnvironment().SetEncryptTempFiles(false);
}

// A later value replaces an earlier one even if its type differs, here a string after a number. An
// id that was never set gives an empty item and no error.
TEST_F(Application, KeepsTheLastValueOfAProperty) {
    CTavroAppPropertyID const id{4};
    EXPECT_TRUE(GetAppCore()->GetProperty(id).IsEmpty());
    EXPECT_EQ(GetAppCore()->SetProperty(id, 5), 1);
    EXPECT_EQ(GetAppCore()->SetProperty(id, u"five"), 1);
    EXPECT_EQ(GetAppCore()->GetProperty(id), CTavroPropertyItem(u"five"));
    EXPECT_TRUE(GetAppCore()->GetProperty(CTavroAppPropertyID{5}).IsEmpty());
}

TEST_F(Application, TranslatesAKeyOnlyWithALocaleManager) {
    EchoingLocale locale;
    // The case without a manager comes last, so the application ends the test with a null manager
    // and not with a pointer to the local locale. A null key gives an empty text even when there
    // is a manager.
    constexpr std::tuple<bool, char16_t const*, std::u16string_view> kCases[] = {
        {true, u"Key", u"Key()"}, {true, nullptr, u""}, {false, u"Key", u""}};
    for (auto const& [withManager, key, translated] : kCases) {
        GetAppCore()->SetLocaleManager(withManager ? &locale : nullptr);
        EXPECT_EQ(GetAppCore()->Translate(key), translated) << withManager;
    }
}

// The context belongs to the thread that set it. Other threads see no options, and the application
// holds only a pointer, so the context must outlive its use.
TEST_F(Application, TakesOptionsFromTheContextOfTheCallingThread) {
    Options options;
    options.numbers[u"dpi"] = 300;
    // The value starts at -1, so an answer of -1 means that no option was written. Each call also
    // checks that the lookup succeeds exactly when the calling thread has an options provider.
    auto const dpi = [] {
        int value = -1;
        EXPECT_EQ(GetAppCore()->GetProgramOption(u"dpi", value), GetAppCore()->GetProgramOptionsProvider() != nullptr);
        return value;
    };
    CTavroApplication::SSynckedData const withOptions{&options, nullptr};
    CTavroApplication::SSynckedData const without;

    // The thread ends without clearing its context. Joining it first lets the next thread receive
    // the same thread id, so a context stored under that id would show up there.
    std::jthread([&] { GetAppCore()->SetConversionThreadContext(&withOptions); }).join();
    std::jthread([&] { EXPECT_EQ(dpi(), -1) << "a new thread inherits nothing from one that ended"; }).join();
    EXPECT_EQ(dpi(), -1);
    // A context without options and a null context both take the options away, so dpi goes from
    // 300 back to -1 in both rounds. The cast gives both elements one type, which the braced list
    // needs. Null comes last, so no pointer to the local contexts remains.
    for (auto const* const replacement : {&without, static_cast<decltype(&without)>(nullptr)}) {
        GetAppCore()->SetConversionThreadContext(&withOptions);
        EXPECT_EQ(dpi(), 300);
        GetAppCore()->SetConversionThreadContext(replacement);
        EXPECT_EQ(dpi(), -1);
    }
}

// Three documents are open together, then a fourth is opened alone. Only two lines with a count
// may appear; if closing did not lower the count, the fourth NewDocument would add another.
TEST_F(Application, CountsItsOpenDocuments) {
    CTavroApplication& app = *GetAppCore();
    TraceCapture const trace;
    CTavroDocBase* const documents[] = {app.NewDocument(), app.NewDocument(), app.NewDocument()};
    EXPECT_EQ(documents[0]->GetApplication(), &app);
    EXPECT_EQ(app.IsDocumentValid(documents[0]), 0);
    for (CTavroDocBase* const document : documents) EXPECT_EQ(app.CloseDocument(document), 1);
    EXPECT_EQ(app.CloseDocument(app.NewDocument()), 1);
    // CloseDocument also accepts a document that NewDocument did not make. The test gives it up
    // here and does not delete it.
    EXPECT_EQ(app.CloseDocument(new CTavroDoc), 1);

    EXPECT_THAT(trace.lines(), Contains(HasSubstr("documents open")).Times(2));
    EXPECT_THAT(trace.text(), HasSubstr("]: CTavroApplication::NewDocument()  - there are 2 documents open."));
}

// The plain filter supplies no export object, so the save fails inside. Its closing tag must still
// follow the exception line, which keeps the trace balanced. Lines with a part that varies are
// compared by their beginning or end only.
TEST_F(Application, TracesTheRoadOfADocument) {
    CTavroApplication& app = *GetAppCore();
    CTavroDocFilter withoutObjects;
    TraceCapture const trace;
    CTavroDocBase* const document = app.NewDocument();
    EXPECT_EQ(app.SaveDocument(document, u"out", &withoutObjects), Status::InternalError);
    EXPECT_EQ(app.CloseDocument(document), 1);
    EXPECT_THAT(
        trace.lines(),
        ElementsAre("< CTavroApplication::NewDocument() >", "CTavroApplication::NewDocument() has created CTavroDoc",
                    StartsWith("</CTavroApplication::NewDocument() "), "< CTavroApplication::SaveDocument() >",
                    EndsWith(">CTavroApplication::SaveDocument</exception>"),
                    StartsWith("</CTavroApplication::SaveDocument() "), "< CTavroApplication::CloseDocument() >",
                    "CTavroApplication::CloseDocument() has closed a document",
                    StartsWith("</CTavroApplication::CloseDocument() ")));
}

// The document lives on the stack, so the application must not delete it after the failed close.
// The exception becomes the answer 0, and a null document gives the same answer and the same trace
// line, hence two of them.
TEST_F(Application, LeavesADocumentThatCannotBeClosed) {
    struct Stubborn : CTavroDoc {
        bool CloseDocument() override { throw std::runtime_error("in use"); }
    } document;
    TraceCapture const trace;
    EXPECT_EQ(GetAppCore()->CloseDocument(&document), 0);
    EXPECT_EQ(GetAppCore()->CloseDocument(nullptr), 0);
    EXPECT_THAT(trace.lines(), Contains("CTavroApplication::CloseDocument() has NOT closed a document").Times(2));
}

// A failing status does not undo the import: the transaction is still committed, so the section
// and paragraph added by the script stay. The document also stays open, and the caller has to
// close it.
TEST_F(Application, AFailedLoadKeepsWhatWasImportedAndTracesItsRoad) {
    CTavroApplication& app = *GetAppCore();
    Options options;
    CTavroApplication::SSynckedData const context{&options, nullptr};
    app.SetConversionThreadContext(&context);
    CTavroDocBase* const document = app.NewDocument();
    std::size_t const emptySize = document->ObjectsNum();
    ScriptedFilter filter([](STavroDocInfo const& request) {
        EXPECT_EQ(pal::viewOf(request.path), u"in.pdf");
        EXPECT_EQ(request.action, FILE_CONVERT_ACTION{9});
        addParagraph(*addSection(*request.document), u"half");
        return Status::BadData;
    });

    TraceCapture const trace;
    EXPECT_EQ(app.LoadDocument(document, u"in.pdf", &filter, FILE_CONVERT_ACTION{9}), Status::BadData);
    // BadData appears as its number, 5. The first line must come through unchanged: if it were
    // used as a printf format, its "% g" would be read as a conversion.
    EXPECT_THAT(trace.lines(), ElementsAre("quality=100% größe", "< CTavroApplication::LoadDocument(..) >",
                                           "pImportObj->Run() return 5", "Commiting the transaction.... ",
                                           "CTavroApplication::LoadDocument() returns 5",
                                           StartsWith("</CTavroApplication::LoadDocument(..) ")));
    EXPECT_GT(document->ObjectsNum(), emptySize);
    EXPECT_EQ(filter.deletedObjects, 1);
    // The call throws when no transaction is active, so this shows that the load left none open.
    EXPECT_THROW(TDBGetActiveTransaction(), CTDBException);
    app.CloseDocument(document);
}

// The record must reach the filter as the same object. A copy into STavroDocInfo would cut off
// what the derived record adds. The status 77 shows that the filter's answer is handed back as it
// is.
TEST_F(Application, HandsTheFilterTheHostsOwnRecord) {
    SStreamBufferTavroDocInfo const stream;
    ScriptedFilter filter([&](auto const& request) { return &request == &stream ? Status{77} : Status::BadData; });
    EXPECT_EQ(GetAppCore()->LoadDocument(stream, &filter), Status{77});
    EXPECT_EQ(GetAppCore()->SaveDocument(stream, &filter), Status{77});
}

TEST_F(Application, AMissingOrThrowingConversionIsAnInternalError) {
    CTavroDocFilter withoutObjects;
    // This throws an int, so a handler for std::exception alone would let it through.
    ScriptedFilter throwing([](auto const&) -> Status { throw 1; });
    TraceCapture const trace(TavroTraceLevel::Error);
    // These are three ways to have no usable conversion: no filter, a filter without objects, and
    // a conversion that throws. Each is tried once as a load and once as a save, which gives three
    // trace lines of either kind.
    for (CTavroDocFilter* const filter : std::initializer_list<CTavroDocFilter*>{nullptr, &withoutObjects, &throwing}) {
        EXPECT_EQ(GetAppCore()->LoadDocument(STavroDocInfo(), filter), Status::InternalError);
        EXPECT_EQ(GetAppCore()->SaveDocument(nullptr, u"out", filter), Status::InternalError);
    }
    // One import and one export object, both deleted although their Run threw.
    EXPECT_EQ(throwing.deletedObjects, 2);
    EXPECT_THAT(trace.lines(),
                Contains(EndsWith(">Exception at CTavroApplication::LoadDocument</exception>")).Times(3));
    EXPECT_THAT(trace.lines(), Contains(EndsWith(">CTavroApplication::SaveDocument</exception>")).Times(3));
}

// The script ends the transaction that the application opened and then reports success, so the
// only thing left to fail is the commit. A load turns that into InternalError, but a save lets the
// CTDBException through, so its callers must be ready for one.
TEST_F(Application, AFailedCommitFailsALoadAndEscapesASave) {
    ScriptedFilter filter([](auto const&) {
        TDBGetActiveTransaction().rollback();
        return Status::Success;
    });
    TraceCapture const trace;
    EXPECT_EQ(GetAppCore()->LoadDocument(STavroDocInfo(), &filter), Status::InternalError);
    EXPECT_THAT(trace.lines(), Contains("Failed to commit the transaction.... "));
    EXPECT_THROW(GetAppCore()->SaveDocument(STavroDocInfo(), &filter), CTDBException);
}

TEST_F(Application, TerminateRemovesAnnouncedTemporaryFiles) {
    std::u16string const file = pal::TavroTempFileManager().GetTempFile();
    // The path has to be announced before Terminate, which removes the files it was told about.
    pal::TavroTempFileManager::NotifyTempFileIsAboutToBeCreated(file);
    GetAppCore()->Terminate();
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The fill is still alive when Terminate runs, so its image must remain readable afterwards with
// the same pixels. Clearing temporary files must therefore spare those still in use.
TEST_F(Application, TerminateLeavesTheFilesOfImagesThatAreStillHeld) {
    CxImage const large = noiseImage(400, 400, 8);
    CTavroImageFill const fill(large, false, false, CTavroImageFill::kOpaque);
    GetAppCore()->Terminate();
    EXPECT_TRUE(identical(fill.GetImage().GetImage(), large));
}

TEST_F(Application, FourThreadsConvertTheirOwnDocuments) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 10;
    // GetTavroFilter(u"plaintext") looks for plaintext.flt in the support directory, so the module
    // is put there before any thread starts.
    std::filesystem::copy_file(TAVRO_PLAINTEXT_MODULE, application.supportDirectory() / "plaintext.flt");
    ScratchFolder const folder;
    // Releases the threads together once all four have written their input. The application does
    // not exist yet, so their first GetAppCore calls compete to make it.
    std::latch start(kThreads);

    auto const convert = [&](int number) {
        auto const input = folder / pal::Format("in%d", number);
        auto const output = folder / pal::Format("out%d", number);
        std::string const text = pal::Format("thread %d 🧵\n\fits second page\n", number);
        writeFile(input, text);
        start.arrive_and_wait();

        CTavroApplication& app = *GetAppCore();
        CTavroDocFilter* const filter = app.GetTavroFilter(u"plaintext");
        for (int round = 0; round < kRounds; ++round) {
            RecordingProgress progress;
            CTavroApplication::SSynckedData const context{nullptr, &progress};
            // The application keeps a pointer to the context, and the context one to progress.
            // Both end with the round, so the context is cleared below before they do.
            app.SetConversionThreadContext(&context);
            // All threads write the same property, so the value read later may come from another
            // thread. That is why the check below asks only that it is not empty.
            app.SetProperty(CTavroAppPropertyID{1}, number);
            CTavroDocBase* const document = app.NewDocument();
            EXPECT_EQ(app.LoadDocument(document, input.u16string().c_str(), filter, {}), Status::Success);
            EXPECT_EQ(app.SaveDocument(document, output.u16string().c_str(), filter), Status::Success);
            EXPECT_EQ(app.CloseDocument(document), 1);
            app.SetConversionThreadContext(nullptr);

            EXPECT_EQ(readFile(output), text);
            EXPECT_THAT(progress.calls, ElementsAre("range 0 100", "position 50", "position 100"));
            EXPECT_FALSE(app.GetProperty(CTavroAppPropertyID{1}).IsEmpty());
            EXPECT_EQ(app.GetTavroRender(input.u16string().c_str()), nullptr);
        }
    };
    // Declared last and so destroyed first: the threads are joined before the latch, the folder
    // and the lambda they use go away.
    std::vector<std::jthread> threads;
    for (int number = 0; number < kThreads; ++number) threads.emplace_back(convert, number);
}

TEST_F(Application, AHostThatAsksToStopEndsALoadWhichKeepsWhatItHasRead) {
    std::filesystem::copy_file(TAVRO_PLAINTEXT_MODULE, application.supportDirectory() / "plaintext.flt");
    ScratchFolder const folder;
    writeFile(folder / "in", "first page\n\fsecond page\n");
    CTavroApplication& app = *GetAppCore();
    RecordingProgress progress;
    // An answer of 1 to a reported position asks the load to stop. The text has two pages, so the
    // first report is 50, and the load ends there without ever reporting 100.
    progress.positionAnswer = 1;
    CTavroApplication::SSynckedData const context{nullptr, &progress};
    app.SetConversionThreadContext(&context);
    CTavroDocFilter* const filter = app.GetTavroFilter(u"plaintext");
    ASSERT_NE(filter, nullptr);
    CTavroDocBase* const document = app.NewDocument();

    Status const status = app.LoadDocument(document, (folder / "in").u16string().c_str(), filter, {});
    EXPECT_EQ(status, Status::Canceled);
    EXPECT_EQ(pal::viewOf(filter->GetStatusMessage(status)), u"CanceledDesc");
    EXPECT_THAT(progress.calls, ElementsAre("range 0 100", "position 50"));
    {
        // The block closes the model and ends the transaction before the document is closed.
        auto const transaction = Transaction::StartTransaction();
        auto const model = openForRead<CTavroConverterModel>(document->GetModelRef());
        EXPECT_EQ(openForRead(model->GetRootContentColl())->GetSize(), 1U) << "the first page stays";
    }
    EXPECT_EQ(app.CloseDocument(document), 1);
    app.SetConversionThreadContext(nullptr);
}

/// Adds a list and a picture to the first section of a loaded document, types its cells, detects its language and
/// paginates it. Answers the language.
std::string enrich(CTavroDocBase& document, unsigned seed) {
    // Declared first, so that it outlives the objects opened below, which are destroyed in reverse
    // order.
    auto const transaction = Transaction::StartTransaction();
    auto const model = openForWrite<CTavroConverterModel>(document.GetModelRef());
    // Detected before the list is added, so the answer rests on the loaded text alone.
    std::string language = model->DetectDocumentLanguage();
    EXPECT_TRUE(CTavroList::CreateTestList(&document, nullptr, nullptr));
    auto const section = openForWrite<CTavroSection>(*openForRead(model->GetRootContentColl())->First());
    auto const picture = adopt(CTavroImage::CreateImage(&document));
    picture->AssignImage(noiseImage(16, 8, 24, seed), false);
    EXPECT_TRUE(section->AddShape(picture.get()));

    CTextTypeDetector detector;
    // One detector makes all three passes over the model, and their order matters: types are
    // determined, then consolidated, and only then applied to the cells.
    detector.DetermineTextType(model->GetReference());
    detector.ConsolidateTypes(model->GetReference());
    detector.ApplyTypesToCells(model->GetReference());
    auto* const paginator = new CTavroPaginator(&document);
    // From here on the paginator belongs to the document, so it is not deleted in this function.
    document.SetModelPaginator(paginator);
    EXPECT_TRUE(paginator->PaginateDocument());
    EXPECT_FALSE(paginator->GetPages().empty());
    return language;
}

TEST_F(Application, EightThreadsConvertDocumentsWithEveryFeatureTraced) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 3;
    // Each pair holds the answer expected from the language detection and the prose it is based
    // on. Thread number modulo 4 picks the pair, so threads 1 and 5 both use the German one.
    constexpr std::pair<char const*, char const*> kTexts[] = {
        {"en", "The river had risen in the night, and by morning the meadows were under water up to the old mill."},
        {"de",
         "Der Fluss war in der Nacht gestiegen, und am Morgen standen die Wiesen bis zur alten Mühle unter Wasser."},
        {"fr",
         "La rivière avait monté pendant la nuit et, au matin, les prés étaient sous l’eau jusqu’au vieux moulin."},
        {"es",
         "El río había crecido durante la noche y por la mañana los prados estaban bajo el agua hasta el molino."},
    };
    std::filesystem::copy_file(TAVRO_PLAINTEXT_MODULE, application.supportDirectory() / "plaintext.flt");
    ScratchFolder const folder;
    // Captures at the level of details, so that all the threads also write into one shared trace
    // while they convert.
    TraceCapture const trace(TavroTraceLevel::Details);
    std::latch start(kThreads);

    auto const convert = [&](int number) {
        auto const& [language, prose] = kTexts[number % std::size(kTexts)];
        auto const input = folder / pal::Format("in%d", number);
        auto const output = folder / pal::Format("out%d", number);
        // The prose stands on both pages. The tabbed lines between them form a table with a number
        // and a date, which gives the type detector in enrich something to work on.
        writeFile(input, pal::Format("%s\nName\tPrice\tWhen\npear\t1,234.50\t2020-01-31\n\f%s\n", prose, prose));
        start.arrive_and_wait();

        CTavroApplication& app = *GetAppCore();
        CTavroDocFilter* const filter = app.GetTavroFilter(u"plaintext");
        for (int round = 0; round < kRounds; ++round) {
            CTavroDocBase* const document = app.NewDocument();
            EXPECT_EQ(app.LoadDocument(document, input.u16string().c_str(), filter, {}), Status::Success);
            // The seed differs in every round of every thread: thread 2 uses 6, 7 and 8, and the
            // highest is 7 * 3 + 2 = 23.
            EXPECT_EQ(enrich(*document, static_cast<unsigned>(number * kRounds + round)), language);
            EXPECT_EQ(app.SaveDocument(document, output.u16string().c_str(), filter), Status::Success);
            EXPECT_EQ(app.CloseDocument(document), 1);
        }
    };
    {
        // The inner block joins the threads, so nothing is still writing when the trace is read
        // below.
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int number = 0; number < kThreads; ++number) threads.emplace_back(convert, number);
    }
    EXPECT_THAT(trace.lines(), Contains(HasSubstr("LoadDocument")));
}

// The script runs inside LoadDocument and waits for a second thread that itself calls the
// application. If the load held a lock which those calls need, the join would never return and the
// test would hang.
TEST_F(Application, NoLockKeepsAnotherThreadOutOfARunningLoad) {
    ScriptedFilter filter([](auto const&) {
        std::jthread([] {
            GetAppCore()->GetTavroFilter(u"other");
            GetAppCore()->CloseDocument(GetAppCore()->NewDocument());
        }).join();
        return Status::Success;
    });
    EXPECT_EQ(GetAppCore()->LoadDocument(STavroDocInfo(), &filter), Status::Success);
}

}  // namespace
}  // namespace tavro::test
