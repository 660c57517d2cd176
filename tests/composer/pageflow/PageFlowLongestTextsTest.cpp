// The longest texts a clerk gives the forms whose heads and closing lines carry names and dates: an
// authority of 22 characters at the profile's default masthead size and width, a printing office of 21
// characters and the widest date of the year, 二○二六年十二月二十八日, in both styles; the minutes and the
// briefing, which set the office and the date side by side under the number, also with offices of 10, 13
// (the longest at full width) and 16 characters (the longest at 85 %). Every document is checked page by
// page (PageFlowRules.h): the masthead prints whole, no date breaks over two lines.
#include "platform/clock/SystemClock.h"
#include "tests/composer/pageflow/PageFlowDocument.h"
#include "tests/composer/pageflow/PageFlowFormFixture.h"

#include <gtest/gtest.h>

namespace {

struct LongestCase {
    const char* name;
    DocumentKind kind;
    Style style;
    const char* office;
};

constexpr const char* LongestOffice = "某某省某某市某某经济技术开发区管委会办公室";

void PrintTo(const LongestCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<LongestCase> cases() {
    const std::pair<const char*, DocumentKind> kinds[] = {
        {"DownGoing", DocumentKind::OneAuthority},
        {"DownGoingTwo", DocumentKind::TwoAuthorities},
        {"DownGoingThree", DocumentKind::ThreeOrMoreAuthorities},
        {"UpGoing", DocumentKind::UpGoing},
        {"UpGoingTwo", DocumentKind::UpGoingTwoAuthorities},
        {"UpGoingThree", DocumentKind::UpGoingThreeOrMoreAuthorities},
        {"Minutes", DocumentKind::Minutes},
        {"Briefing", DocumentKind::Briefing},
        {"Letter", DocumentKind::Letter},
        {"Speech", DocumentKind::Speech},
        {"Order", DocumentKind::Order},
    };
    std::vector<LongestCase> all;
    for (const auto& [name, kind] : kinds) {
        bool officeInTheHead = kind == DocumentKind::Minutes || kind == DocumentKind::Briefing;
        for (const char* office : {"某某市人民政府办公室", "某某省某某市人民政府办公室",
                                   "某某省某某市某某区人民政府办公室", LongestOffice}) {
            if (officeInTheHead || office == LongestOffice) {
                all.push_back({name, kind, Style::Administrative, office});
                all.push_back({name, kind, Style::Party, office});
            }
        }
    }
    return all;
}

std::string caseName(const ::testing::TestParamInfo<LongestCase>& info) {
    std::string name = std::string(info.param.name) + (info.param.style == Style::Party ? "Party" : "");
    if (info.param.office != LongestOffice)
        name += "_OfficeOf" + std::to_string(pageflow::charactersOf(info.param.office).size());
    return name;
}

class PageFlowOfLongestTexts : public PageFlowOfForm, public ::testing::WithParamInterface<LongestCase> {};

TEST_P(PageFlowOfLongestTexts, EveryNameAndDatePrintsWhole) {
    sysclock::fixToday({2026, 12, 28});
    authority("中共某某省某某市某某经济技术开发区工作委员会");
    office(GetParam().office);
    DownGoingInput input;
    input.body = "经研究，定于明年一月召开年度工作会议，请各单位做好准备。";
    input.copyTo = "市委办公室，市人大常委会办公室";
    producedAndChecked(GetParam().style, input, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Forms, PageFlowOfLongestTexts, ::testing::ValuesIn(cases()), caseName);

} // namespace
