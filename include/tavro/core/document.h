// Documents. One thread at a time may use a document, inside a transaction of that thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tavro/core/doc_object.h"

class CTavroApplicationBase;
class CTavroPaginator;
namespace tavro {
class ObjectIdMap;
}

enum class CTavroDocObjectOpenError : std::uint32_t { Opened = 0, Failed = 2 };

/// What plug-ins want to remember about a conversion. The library only keeps it.
struct CTavroDocConversionStat {
    /// Plug-ins derive their own entries from it.
    struct TAVRO_API Entry {
        virtual ~Entry() = default;
    };

    std::uint16_t flags = 0;
    std::vector<std::unique_ptr<Entry>> entries;
};

/// The unit that is created, filled, saved and closed. The object database holds its objects; the document numbers
/// them, knows the model root from which all are reached, and removes them when it is closed.
class TAVRO_API CTavroDocBase {
public:
    CTavroDocBase();
    CTavroDocBase(CTavroDocBase const&) = delete;
    CTavroDocBase& operator=(CTavroDocBase const&) = delete;
    /// Close the document first. Objects that are still attached are dropped without their removal hooks, and the
    /// paginator is not deleted.
    virtual ~CTavroDocBase();

    /// Has the model root build its collections. False when that fails or no model root is set.
    virtual bool NewDocument();
    /// Deletes the paginator, closes the model, removes every object still attached and forgets the history. Answers
    /// what the model's `CloseModel` does, true without a model. Exceptions pass.
    virtual bool CloseDocument();
    /// Null unless the document has undo and redo.
    virtual tavro::vaultbase::ObjectHistoryTracker* getHistoryTracker() { return nullptr; }

    /// Gives a stored object `id`, or the next free id for 0: 1. 0 when the object is not stored, has an id or a
    /// document already, or the id is another object's.
    int AttachObject(CTavroDocObject* object, std::uint32_t id);
    /// Clears the object's id and document: 1 when that was this document, else 0.
    int DetachObject(CTavroDocObject* object);

    /// Opens into `object`; pair it with `CloseObject`. An unknown id fails and leaves the pointer as it was.
    CTavroDocObjectOpenError OpenObject(std::uint32_t id, CTDBObjectOpenStatus status, CTavroDocObjectPtr& object);
    /// Fails only when opening throws: a stale reference gives `Opened` and an empty pointer.
    CTavroDocObjectOpenError OpenObject(TavroRef reference, CTDBObjectOpenStatus status, CTavroDocObjectPtr& object);
    /// 1, or 0 for an empty pointer, an object that is not open, or no transaction.
    int CloseObject(CTavroDocObjectPtr object);

    /// Null for an id that no object has.
    TavroRef ToTavroRef(std::uint32_t id) const noexcept;
    std::size_t ObjectsNum() const noexcept;

    /// The `CTavroModelBase`; null until it is set, and after closing.
    TavroRef GetModelRef() const noexcept { return modelRoot_; }
    void SetModelRef(TavroRef modelRoot) noexcept { modelRoot_ = modelRoot; }

    CTavroApplicationBase* GetApplication() const noexcept { return application_; }
    void SetParentApp(CTavroApplicationBase* application) noexcept { application_ = application; }

    CTavroPaginator* GetModelPaginator() const noexcept { return paginator_; }
    /// The document deletes the paginator that it holds when it closes. One held before is the caller's again.
    void SetModelPaginator(CTavroPaginator* paginator) noexcept { paginator_ = paginator; }

    /// Glyph metrics differ for documents that come from slides.
    bool IsPowerPointDocument() const noexcept { return isPowerPoint_; }
    void SetIsPowerPointDocument(bool isPowerPoint) noexcept { isPowerPoint_ = isPowerPoint; }

    CTavroDocConversionStat& GetDocConversionStat() noexcept { return statistics_; }
    CTavroDocConversionStat const& GetDocConversionStat() const noexcept { return statistics_; }
    /// Does nothing: the statistics are the plug-ins' to report.
    void DumpStats() const noexcept {}

protected:
    tavro::ObjectIdMap& objectIds() noexcept { return *objectIds_; }

private:
    friend class CTavroDocObject;  // Keeps the id map in step.

    static constexpr std::uint32_t kAlive = 0xDCB5;
    static constexpr std::uint32_t kDestroyed = 0xDEAD;

    /// The id that asking for `wanted` would give; 0 when it is taken or none is left.
    std::uint32_t availableId(std::uint32_t wanted) const noexcept;
    bool closeModel();
    void removeAttachedObjects();
    void abandonAttachedObjects() noexcept;

    std::uint32_t volatile livenessMarker_ = kAlive;  ///< For reading in a debugger or a core dump.
    TavroRef modelRoot_ = nullptr;
    CTavroApplicationBase* application_ = nullptr;
    CTavroPaginator* paginator_ = nullptr;
    CTavroDocConversionStat statistics_;
    bool isPowerPoint_ = false;
    std::unique_ptr<tavro::ObjectIdMap> objectIds_;
    std::uint64_t nextId_ = 1;  ///< Wider than an id, so that it cannot wrap around.
};
