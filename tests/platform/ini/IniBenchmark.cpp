// Reading one profile (19 keys) from a settings file of 50 profiles, as a form does when it opens; and
// opening the largest files that are read at all (a hundred thousand lines; four megabytes).

#include "platform/ini/IniFile.h"

#include "platform/text/Encoding.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

const char* const ProfileKeys[] = {"name",   "fontsize", "fontbl", "xz",   "fwzt", "fwbold", "btzt",
                                   "btsize", "zwzt",     "zwsize", "top",  "foot", "left",   "right",
                                   "xxfx",   "sxfx",     "jyfx",   "jbfx", "wwww"};

std::string settingsOfFiftyProfiles() {
    std::string content = "[dqx]\r\nfwjg=机关49\r\n";
    for (int p = 0; p < 50; ++p) {
        content += "[机关" + std::to_string(p) + "]\r\n";
        for (const char* key : ProfileKeys)
            content += std::string(key) + "=标准公文_仿宋\r\n";
    }
    return content;
}

void readOneProfile(benchmark::State& state) {
    testsupport::TempFolder dir;
    std::string path = dir.write("dqx.ini", text::utf8ToGb18030(settingsOfFiftyProfiles()));
    for (auto _ : state) {
        ini::IniFile settings(path);
        std::string profile = settings.readString("dqx", "fwjg", "");
        for (const char* key : ProfileKeys)
            benchmark::DoNotOptimize(settings.readString(profile, key, ""));
    }
}

// The largest file of each bound: 100000 lines of empty sections and keys, or 4 MB in 100000 lines.
void openLargestFile(benchmark::State& state) {
    const std::size_t valueBytes = static_cast<std::size_t>(state.range(0));
    std::string content;
    for (int i = 0; i < 50'000; ++i)
        content += "[s" + std::to_string(i) + "]\r\nk=" + std::string(valueBytes, 'v') + "\r\n";
    content.resize(std::min<std::size_t>(content.size(), (4u << 20) - 64));
    testsupport::TempFolder dir;
    std::string path = dir.write("dqx.ini", content);
    for (auto _ : state) {
        ini::IniFile settings(path);
        benchmark::DoNotOptimize(settings.readString("s49999", "k", ""));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
}

} // namespace

BENCHMARK(readOneProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(openLargestFile)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
