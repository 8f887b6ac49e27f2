// Finds installed fonts, and keeps the fonts that were loaded for all threads of the process.

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <tuple>

#include "platform/folix/font_file.h"
#include "tavro/folix/subst_font_info.h"
#include "tavro/tpal/unicode.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kMaxWeight = 1000;

struct FontRequest {
    std::string family;
    std::uint32_t weight = 0;
    bool italic = false;

    auto operator<=>(FontRequest const&) const = default;
};

struct FaceLocation {
    fs::path path;
    std::uint32_t index = 0;
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

FcChar8 const* fontconfigText(char const* text) { return reinterpret_cast<FcChar8 const*>(text); }

Pattern patternOf(FontRequest const& request) {
    Pattern pattern(FcPatternCreate(), &FcPatternDestroy);
    auto const weight = FcWeightFromOpenType(static_cast<int>(std::min(request.weight, kMaxWeight)));
    // The language is fixed so that the match does not depend on the locale.
    bool const complete =
        pattern && FcPatternAddString(pattern.get(), FC_FAMILY, fontconfigText(request.family.c_str())) &&
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight) &&
        FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN) &&
        FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue) && FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue) &&
        FcPatternAddString(pattern.get(), FC_LANG, fontconfigText("en"));
    if (!complete) throw std::bad_alloc();
    return pattern;
}

/// Works with a configuration of its own, and so leaves Fontconfig's process-wide one to the host. That takes some
/// milliseconds, once for each request.
FaceLocation locate(FontRequest const& request) {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> const config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    if (!config) throw FontError("the configuration of the installed fonts cannot be read");
    auto const pattern = patternOf(request);
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern const match(FcFontMatch(config.get(), pattern.get(), &result), &FcPatternDestroy);

    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw FontError("no font is installed that could stand in for " + request.family);
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<char const*>(file), static_cast<std::uint32_t>(index)};
}

class FontLibrary {
public:
    static FontLibrary& instance() {
        static auto& library = *new FontLibrary;
        return library;
    }

    SubstFontInfoPtr find(FontRequest const& request) {
        std::scoped_lock const lock(mutex_);
        if (auto const known = matches_.find(request); known != matches_.end()) return known->second;
        return matches_.emplace(request, loadLocked(locate(request))).first->second;
    }

    SubstFontInfoPtr load(FaceLocation const& face) {
        std::scoped_lock const lock(mutex_);
        return loadLocked(face);
    }

private:
    /// Path, face index, size and time of the last change.
    using FileVersion = std::tuple<std::string, std::uint32_t, std::uintmax_t, fs::file_time_type>;

    static FileVersion versionOf(FaceLocation const& face) {
        try {
            return {fs::absolute(face.path), face.index, fs::file_size(face.path), fs::last_write_time(face.path)};
        } catch (fs::filesystem_error const& error) {
            folix::throwFontFileError(face.path, error.code().message());
        }
    }

    SubstFontInfoPtr loadLocked(FaceLocation const& face) {
        auto version = versionOf(face);
        if (auto const known = files_.find(version); known != files_.end()) return known->second;
        // An importer may load a temporary file for every embedded font: let go of those that nobody uses any more.
        std::erase_if(files_, [](auto const& entry) { return entry.second->GetRefCount() == 1; });
        return files_.emplace(std::move(version), folix::readFontFile(face.path, face.index)).first->second;
    }

    std::mutex mutex_;
    std::map<FontRequest, SubstFontInfoPtr> matches_;
    std::map<FileVersion, SubstFontInfoPtr> files_;
};

}  // namespace

SubstFontInfoPtr findInstalledFont(std::u16string_view family, std::uint32_t weight, bool italic) {
    return FontLibrary::instance().find({pal::ToUTF8(family), weight, italic});
}

SubstFontInfoPtr loadFontFile(std::u16string_view path, std::uint32_t faceIndex) {
    return FontLibrary::instance().load({pal::ToUTF8(path), faceIndex});
}

}  // namespace tavro
