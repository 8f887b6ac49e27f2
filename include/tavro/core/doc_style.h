#pragma once

#include <cstdint>
#include <string>

#include "tavro/core/doc_object.h"
#include "tavro/core/object_ptr.h"

/// What all styles share: a name, the style that it is based on, and a count of those who use it. A style that is based
/// on another is one of that style's users.
class TAVRO_API CTavroDocStyle : public CTavroDocObject {
public:
    char16_t const* GetStyleName() const { return read(name_).c_str(); }
    /// Null changes nothing.
    void SetStyleName(char16_t const* name);

    TavroRef GetStyleBasedOn() const { return read(basedOn_); }
    /// Takes a style, or null for none: 1. 0, and no change, for anything else and when the chain would come back to
    /// this style.
    int SetStyleBasedOn(TavroRef style);

    std::uint32_t GetUseCount() const { return read(useCount_); }
    /// Each answers the new count, which never falls below 0. The holder is not remembered.
    std::uint32_t AttachStyle(TavroRef holder);
    std::uint32_t DetachStyle(TavroRef holder);

    /// For the classes that use a style: moves the use of `holder` from the style `held` to `style`, which may be null,
    /// and stores that in `held`. False, and no change, when `style` names no style.
    static bool MoveUse(TavroRef holder, TavroRef& held, TavroRef style);

    /// The use count is not copied.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    CTavroDocStyle(CTavroDocBase* document, CTavroObjType type) : CTavroDocObject(document, type) {}

    TavroRef BasedOn() const noexcept { return basedOn_; }
    void releaseUses() override;

    /// Asks this style and then each that it is based on, passing over those that are no `Style`, until `test` holds.
    template <class Style, class Test>
    bool anyInChain(Test test) const {
        CTDBObjectPtrT<CTavroDocStyle const> base;
        for (CTavroDocStyle const* style = &read(*this); style; style = base.get()) {
            Style const* const typed = tavro::objectCast<Style>(style);
            if (typed && test(*typed)) return true;
            if (!style->basedOn_) break;
            base = tavro::openForRead<CTavroDocStyle>(style->basedOn_);
        }
        return false;
    }

private:
    TavroRef basedOn_ = nullptr;
    std::u16string name_;
    std::uint32_t useCount_ = 0;
};
