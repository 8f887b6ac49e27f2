/*
 * Checks the image store's ids and reference counts, its search by content, its bitmap cache, its
 * files for large images and its behaviour under failures, threads and forks. An image whose bits
 * exceed inMemoryBytes goes to a file in the Images folder or, when that is blocked, to a plain
 * file that yields no bitmap. The tests watch from outside, with tempFiles for what lies on disk
 * and isLive for bitmaps. Each test has a fresh store whose ids count from 1, but the encryption
 * setting is global, so the fixture switches it off again.
 */
#include "tavro/graphics/image_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "support/images.h"
#include "support/resource_limit.h"
#include "support/trace_capture.h"
#include "tavro/core/exception.h"
#include "tavro/folix/environment.h"
#include "tavro/tpal/temp_files.h"

namespace fs = std::filesystem;
using namespace tavro::test;
using namespace tavro::windows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Store = CTavroImageFillManager;

namespace {

fs::path tempFolder() { return tavro::pal::TavroTempFileManager().GetTempDirectory(); }

std::vector<fs::path> tempFiles() {
    std::vector<fs::path> files;
    for (auto const& entry : fs::recursive_directory_iterator(tempFolder())) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

std::string_view textOf(std::span<std::uint8_t const> bytes) {
    return {reinterpret_cast<char const*>(bytes.data()), bytes.size()};
}

bool isLive(HBITMAP bitmap) { return readBitmap(bitmap).has_value(); }

/// Keeps large images out of their usual folder by taking its name.
struct BlockedImagesFolder {
    BlockedImagesFolder() {
        // fs::remove takes a directory only when it is empty and throws otherwise, so the folder
        // cannot be blocked while an image file lies in it.
        fs::remove(tempFolder() / "Images");
        fs::create_symlink("missing", tempFolder() / "Images");
    }
    ~BlockedImagesFolder() { fs::remove(tempFolder() / "Images"); }
};

/// Runs `child` in a forked copy of this process and answers its exit status, -1 when it did not exit. The copy skips
/// the clean-up of what it shares with its parent by leaving with `_exit`, unless `child` exits by itself; either way
/// its own temporary folder goes.
int exitStatusOf(std::function<int()> const& child) {
    std::fflush(nullptr);  // Or the child would write out again what the parent had buffered.
    pid_t const pid = fork();
    if (pid == 0) {
        int const status = child();
        std::error_code ignored;
        fs::remove_all(tempFolder(), ignored);
        _exit(status);
    }
    int status = 0;
    // The order matters: after a failed fork, waitpid with -1 would wait for any child, and the
    // status means something only once waitpid has succeeded.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class ImageStore : public testing::Test {
protected:
    ~ImageStore() override { GetApplicationEnvironment().SetEncryptTempFiles(false); }

    std::uint32_t add(CxImage const& image, bool share = false) { return store.CreateImageFillObject(image, share); }
    // The unique_ptr deletes the object that GetImage hands over, once its content has been moved
    // out. The pointer is not tested, so a failed load has to come as an invalid image and not as
    // null.
    CxImage load(std::uint32_t id) { return std::move(*std::unique_ptr<CxImage>(store.GetImage(id))); }
    /// A bitmap that counts for `bytes` + 1 in the cache.
    HBITMAP cacheBitmapOf(std::uint32_t bytes) { return store.GetCache(add(CxImage(bytes, 1, 8))).bitmap; }

    Store store;
    // A row takes 903 bytes, padded to 904, so the bits come to 136,504 bytes. That is above the
    // usual limit of 131,072 and sends the image to a file.
    CxImage const large = withAlpha(noiseImage(301, 151, 24));
};

}  // namespace

TEST_F(ImageStore, GivesBackWhatItTookFromMemoryAndFromFiles) {
    for (std::uint64_t const inMemoryBytes : {131'072, 0}) {
        store.GetLimits().inMemoryBytes = inMemoryBytes;
        for (std::uint32_t const bpp : {1, 4, 8, 24}) {
            auto const plain = noiseImage(13, 5, bpp);
            auto keyed = plain;
            keyed.SetTransparentIndex(1);
            // The index -2 stands for no transparency and -1 for an alpha plane. A transparent
            // colour gives its own index, except at 24 bits, where there is no palette and the
            // image counts as plain.
            std::pair<CxImage, int> const cases[] = {{plain, -2}, {keyed, bpp == 24 ? -2 : 1}, {withAlpha(plain), -1}};
            for (auto const& [image, transparentIndex] : cases) {
                auto const id = add(image);
                EXPECT_TRUE(identical(load(id), image)) << bpp;
                auto const cache = store.GetCache(id);
                auto const bitmap = readBitmap(cache.bitmap).value();
                EXPECT_EQ(cache.transparentIndex, transparentIndex);
                EXPECT_EQ(textOf({bitmap.bits.data.get(), bitmap.bits.size}), textOf(image.GetBits()));
                EXPECT_THAT(bitmap.info.bmiColors, testing::ElementsAreArray(image.GetPalette()));
            }
        }
    }
}

TEST_F(ImageStore, CountsReferencesAndForgetsAnIdForGood) {
    EXPECT_EQ(add(large), 1);
    EXPECT_EQ(add(large), 2);
    // Sharing finds the first of the two equal images and adds a reference to it, so id 1 takes
    // two releases to go.
    EXPECT_EQ(add(large, true), 1);
    auto const bitmap = store.GetCache(1).bitmap;
    EXPECT_EQ(store.ReleaseImage(1), 1);
    EXPECT_EQ(store.ReleaseImage(1), 0);
    EXPECT_FALSE(isLive(bitmap));
    EXPECT_EQ(store.FindEqualImage(large), 2);
    store.RemoveFromHashIndex(2);
    EXPECT_EQ(store.FindEqualImage(large), 0);
    // Without an image passed in, the store indexes the one it already holds under the id.
    store.AddToHashIndex(2, nullptr);
    EXPECT_EQ(store.FindEqualImage(large), 2);
    EXPECT_EQ(store.ReleaseImage(2), 0);
    EXPECT_THAT(tempFiles(), IsEmpty());
    // Freed ids are not handed out again: 1 and 2 are gone, and the same content now gets 3.
    EXPECT_EQ(add(large, true), 3);

    using Unknown = CTavroCoreImageManagerException;
    EXPECT_THAT([&] { store.AddImageRef(1); }, testing::ThrowsMessage<Unknown>("Unable to find the image"));
    EXPECT_THROW(store.ReleaseImage(1), Unknown);
    EXPECT_THROW(store.GetImage(0), Unknown);
    EXPECT_THROW(store.GetCache(1), Unknown);
    // Unlike the four calls above, these two pass over an unknown id in silence, and they must not
    // make the search find id 1.
    store.UpdateImage(1, &large);
    store.AddToHashIndex(1, &large);
    EXPECT_EQ(store.FindEqualImage(large), 3);
}

TEST_F(ImageStore, SharesOnlyWhatLooksTheSame) {
    struct Case {
        char const* change;
        std::function<void(CxImage&)> apply;
        bool shared;
    };
    // A row of 13 one-bit pixels uses 2 bytes and is padded to 4. The second byte holds 5 pixels
    // in its high bits, so 0x08 is the last pixel, 0x07 touches unused bits and byte 3 is padding.
    Case const cases[] = {
        {"bits behind the last pixel", [](CxImage& image) { image.GetRow(2)[1] ^= 0x07; }, true},
        {"row padding", [](CxImage& image) { image.GetRow(2)[3] ^= 0xFF; }, true},
        {"last pixel", [](CxImage& image) { image.GetRow(2)[1] ^= 0x08; }, false},
        {"x resolution", [](CxImage& image) { image.SetXDPI(301); }, false},
        {"y resolution", [](CxImage& image) { image.SetYDPI(151); }, false},
        {"palette", [](CxImage& image) { ++image.GetPalette()[1].rgbGreen; }, false},
        {"a transparent colour", [](CxImage& image) { image.SetTransparentIndex(0); }, false},
        {"another transparent colour", [](CxImage& image) { image.SetTransparentIndex(1); }, false},
        {"an alpha plane", [](CxImage& image) { image.CreateAlpha(); }, false},
        {"another alpha plane", [](CxImage& image) { image = withAlpha(image); }, false},
    };
    auto const original = noiseImage(13, 5, 1);
    auto newestId = add(original);
    for (auto const& [change, apply, shared] : cases) {
        auto image = original;
        apply(image);
        // An image that is not shared stays in the store under a new id, so later cases must
        // differ from the earlier ones as well as from the original.
        auto const expectedId = shared ? 1 : ++newestId;
        EXPECT_EQ(add(image, true), expectedId) << change;
        EXPECT_EQ(store.FindEqualImage(image), expectedId) << change;
    }
}

TEST_F(ImageStore, HashesDimensionsAndSampledBytes) {
    CxImage image(3, 2, 8);
    std::memcpy(image.GetBits().data(), "\1\2\4\0\10\20\40\0", 8);
    constexpr int kSamples = (1 + 8 + 8 + 2) + (16 + 2 + 16 + 16) + (32 + 32 + 32 + 16);
    // The octal escapes fill the rows 1, 2, 4, 0 and 8, 16, 32, 0, each ending in a padding byte.
    // The samples add up to 19 + 50 + 112 = 181, and the hash is 3 + 8192 + 134217728 + 181 =
    // 134226104.
    EXPECT_EQ(Store::CalcImageHash(&image), 3 + (2 << 12) + (8 << 24) + kSamples);
    auto const narrow = noiseImage(7, 3, 1);
    // Here no sample adds to the hash, so different images of such a size can share one, and a
    // search cannot rest on the hash alone.
    EXPECT_EQ(Store::CalcImageHash(&narrow), 7 + (3 << 12) + (1 << 24));
}

TEST_F(ImageStore, MakesATransparentColorUnique) {
    struct Case {
        std::vector<RGBQUAD> firstEntries;  // blue, green, red, reserved
        RGBQUAD unique;
    };
    // A green of 0 or 128 goes up by one and 129 goes down. In the fourth case {200, 1, 5} and
    // {199, 1, 5} are both taken, so the colour ends at {199, 1, 7}. The last case shows that a
    // different reserved byte does not make a colour unique, and that the byte is kept.
    Case const cases[] = {
        {{{0, 0, 0}, {0, 0, 0}}, {0, 1, 0}},
        {{{9, 128, 9}, {9, 128, 9}}, {9, 129, 9}},
        {{{9, 129, 9}, {9, 129, 9}}, {9, 128, 9}},
        {{{200, 0, 5}, {199, 1, 5}, {200, 1, 5}, {200, 0, 5}}, {199, 1, 7}},
        {{{0, 0, 0, 5}, {0, 0, 0, 0}}, {0, 1, 0, 5}},
    };
    for (auto const& [firstEntries, unique] : cases) {
        CxImage image(1, 1, 4);
        std::ranges::copy(firstEntries, image.GetPalette().begin());
        image.SetTransparentIndex(0);
        auto const colors = readBitmap(store.GetCache(add(image)).bitmap).value().info.bmiColors;
        EXPECT_EQ(colors[0], unique);
        EXPECT_EQ(colors[1], firstEntries[1]);
    }
}

TEST_F(ImageStore, MovesAnImageBetweenMemoryAndFileAsItsSizeChanges) {
    // 512 * 256 is exactly the limit of 131,072 bytes and stays in memory, while 4 * 32,769 is
    // 131,076 and goes to a file.
    CxImage const atLimit(512, 256, 8), aboveLimit(4, 32'769, 8);
    auto const id = add(atLimit);
    store.AddImageRef(id);
    auto const staleBitmap = store.GetCache(id).bitmap;
    EXPECT_THAT(tempFiles(), IsEmpty());

    store.UpdateImage(id, &aboveLimit);
    ASSERT_THAT(tempFiles(), SizeIs(1));
    EXPECT_THAT(tempFiles()[0].string(), testing::MatchesRegex(".*/Images/img[0-9a-f]+\\.tmp"));
    EXPECT_EQ(fs::status(tempFiles()[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(isLive(staleBitmap));
    // The store still uses its file at this point, and the image must be found by its content
    // afterwards.
    tavro::pal::TavroTempFileManager::CleanUp();
    EXPECT_EQ(store.FindEqualImage(aboveLimit), id);
    EXPECT_EQ(store.FindEqualImage(atLimit), 0);

    store.UpdateImage(id, &atLimit);
    EXPECT_THAT(tempFiles(), IsEmpty());
    EXPECT_EQ(store.ReleaseImage(id), 1);
}

TEST_F(ImageStore, EvictsTheOldestBitmapWhateverWasUsedLast) {
    std::vector<HBITMAP> bitmaps;
    for (int count = 0; count < 301; ++count) bitmaps.push_back(cacheBitmapOf(1));
    // Looking up the oldest bitmap does not move it back in the queue: the next one added still
    // pushes it out.
    EXPECT_EQ(store.GetCache(1).bitmap, bitmaps[0]);
    auto pinned = store.PinCache(2);
    cacheBitmapOf(1);
    EXPECT_FALSE(isLive(bitmaps[0]));
    // Now it is the turn of the pinned bitmap. Its handle lives on until the pin goes, and no
    // younger bitmap is taken in its place.
    cacheBitmapOf(1);
    EXPECT_TRUE(isLive(bitmaps[1]));
    pinned.reset();
    EXPECT_FALSE(isLive(bitmaps[1]));
    EXPECT_TRUE(isLive(bitmaps[2]));
    EXPECT_EQ(store.GetLimits().dibBytes, 20'000'000);
}

TEST_F(ImageStore, TakesItsByteLimitFromABitmapThatEmptiesTheCache) {
    auto& limit = store.GetLimits().dibBytes;
    limit = 2000;
    // 1201 + 799 is exactly 2000, so both fit.
    auto const first = cacheBitmapOf(1200), second = cacheBitmapOf(798);
    EXPECT_TRUE(isLive(first));
    // Another 901 makes 2901; dropping the first brings that to 1700, and the limit stays.
    cacheBitmapOf(900);
    EXPECT_FALSE(isLive(first));
    EXPECT_TRUE(isLive(second));
    EXPECT_EQ(limit, 2000);
    // 1700 + 1101 is too much, and so is 901 + 1101 = 2002 once the second has gone. With the
    // cache emptied, the limit becomes the size of the newcomer, even though that is below the old
    // 2000.
    cacheBitmapOf(1100);
    EXPECT_EQ(limit, 1101);
    EXPECT_TRUE(isLive(cacheBitmapOf(2500)));
    EXPECT_EQ(limit, 2501);
}

TEST_F(ImageStore, FallsBackToAPlainFileThatHasNoBitmap) {
    BlockedImagesFolder const blocked;
    auto const id = add(large);
    ASSERT_THAT(tempFiles(), SizeIs(1));
    EXPECT_THAT(tempFiles()[0].filename().string(), testing::StartsWith("ImManData"));
    EXPECT_TRUE(identical(load(id), large));
    EXPECT_EQ(store.GetCache(id).bitmap, nullptr);
    EXPECT_EQ(store.GetCache(id).transparentIndex, -1);
    store.ReleaseImage(id);
    EXPECT_THAT(tempFiles(), IsEmpty());
}

TEST_F(ImageStore, ReportsAFullDiskAndKeepsTheOldImage) {
    TraceCapture const trace;
    auto const small = noiseImage(4, 4, 8);
    auto const id = add(small);
    std::uint32_t refusedId = 0;
    {
        // This leaves room for the pixel rows and 10 bytes more, but not for the alpha plane, so
        // neither the new image nor the replacement can be stored whole.
        ResourceLimit const fullDisk(RLIMIT_FSIZE, large.GetBits().size() + 10);
        refusedId = add(large);
        store.UpdateImage(id, &large);
    }
    EXPECT_EQ(refusedId, 0);
    EXPECT_EQ(add(CxImage()), 0);
    EXPECT_EQ(store.FindEqualImage(small), id);
    EXPECT_THAT(tempFiles(), IsEmpty());
    EXPECT_THAT(trace.lines(), ElementsAre("CTavroImageFillManager::CreateImageFillObject() returns 0",
                                           "CTavroImageFillManager::UpdateImage(). The image failed to store",
                                           "CTavroImageFillManager::CreateImageFillObject(). The image data size is 0",
                                           "CTavroImageFillManager::CreateImageFillObject() returns 0"));
}

TEST_F(ImageStore, LoadsNothingFromAFileCutShort) {
    auto const id = add(large);
    fs::resize_file(tempFiles().at(0), Store::GetImageDataSize(large) - 1);
    EXPECT_FALSE(load(id).IsValid());
    // Touching a mapped page beyond the end of its file raises SIGBUS, so the store has to notice
    // the missing bytes before it reads.
    fs::resize_file(tempFiles().at(0), 10);
    EXPECT_EQ(store.GetCache(id).bitmap, nullptr);
}

TEST_F(ImageStore, EncryptsEachFileDifferentlyAndLoadsItTheWayItWasStored) {
    GetApplicationEnvironment().SetEncryptTempFiles(true);
    // The temporary lives until the end of the full expression, so the folder is blocked while add
    // runs and free again for the next image. The first one thus lands in a plain file and the
    // second in the Images folder.
    auto const fallBackId = (BlockedImagesFolder(), add(large));
    auto const id = add(large);
    ASSERT_THAT(tempFiles(), SizeIs(2));
    EXPECT_TRUE(readFile(tempFiles()[0]) != readFile(tempFiles()[1]));
    auto const alpha = large.GetAlphaPlane();
    for (auto const& file : tempFiles()) {
        for (auto const clear : {large.GetRow(0), large.GetRow(150), alpha.first(8), alpha.last(8)}) {
            EXPECT_EQ(readFile(file).find(textOf(clear.first(8))), std::string::npos);
        }
    }

    GetApplicationEnvironment().SetEncryptTempFiles(false);
    auto const clearId = add(large);
    for (bool const encrypt : {false, true}) {
        GetApplicationEnvironment().SetEncryptTempFiles(encrypt);
        for (auto const each : {fallBackId, id, clearId}) EXPECT_TRUE(identical(load(each), large));
    }
    auto const bits = readBitmap(store.GetCache(id).bitmap).value().bits;
    EXPECT_TRUE(textOf({bits.data.get(), bits.size}) == textOf(large.GetBits()));
}

TEST_F(ImageStore, HoldsThousandsOfLargeImagesWithFewFilesOpenAndLittleMemory) {
    constexpr std::uint32_t kImages = 5000;
    ResourceLimit const fewFiles(RLIMIT_NOFILE, 256);
    CxImage image(512, 257, 8);
    for (std::uint32_t id = 1; id <= kImages; ++id) {
        std::memcpy(image.GetRow(200).data(), &id, sizeof id);
        ASSERT_EQ(add(image), id);
    }
    for (std::uint32_t id = 1; id <= kImages; ++id) {
        ASSERT_EQ(std::memcmp(load(id).GetRow(200).data(), &id, sizeof id), 0);
    }
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)  // They keep freed memory.
    std::size_t pages = 0, residentPages = 0;
    ASSERT_TRUE(std::ifstream("/proc/self/statm") >> pages >> residentPages);
    // 5000 images of 131,584 bytes come to about 658 MB, so the process may keep some 66 MB
    // resident. The counts in statm are pages, hence the factor.
    EXPECT_LT(residentPages * getpagesize(), kImages * image.GetBits().size() / 10);
#endif
}

TEST_F(ImageStore, ServesFourThreadsAtOnce) {
    // An image of 16 by 10 takes 160 bytes and stays in memory; those with 20 or 30 rows take 320
    // and 480 and go to files. A cache this small makes the threads evict each other's bitmaps.
    store.GetLimits().inMemoryBytes = 300;
    store.GetLimits().dibCount = 1;
    auto const work = [&](unsigned thread) {
        for (unsigned round = 0; round < 150; ++round) {
            GetApplicationEnvironment().SetEncryptTempFiles((round + thread) % 2);
            // The threads build the same common image and so can share its id, while the seed
            // keeps `own` different for each thread.
            auto const common = noiseImage(16, 10 + round % 3 * 10, 8), own = noiseImage(16, 20, 8, 100 + thread);
            auto const sharedId = add(common, true), ownId = add(noiseImage(3, 3, 1));
            store.UpdateImage(ownId, &own);
            store.UpdateImage(sharedId, &common);
            // Another thread may evict the bitmap at any moment; the temporary pin keeps it live
            // until the check is done.
            EXPECT_TRUE(isLive(store.PinCache(sharedId)->cache.bitmap));
            EXPECT_TRUE(identical(load(sharedId), common));
            EXPECT_TRUE(identical(load(ownId), own));
            store.ReleaseImage(sharedId);
            EXPECT_EQ(store.ReleaseImage(ownId), 0);
        }
    };
    {
        // The threads join when this vector goes out of scope, before the files are listed.
        std::vector<std::jthread> threads;
        for (unsigned thread = 0; thread < 4; ++thread) threads.emplace_back(work, thread);
    }
    EXPECT_THAT(tempFiles(), IsEmpty());
}

TEST_F(ImageStore, KeepsItsFilesWhenAForkedChildLetsGoOfItsImages) {
    /// Lets go of an image when the process exits, as a global object of a host does.
    struct ReleasedAtExit {
        ~ReleasedAtExit() { store.ReleaseImage(id); }
        Store& store;
        std::uint32_t id;
    };
    struct Way {
        char const* name;
        std::function<void(std::uint32_t)> letGo;
    };
    auto const picture = noiseImage(400, 200, 24), own = noiseImage(400, 200, 24, 2);
    Way const ways[] = {
        {"releasing it", [&](std::uint32_t id) { store.ReleaseImage(id); }},
        {"replacing it",
         [&](std::uint32_t id) {
             store.UpdateImage(id, &own);
             store.ReleaseImage(id);
         }},
        {"exiting while a global object holds it",
         [&](std::uint32_t id) {
             // The static is first built in the child, so each forked copy gets one with the id of
             // its own round. std::exit destroys it but not the fixture, so the store it refers to
             // is still alive.
             static ReleasedAtExit const held{store, id};
             std::exit(0);
         }},
    };
    // The child's own images, stored and released before it lets go of its parent's, must leave nothing behind.
    auto const storeOwnImage = [&](bool onDisk) {
        std::optional<BlockedImagesFolder> blocked;
        if (onDisk) blocked.emplace();
        auto const ownId = add(own);
        // The parent's file still exists, so a count of 1 also shows that the child lists a folder
        // of its own.
        if (tempFiles().size() != 1) return false;
        store.ReleaseImage(ownId);
        return tempFiles().empty();
    };
    for (bool const onDisk : {false, true}) {
        for (bool const encrypt : {false, true}) {
            GetApplicationEnvironment().SetEncryptTempFiles(encrypt);
            for (auto const& [way, letGo] : ways) {
                SCOPED_TRACE(testing::Message()
                             << way << (onDisk ? ", plain file" : ", mapped file") << (encrypt ? ", encrypted" : ""));
                std::optional<BlockedImagesFolder> blocked;
                if (onDisk) blocked.emplace();
                auto const id = add(picture);
                auto const files = tempFiles();
                ASSERT_THAT(files, SizeIs(1));
                // Status 1 tells of trouble with the child's own image, while a child killed by a
                // signal gives -1.
                EXPECT_EQ(exitStatusOf([&, &letGo = letGo] {
                              if (!storeOwnImage(onDisk)) return 1;
                              letGo(id);
                              return 0;
                          }),
                          0);
                EXPECT_EQ(tempFiles(), files);
                EXPECT_TRUE(identical(load(id), picture));
                store.ReleaseImage(id);
                EXPECT_THAT(tempFiles(), IsEmpty());
            }
        }
    }
}
