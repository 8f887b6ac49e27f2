#include "tavro/app/flat.h"

#include <functional>
#include <memory>
#include <utility>

#include "app/flat/members.h"
#include "platform/tpal/language_names.h"
#include "platform/tpal/zero_search.h"
#include "tavro/app/converter_model.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/text_box.h"
#include "tavro/tables/table.h"
#include "tavro/text/paragraph.h"
#include "tavro/tpal/unicode.h"

// An empty pointer throws `CTDBException` when it is used. So a reference that names nothing, or an object of another
// class, needs no test of its own here: it ends as a failure in `statusOf`.

namespace tavro::flat {
namespace {

constexpr std::uint32_t kLastUnnamedLanguage = 1;
constexpr std::size_t kLanguageNameCapacity = 6;

/// By `TavroFlatCollection`, from 1.
constexpr TavroRef (CTavroModelBase::*kCollections[])() const = {
    &CTavroModelBase::GetFontCollection,      &CTavroModelBase::GetImageCollection,
    &CTavroModelBase::GetLayerCollection,     &CTavroModelBase::GetClippingCollection,
    &CTavroModelBase::GetWatermarkCollection, &CTavroModelBase::GetListCollection,
    &CTavroModelBase::GetListStyleCollection, &CTavroModelBase::GetBookmarkCollection,
    &CTavroModelBase::GetHyperlinkCollection, &CTavroModelBase::GetRootContentColl,
    &CTavroModelBase::GetParStyleCollection,
};

/// `work` answers whether it succeeded. Only the database's exception counts as a failure; any other passes.
template <class Work>
std::uint32_t statusOf(Work work) {
    try {
        return work() ? TavroFlatSuccess : TavroFlatFailure;
    } catch (CTDBException const&) {
        return TavroFlatFailure;
    }
}

/// Clears `output` and gives it what `find` answers: a value, or an optional one.
template <class Value, class Find>
std::uint32_t answer(Value* output, Find find) {
    if (!output) return TavroFlatFailure;
    *output = {};
    return statusOf([&] {
        std::optional<Value> const value = find();
        if (value) *output = *value;
        return value.has_value();
    });
}

TavroRef modelOf(void* document) { return document ? static_cast<CTavroDocBase*>(document)->GetModelRef() : nullptr; }

std::optional<TavroRef> childAt(TavroRef parent, std::size_t index) {
    TavroRef const child = openForRead(parent)->GetCollection().at(index);
    return child ? std::optional(child) : std::nullopt;
}

enum class Buffer { Language, Member };

/// Keeps `text` until the thread's next use of that buffer. The buffer is held by a plain pointer, so that a call made
/// after the thread's destructors starts afresh.
template <Buffer>
std::u16string_view keep(std::u16string text) {
    static constinit thread_local std::u16string* buffer = nullptr;
    static thread_local struct Owner {
        ~Owner() { delete std::exchange(buffer, nullptr); }
    } const owner;
    if (!buffer) buffer = new std::u16string;
    return *buffer = std::move(text);
}

/// A text is read up to its first zero, as a host that is handed a zero-terminated text would read it.
std::u16string_view upToFirstZero(std::u16string const& text) { return {text.data(), pal::LengthBeforeZero(text)}; }

/// Zero-terminated.
std::optional<std::u16string_view> lastingView(std::optional<Text> text) {
    if (!text) return std::nullopt;
    if (auto* const copy = std::get_if<std::u16string>(&*text)) return keep<Buffer::Member>(std::move(*copy));
    CTavroParItem const* const item = std::get<CTavroParItem const*>(*text);
    if (!item) return std::nullopt;
    return upToFirstZero(item->GetTextRef());
}

std::u16string nameOfLanguage(std::uint32_t language) {
    char16_t name[kLanguageNameCapacity] = {};
    return language > kLastUnnamedLanguage && tpal_GetNameFromLanguage(language, name) ? name : u"";
}

}  // namespace
}  // namespace tavro::flat

using namespace tavro;
using namespace tavro::flat;

std::uint32_t TavroModelGetCollection(CTavroDocBase* document, int number, TavroRef* collection) {
    return answer(collection, [&]() -> std::optional<TavroRef> {
        if (number < 1 || number > std::ssize(kCollections)) return std::nullopt;
        auto const model = openForRead<CTavroModelBase>(modelOf(document));
        auto const getter = kCollections[number - 1];
        return std::invoke(getter, *model);
    });
}

std::uint32_t TavroDefaultParagraphStyle(void* document, TavroRef* style) {
    return answer(style, [&] { return openForRead<CTavroModelBase>(modelOf(document))->GetDefaultParStyle(); });
}

std::uint32_t TavroDefaultSection(void* document, TavroRef* section) {
    return answer(section, [&] { return openForRead<CTavroModelBase>(modelOf(document))->GetDefaultSection(); });
}

std::uint32_t TavroModelGetLanguage(void* document, bool detect, unsigned* length, unsigned* tag,
                                    char16_t const** text) {
    return statusOf([&] {
        if (!length || !tag || !text) return false;
        if (!openForRead<CTavroModelBase>(modelOf(document))->IsConverterModel()) return false;
        auto const model = openForWrite<CTavroConverterModel>(modelOf(document));
        auto const name =
            keep<Buffer::Language>(detect ? pal::ToUCS2(model->DetectDocumentLanguage(), pal::CodePage::Default)
                                          : nameOfLanguage(model->GetDocumentLanguage()));
        *tag = TavroFlatUtf16;
        *text = name.data();
        *length = static_cast<unsigned>(name.size());
        return true;
    });
}

std::uint32_t TavroCollectionGetSize(TavroRef collection, std::uint32_t* size) {
    return answer(size, [&] { return static_cast<std::uint32_t>(openForRead(collection)->GetSize()); });
}

std::uint32_t TavroDocObjectCollectionGetSize(TavroRef collection, unsigned* size) {
    return TavroCollectionGetSize(collection, size);
}

std::uint32_t TavroCollectionGetItem(TavroRef collection, int index, TavroRef* child) {
    return answer(child, [&] {
        auto const found = index < 0 ? std::nullopt : childAt(collection, static_cast<std::size_t>(index));
        return found && openForRead(*found) ? found : std::nullopt;
    });
}

std::uint32_t TavroDocObjectCollectionGetItem(TavroRef collection, unsigned index, TavroRef* child) {
    return answer(child, [&] { return childAt(collection, index); });
}

std::uint32_t TavroObjectGetID(TavroRef object, std::uint32_t* id) {
    return answer(id, [&] { return openForRead(object)->GetID(); });
}

std::uint32_t TavroObjectGetType(TavroRef object, std::uint32_t* kind) {
    return answer(kind, [&] { return static_cast<std::uint32_t>(openForRead(object)->GetType()); });
}

std::uint32_t TavroParagraphSize(TavroRef paragraph, std::uint32_t* size) {
    return answer(size, [&] {
        return static_cast<std::uint32_t>(paragraph ? openForRead<CTavroParagraph>(paragraph)->Size() : 0);
    });
}

std::uint32_t TavroTableGetCellMember(TavroRef table, std::uint32_t row, std::uint32_t column, TavroRef* cell) {
    return answer(cell, [&] { return openForWrite<CTavroTable>(table)->GetCellRef(row, column); });
}

std::uint32_t TavroTextBoxCollection(TavroRef textBox, TavroRef* content) {
    return answer(content, [&] { return openForRead<CTavroTextBox>(textBox)->GetRootContentColl(); });
}

std::uint32_t TavroImageGetCxImage(TavroRef picture, CxImage** image) {
    return answer(image, [&]() -> std::optional<CxImage*> {
        auto const opened = openForRead<CTavroImage>(picture);
        if (!opened) return std::nullopt;
        auto copy = std::make_unique<CxImage>();
        attempt([&] { opened->GetImage().cloneImage(copy.get()); });
        return copy.release();
    });
}

std::uint32_t TavroObjectGetDoubleMember(TavroRef object, char16_t const* name, int index, double* value) {
    return answer(value, [&] { return doubleMember({*openForRead(object), index}, pal::viewOf(name)); });
}

std::uint32_t TavroObjectGetIntegralMember(TavroRef object, char16_t const* name, int index, std::uint32_t* value) {
    return answer(value, [&] { return integralMember({*openForRead(object), index}, pal::viewOf(name)); });
}

std::uint32_t TavroObjectGetReferenceMember(CTavroDocBase* document, TavroRef object, char16_t const* name, int index,
                                            TavroRef* value) {
    return answer(value, [&]() -> std::optional<TavroRef> {
        auto const opened = openForRead(object);
        if (!modelOf(document) || opened->GetDocument() != document) return std::nullopt;
        return referenceMember({*opened, index}, pal::viewOf(name));
    });
}

std::uint32_t TavroObjectGetStringMember(TavroRef object, char16_t const* name, int index, std::uint32_t* length,
                                         std::uint32_t* tag, char16_t const** text) {
    if (length) *length = 0;
    if (tag) *tag = TavroFlatUtf16;
    return answer(text, [&]() -> std::optional<char16_t const*> {
        if (!length || !tag) return std::nullopt;
        auto const view = lastingView(textMember({*openForRead(object), index}, pal::viewOf(name)));
        if (!view) return std::nullopt;
        *length = static_cast<std::uint32_t>(view->size());
        return view->data();
    });
}
