/*
 * Checks where temporary files go, who may access them and when they disappear. The manager hands
 * out paths below one private folder; clean-up removes announced files there, and the end of the
 * process removes the folder itself. The cases work on the real file system, so they delete what
 * they made.
 */
#include "tavro/tpal/temp_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using tavro::pal::TavroTempFileManager;
using namespace tavro::test;

TEST(TempFiles, AreNewAndPrivateToTheUser) {
    fs::path const folder = TavroTempFileManager().GetTempDirectory();
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::path(TavroTempFileManager(u"Sub").GetTempDirectory()), folder / "Sub");
    // `remove` answers true only for something that existed, which shows that asking for the
    // directory also created it.
    EXPECT_TRUE(fs::remove(folder / "Sub"));

    TavroTempFileManager const manager(u"Préfixe");
    fs::path const first = manager.GetTempFile(), second = manager.GetTempFile();
    EXPECT_EQ(first.parent_path(), folder);
    EXPECT_TRUE(first.filename().u16string().starts_with(u"Préfixe"));
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::remove(first));
    EXPECT_TRUE(fs::remove(second));

    EXPECT_TRUE(TavroTempFileManager(u"..").GetTempDirectory().empty());
    EXPECT_TRUE(TavroTempFileManager(u"../escape").GetTempFile().empty());
}

TEST(TempFiles, CleanUpDeletesOnlyAnnouncedFilesOfTheFolder) {
    ScratchFolder const elsewhere;
    fs::path const owned = TavroTempFileManager().GetTempFile();
    for (auto const& file : {owned.parent_path() / "announced", elsewhere / "foreign"}) {
        TavroTempFileManager::NotifyTempFileIsAboutToBeCreated(file.u16string());
        writeFile(file, "content");
    }
    TavroTempFileManager::CleanUp();
    EXPECT_FALSE(fs::exists(owned.parent_path() / "announced"));
    EXPECT_TRUE(fs::exists(elsewhere / "foreign"));
    // This file was handed out but not announced, so it must have outlived the clean-up.
    EXPECT_TRUE(fs::remove(owned));
}

TEST(TempFilesDeathTest, AProcessTakesItsOwnFolderAndNoOtherWithIt) {
    ScratchFolder const childTemp;
    fs::path const parentFolder = TavroTempFileManager().GetTempDirectory();
    auto const leaveFilesBehind = [&] {
        setenv("TMPDIR", childTemp.path().c_str(), 1);
        // A file in a subfolder means that the folder can only go if its contents are deleted
        // first.
        writeFile(fs::path(TavroTempFileManager(u"Sub").GetTempDirectory()) / "left", "content");
        // Code 1 reports that nothing was created under the new TMPDIR; otherwise the empty folder
        // checked below would prove nothing.
        std::exit(fs::is_empty(childTemp.path()) ? 1 : 0);
    };
    EXPECT_EXIT(leaveFilesBehind(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(childTemp.path()));
    EXPECT_TRUE(fs::exists(parentFolder));
}
