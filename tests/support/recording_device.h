// A device that writes down what it is told, and the other things that a drawing test needs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tavro/core/device.h"
#include "tavro/graphics/text_selection.h"

namespace tavro::test {

using Calls = std::vector<std::string>;

/// Logs each call by name: "image", "graphic", "open", "close", "text", "hit", "begin watermark", "draw watermark" and
/// "end watermark". A record's pointers last only for the call, so look at those in the hook of its kind.
class RecordingDevice : public ITavroDeviceContextBase {
public:
    template <class Record>
    using Hook = std::function<void(Record const&)>;

    int DrawImage(TavroImageInfo const& image) override { return receive("image", onImage, image); }
    int DrawGraphic(TavroGraphicInfo const& graphic) override { return receive("graphic", onGraphic, graphic); }
    int OpenTextBlock(TavroTextBlockInfo const& block) override { return receive("open", onOpenBlock, block); }
    int CloseTextBlock(TavroTextBlockInfo const& block) override { return receive("close", {}, block); }
    int DrawText(TavroTextInfo const& text) override { return receive("text", onText, text); }
    int HitTestText(TavroTextInfo const& text, Folix_Export::PDFRECT const&, CTavroSelectionType,
                    std::set<CSelectedInterval>& selected) override {
        selected = hits[text.text];
        return receive("hit", onText, text);
    }
    int BeginWatermarkBlock(TavroWatermarkBlockInfo const& block) override {
        return receive("begin watermark", onWatermark, block);
    }
    int EndWatermarkBlock(TavroWatermarkBlockInfo const& block) override { return receive("end watermark", {}, block); }
    int DrawWatermarkBlock(TavroWatermarkBlockInfo const& block) override {
        return receive("draw watermark", {}, block);
    }

    Calls calls;
    /// What the calls of a name answer in place of 0.
    std::map<std::string, int> answers;
    /// The name of the calls that throw.
    std::string throwsIn;
    /// What a hit-test finds in the runs with a text.
    std::map<std::u16string, std::set<CSelectedInterval>> hits;

    Hook<TavroImageInfo> onImage;
    Hook<TavroGraphicInfo> onGraphic;
    Hook<TavroTextBlockInfo> onOpenBlock;
    Hook<TavroTextInfo> onText;
    Hook<TavroWatermarkBlockInfo> onWatermark;

private:
    template <class Record>
    int receive(std::string const& name, Hook<Record> const& hook, Record const& record) {
        calls.push_back(name);
        if (hook) hook(record);
        if (name == throwsIn) throw std::bad_function_call();
        return answers[name];
    }
};

/// Information that adds "<" and ">" to its device's log for `BeginObject` and `EndObject`.
class RecordingInfo : public TavroDeviceContextInfo {
public:
    explicit RecordingInfo(RecordingDevice& device, windows::HDC context = nullptr,
                           CTavroDeviceContextType type = CTavroDeviceContextType::GDI, TavroRef object = nullptr,
                           CTavroDeviceContextSubType subType = CTavroDeviceContextSubType::Screen)
        : TavroDeviceContextInfo(&device, type, object, subType, context), calls_(&device.calls) {}

    void BeginObject(CTavroDocObject const*) const override { calls_->emplace_back("<"); }
    void EndObject(CTavroDocObject const*) const override { calls_->emplace_back(">"); }

private:
    Calls* calls_;
};

/// What a host's page is to a hit-test. Make one with `adopt(new Page(&document))`.
class Page : public CTavroDocObject {
public:
    explicit Page(CTavroDocBase* document) : CTavroDocObject(document, CTavroObjType::Page) {}
};

/// Receives the answers of `identify`, and deletes them.
struct Selection : std::vector<TavroSelectionItem*> {
    Selection() = default;
    Selection(Selection const&) = delete;
    Selection& operator=(Selection const&) = delete;
    ~Selection() {
        for (TavroSelectionItem const* const item : *this) delete item;
    }
};

}  // namespace tavro::test
