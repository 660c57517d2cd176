// Two composers saving into one settings file at the same time, each in its own process, as two windows
// of the program on one desktop do: every profile and every serial that either saved is there after.
#include "composer/core/AuthorityProfile.h"
#include "composer/core/ProfileNames.h"
#include "composer/core/ProfileWriter.h"
#include "composer/core/SerialMemory.h"
#include "platform/ini/IniFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

using namespace composer;

namespace {

constexpr int Rounds = 50;

// Saves a new profile and remembers a serial under a new abbreviation, Rounds times, as the settings
// window's "保存当前配置" and an output do. Runs in a child process; the exit code says whether every
// save went through without an error.
int saveInTurn(const std::string& iniPath, const std::string& who) {
    try {
        for (int round = 0; round < Rounds; ++round) {
            ini::IniFile settings(iniPath);
            AuthorityProfile profile;
            profile.section = who + "机关" + std::to_string(round);
            profile.name = profile.section;
            writeAuthorityProfile(settings, profile);
            RememberSerial(iniPath, SerialSection, who + "字" + std::to_string(round),
                           std::to_string(round + 1));
        }
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}

pid_t startSaving(const std::string& iniPath, const std::string& who) {
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(saveInTurn(iniPath, who));
    return child;
}

int exitCodeOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(TwoComposers, NoProfileAndNoSerialThatEitherSavedIsLost) {
    testsupport::TempFolder dir;
    const std::string iniPath = dir.file("dqx.ini");
    pid_t first = startSaving(iniPath, "甲");
    pid_t second = startSaving(iniPath, "乙");
    ASSERT_EQ(exitCodeOf(first), 0) << "every save said it went through";
    ASSERT_EQ(exitCodeOf(second), 0);

    const ini::IniFile settings(iniPath);
    std::vector<std::string> names = profileNames(settings);
    std::set<std::string> profiles(names.begin(), names.end());
    std::vector<std::string> lost;
    for (const char* who : {"甲", "乙"}) {
        for (int round = 0; round < Rounds; ++round) {
            const std::string profile = std::string(who) + "机关" + std::to_string(round);
            if (!profiles.count(profile) || settings.readString(profile, "name", "") != profile)
                lost.push_back(profile);
            const std::string abbreviation = std::string(who) + "字" + std::to_string(round);
            if (settings.readString(SerialSection, abbreviation, "") != std::to_string(round + 1))
                lost.push_back(abbreviation);
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
    EXPECT_EQ(profiles.size(), 2u * Rounds);
}
