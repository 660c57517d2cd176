// The longest texts a clerk gives the forms whose heads and closing lines carry names and dates: an
// authority of 22 characters at the profile's default masthead size and width, a printing office of 21
// characters and the widest date of the year, 二○二六年十二月二十八日, in both styles; the minutes and the
// briefing, which set the office and the date side by side under the number, also with offices of 10, 13
// (the longest at full width) and 16 characters (the longest at 85 %). Every document is checked page by
// page (PageFlowRules.h): the masthead prints whole, no date breaks over two lines.
#include "platform/clock/SystemClock.h"
#include "platform/shell/Shell.h"
#include "tests/composer/forms/DownGoingFixture.h"
#include "tests/composer/pageflow/PageFlowRules.h"

#include <gtest/gtest.h>

#include <filesystem>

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

class PageFlowOfLongestTexts : public DownGoingDocument, public ::testing::WithParamInterface<LongestCase> {
protected:
    void SetUp() override {
        for (const char* program : {"libreoffice", "pdftotext", "pdftohtml", "pdftoppm"})
            if (shell::findProgram(program).empty())
                GTEST_SKIP() << program << " is not installed: the pages are not checked.";
    }

    testsupport::ScopedEnvironment m_fonts{"FONTCONFIG_FILE", DQX_TEST_FONTCONFIG};
    testsupport::TempFolder m_out;
};

TEST_P(PageFlowOfLongestTexts, EveryNameAndDatePrintsWhole) {
    sysclock::fixToday({2026, 12, 28});
    authority("中共某某省某某市某某经济技术开发区工作委员会");
    office(GetParam().office);
    DownGoingInput input;
    input.body = "经研究，定于明年一月召开年度工作会议，请各单位做好准备。";
    input.copyTo = "市委办公室，市人大常委会办公室";
    std::string document = m_out.file("longest.docx");
    std::filesystem::copy_file(produceFile(GetParam().style, input, GetParam().kind), document);
    rendertest::RenderedDocument pdf = rendertest::render(document, m_out.path().string());
    ASSERT_TRUE(pdf.ok) << pdf.problem;
    for (const std::string& finding : pageflow::checkPageFlow(pageflow::PageFlowDocument(document, pdf)))
        ADD_FAILURE() << finding;
}

INSTANTIATE_TEST_SUITE_P(Forms, PageFlowOfLongestTexts, ::testing::ValuesIn(cases()), caseName);

} // namespace
