// Where a host begins: `GetAppCore` gives the application, which finds the plug-ins and makes, loads, saves and closes
// documents, each in a transaction of its own.
//
// Any number of threads may convert at once, each with its own documents. Only `Terminate`, `UnloadFilters` and
// deleting the application need the other threads to be done.
//
// Loading the library only constructs its global objects. It has no entry point of its own, and so turns off no
// notifications of threads: the system sends a shared library none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tavro/app/application_base.h"
#include "tavro/app/doc_info.h"
#include "tavro/app/filter_status.h"

class CTavroCore;
class CTavroDocFilter;
class CTavroRender;
class LanguageDetector;

/// The one application of the process. It loads the *.flt modules of `$TAVRO_SUPPORT_DIR`, or else of `tavro` beside
/// the library, when it is made, and has temporary files encrypted when `$TavroEncryptTempFiles` is "YES".
///
/// It may live until the process ends. After a host has deleted it, `GetAppCore` makes a new one.
class TAVRO_API CTavroApplication : public CTavroApplicationBase {
public:
    /// What the host supplies to the conversions of one thread. Either may be null; neither is owned.
    struct SSynckedData {
        ITavroProgramOptionsProvider* optionsProvider = nullptr;
        IProgress* progress = nullptr;
    };

    /// Deletes the filters and frees the modules. Close the documents first: those still open are not deleted.
    ~CTavroApplication() override;

    IProgress* GetProgressIndicator() override;
    bool GetProgramOption(char16_t const* name, int& value) const override;
    bool GetProgramOption(char16_t const* name, std::u16string& value) const override;
    ITavroProgramOptionsProvider* GetProgramOptionsProvider() const override;
    CTavroPropertyItem GetProperty(CTavroAppPropertyID id) const override;
    int SetProperty(CTavroAppPropertyID id, CTavroPropertyItem const& item) override;

    /// A document with an empty model, for `CloseDocument` to delete; null when it cannot be built.
    virtual CTavroDocBase* NewDocument();
    /// What the filter's export object answers; `InternalError` when there is none or it throws. Throws `CTDBException`
    /// when the filter has ended the application's transaction.
    virtual CTavroFilterStatus SaveDocument(CTavroDocBase* document, char16_t const* path, CTavroDocFilter* filter);
    virtual CTavroFilterStatus SaveDocument(STavroDocInfo const& request, CTavroDocFilter* filter);
    /// What the filter's import object answers; `InternalError` when there is none or it throws. Whatever it has put
    /// into the document stays there, also after a failure.
    virtual CTavroFilterStatus LoadDocument(CTavroDocBase* document, char16_t const* path, CTavroDocFilter* filter,
                                            FILE_CONVERT_ACTION action);
    virtual CTavroFilterStatus LoadDocument(STavroDocInfo const& request, CTavroDocFilter* filter);
    /// Saves the pictures and the image-filled vector shapes that stand in sections and groups, not those in
    /// paragraphs, tables, text boxes, headers or footers, as PREFIXpage1_image1.EXT and so on. Each section that
    /// starts on the next page, even the first, adds one to the page number. These options decide the rest, each after
    /// "converter.options.extract.image.":
    ///
    ///     path              the folder, made when missing; without it the current one
    ///     file.prefix
    ///     color.image.type  1 BMP, 2 JPEG, 3 PNG, 4 TIFF, 5 GIF; otherwise what suits the picture
    ///     mono.image.type   the same for pictures of 1 bit per pixel; without it the type of the others
    ///
    /// **`shownFolder` only appears in the log**, which gets HTML from the message keys "ImageOutputFolderIs",
    /// "ExtractImageMessage" (thumbnail, link, page), "FailedSaveImage" (path) and "ImageNotFound". The paths written
    /// are appended to `writtenFiles`, which may be null. `Success` when there is at least one, `IOError` when every
    /// save failed, `NoImagesToExtract` without pictures, `InternalError` when the document cannot be read.
    virtual CTavroFilterStatus ExtractImages(CTavroDocBase* document, char16_t const* shownFolder,
                                             std::vector<std::u16string>* writtenFiles);
    /// Closes and deletes a document, also one that the host has made with `new`: 1. On 0 it is not deleted.
    virtual int CloseDocument(CTavroDocBase* document);
    /// Always 0, even for an open document.
    virtual int IsDocumentValid(void const* document);
    /// The filter of that id, which stays the application's, or null. The first request for an id asks every module for
    /// its filter and frees those modules that have neither a filter nor a renderer, unless a property of the
    /// application is of one of their classes.
    virtual CTavroDocFilter* GetTavroFilter(char16_t const* id);
    /// The renderer of that id, which stays its module's, or null.
    virtual CTavroRender* GetTavroRender(char16_t const* id);

    /// The detector of the process, never null; an application made after an earlier one was deleted answers it too.
    LanguageDetector* GetLanguageDetector() noexcept;
    /// Copies the record for the calling thread's conversions; null takes it back.
    void SetConversionThreadContext(SSynckedData const* context);
    /// Frees all modules, without deleting their filters, and removes announced temporary files. Filters and renderers
    /// handed out before must not be used again, and there are none from then on. Properties whose items are of a
    /// module's class are removed first. Answers 1.
    int Terminate();
    /// Forgets the filters. They are deleted only when every module is still loaded and has a `GetFilter`. Answers 1.
    int UnloadFilters();

private:
    friend CTavroCore;

    struct Plugins;
    struct State;

    CTavroApplication();

    bool LoadRenders();
    bool LoadFilters();
    CTavroDocFilter* findFilter(std::u16string const& id);

    std::unique_ptr<Plugins> plugins_;
    std::unique_ptr<State> state_;
};

/// The application, which is made when there is none. Null when that fails, and for the initialisers of a module that
/// it is loading.
extern "C" TAVRO_API CTavroApplication* GetAppCore();
/// The application if it exists, else null.
TAVRO_API CTavroApplication* GetAppCoreLoaded();
