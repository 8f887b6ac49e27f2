// What a plug-in implements. A plug-in is a shared object named *.flt in the support directory that defines
// `GetFilter`, `GetRender` or both; examples/plaintext is a whole one. The shared objects that it needs are looked for
// beside it first, and then where the loader looks.
//
// One filter serves all threads at once. Each load or save gets an import or export object of its own.
#pragma once

#include <cstdint>
#include <string>

#include "tavro/app/doc_info.h"
#include "tavro/app/filter_status.h"
#include "tavro/app/host.h"

class CTavroApplication;
class CTavroDoc;

/// One conversion: the base of import and export objects. It reports to the progress indicator of the calling thread,
/// and to nobody when there is none or the document has no application.
class TAVRO_API CTavroFilter {
public:
    virtual ~CTavroFilter();

    /// Does the work, inside a transaction that the application starts and commits. `InternalError` here.
    virtual CTavroFilterStatus Run();

    /// Says how many turns the work has, at least one, and starts the progress anew.
    void SetMaxTurns(int turns);
    /// Reports the percentage when it has changed. These two answer 0 when the host asks to stop.
    int SetCurrentTurn(int turn);
    int SetInfoText(char16_t const* first, char16_t const* second);
    void AddLogText(char16_t const* text, ProcessingMessageType type);

protected:
    CTavroFilter(char16_t const* name, CTavroDocBase* document);

    /// Whether the host has ever asked this conversion to stop.
    bool IsCanceled() const noexcept { return canceled_; }
    CTavroDocBase* GetDocument() const noexcept { return document_; }
    std::u16string const& GetName() const noexcept { return name_; }

private:
    static constexpr std::int32_t kNothingReported = -1;

    IProgress* progress() const;

    bool canceled_ = false;
    CTavroDocBase* document_;
    std::u16string name_;
    std::int32_t maxTurns_ = 1;
    std::int32_t lastPercentage_ = kNothingReported;
};

/// Its `Run` fills the document.
class TAVRO_API CTavroImport : public CTavroFilter {
public:
    CTavroImport(char16_t const* name, CTavroDocBase* document) : CTavroFilter(name, document) {}
    ~CTavroImport() override;
};

/// Its `Run` writes the document out.
class TAVRO_API CTavroExport : public CTavroFilter {
public:
    CTavroExport(char16_t const* name, CTavroDocBase* document) : CTavroFilter(name, document) {}
    ~CTavroExport() override;
};

/// A file format: it makes the objects that load and save it.
class TAVRO_API CTavroDocFilter {
public:
    CTavroDocFilter() = default;
    CTavroDocFilter(CTavroDocFilter const&) = default;
    CTavroDocFilter& operator=(CTavroDocFilter const&) = default;
    virtual ~CTavroDocFilter();

    /// A new object, which the application runs and deletes. Null, as here, fails the request with `InternalError`.
    virtual CTavroImport* GetImportObj(STavroDocInfo const& request);
    virtual CTavroExport* GetExportObj(STavroDocInfo const& request);
    /// The id by which hosts ask for the filter.
    virtual char16_t const* GetInfo();
    /// The key under which a host's locale manager has the message; a filter with codes of its own adds their keys.
    virtual char16_t const* GetStatusMessage(CTavroFilterStatus status);

    /// "InternalErrorDesc" for a code without a key. "FileHasCopyPtotectionDesc" is spelt so in the hosts' catalogues.
    static char16_t const* GetStatusMessageStatic(CTavroFilterStatus status) noexcept;
};

/// Draws documents. The library only hands renderers to the host: it calls nothing but `GetInfo`, and never deletes
/// one. Here the operations answer 0 or null.
class TAVRO_API CTavroRender {
public:
    CTavroRender() = default;
    CTavroRender(CTavroRender const&) = default;
    CTavroRender& operator=(CTavroRender const&) = default;
    virtual ~CTavroRender();

    virtual int AttachDocument(CTavroDoc* document);
    virtual CTavroDoc* GetDocument();
    virtual int Render();
    virtual int SetApplication(CTavroApplication* application);
    /// The id by which hosts ask for the renderer.
    virtual char16_t const* GetInfo();
};

extern "C" {
/// For a plug-in to define: a filter made with `new`, or null. It is called again whenever a host asks for an id that
/// is new to the application, which in the end deletes only the last answer.
TAVRO_API CTavroDocFilter* GetFilter();
/// For a plug-in to define: a renderer that lasts as long as the module, or null. It is called once by an application.
TAVRO_API CTavroRender* GetRender();
}
