/*
 * Checks seed::seedDataFolder, which copies an installed template set into a data folder. It
 * copies only the files the data folder lacks and reports each file as copied, kept or failed. The
 * tests cover a user's own files, a second run, the real built set and a source folder that does
 * not exist.
 */
#include "tools/dqx-seed/DataFolderSeed.h"

#include "platform/text/TextFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Folders are listed as well as files, relative and sorted, so the comparison also proves that
// nothing beyond the expected entries was created.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataFolderSeed, CopiesWhatIsMissingAndKeepsTheUsersFiles) {
    testsupport::TempFolder installed;
    installed.write("dqx0.dqx", "installed template");
    installed.write("dqx.ini.jg", "×政发");
    installed.write("dang/dqx0.dqx", "party template");
    testsupport::TempFolder data;
    data.write("dqx0.dqx", "the user's own template");
    data.write("dqx.ini", "[dqx]");

    // dqx0.dqx already exists in the data folder, so it is kept with the user's text. The two
    // missing files are copied, subfolder included, and dqx.ini, which has no installed
    // counterpart, is left alone.
    seed::SeedReport first = seed::seedDataFolder(installed.path(), data.path());
    EXPECT_EQ(first.copied, (std::vector<std::string>{data.file("dqx.ini.jg"), data.file("dang/dqx0.dqx")}));
    EXPECT_EQ(first.kept, (std::vector<std::string>{data.file("dqx0.dqx")}));
    EXPECT_TRUE(first.failed.empty());
    EXPECT_EQ(data.read("dqx0.dqx"), "the user's own template");
    EXPECT_EQ(data.read("dqx.ini.jg"), "×政发");
    EXPECT_EQ(data.read("dang/dqx0.dqx"), "party template");
    EXPECT_EQ(namesIn(data.path()),
              (std::vector<std::string>{"dang", "dang/dqx0.dqx", "dqx.ini", "dqx.ini.jg", "dqx0.dqx"}));

    // A second run finds everything there and changes nothing.
    data.write("dqx.ini.jg", "edited by the user");
    // The second run sees every installed file present, so the user's edit to dqx.ini.jg survives.
    seed::SeedReport second = seed::seedDataFolder(installed.path(), data.path());
    EXPECT_TRUE(second.copied.empty());
    EXPECT_EQ(data.read("dqx.ini.jg"), "edited by the user");
}

TEST(DataFolderSeed, SeedsTheBuiltTemplateSet) {
    testsupport::TempFolder data;
    seed::SeedReport report = seed::seedDataFolder(DQX_BUILT_TEMPLATES, data.path());
    EXPECT_TRUE(report.failed.empty());
    for (const char* name : {"dqx0.dqx", "dqxhp.dqx", "dang/dqx0.dqx", "dang/dqxhp.dqx", "dqx.ini.jg",
                             "dqx.ini.fs", "dqx.ini.l", "dqx.ini.r", "dqx.ini.qf"})
        EXPECT_TRUE(fs::exists(data.file(name))) << name;
    // The pick lists are in the settings file's code page.
    EXPECT_TRUE(text::readCodePageFile(data.file("dqx.ini.jg"), 1 << 20).starts_with("×政发\r\n"));
    // The built set holds an "install" entry that must not reach the data folder.
    EXPECT_FALSE(fs::exists(data.file("install")));
}

TEST(DataFolderSeed, AMissingSetCopiesNothing) {
    testsupport::TempFolder data;
    // A source folder that does not exist is neither an error nor a failure: nothing is copied and
    // nothing is reported as failed.
    seed::SeedReport report = seed::seedDataFolder(data.file("nowhere"), data.path());
    EXPECT_TRUE(report.copied.empty());
    EXPECT_TRUE(report.failed.empty());
}

} // namespace
