// Bodies that end on each of the last ten lines of a page, under the forms whose closing blocks are the
// tallest (the down-going form, the up-going form of two authorities and the forms of three or more, in
// both styles), with one attachment and with three: every document checked page by page
// (PageFlowRules.h). The body ends on line 13 to 22 of page 1 (those under the head) or of page 2 (page 1
// full of body), where the closing block and the printing block must find their places.
#include "tests/composer/pageflow/PageFlowFormFixture.h"

#include <gtest/gtest.h>

namespace {

// A form in one style, and how many lines of body its first page holds under the head.
struct SweepForm {
    const char* name;
    DocumentKind kind;
    Style style;
    int bodyLinesOnPage1;
};

constexpr SweepForm Forms[] = {
    {"DownGoing", DocumentKind::OneAuthority, Style::Administrative, 8},
    {"DownGoingParty", DocumentKind::OneAuthority, Style::Party, 8},
    {"UpGoing", DocumentKind::UpGoing, Style::Administrative, 8},
    {"UpGoingParty", DocumentKind::UpGoing, Style::Party, 8},
    {"UpGoingTwo", DocumentKind::UpGoingTwoAuthorities, Style::Administrative, 6},
    {"UpGoingTwoParty", DocumentKind::UpGoingTwoAuthorities, Style::Party, 6},
    {"DownGoingThree", DocumentKind::ThreeOrMoreAuthorities, Style::Administrative, 7},
    {"DownGoingThreeParty", DocumentKind::ThreeOrMoreAuthorities, Style::Party, 7},
    {"UpGoingThree", DocumentKind::UpGoingThreeOrMoreAuthorities, Style::Administrative, 4},
    {"UpGoingThreeParty", DocumentKind::UpGoingThreeOrMoreAuthorities, Style::Party, 4},
};

struct SweepCase {
    SweepForm form;
    int attachments; // 1 or 3
    int page;        // 1 or 2
    int lastLine;    // the line of that page that the body ends on
};

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << c.form.name << ", " << c.attachments << " attachments, body to line " << c.lastLine << " of page "
         << c.page;
}

constexpr int LinesOnPage = 22;

// The body's lines: on page 1 it starts on the first line under the head.
int bodyLines(const SweepCase& c) {
    int firstLine = LinesOnPage - c.form.bodyLinesOnPage1 + 1;
    return c.page == 1 ? c.lastLine - firstLine + 1 : c.form.bodyLinesOnPage1 + c.lastLine;
}

std::vector<SweepCase> sweep() {
    std::vector<SweepCase> cases;
    for (const SweepForm& form : Forms)
        for (int attachments : {1, 3})
            for (int page : {1, 2})
                for (int line = LinesOnPage - 9; line <= LinesOnPage; ++line) {
                    SweepCase c{form, attachments, page, line};
                    if (bodyLines(c) >= 1)
                        cases.push_back(c);
                }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<SweepCase>& info) {
    const SweepCase& c = info.param;
    return std::string(c.form.name) + (c.attachments == 1 ? "_OneAttachment" : "_ThreeAttachments") +
           "_EndsOnLine" + std::to_string(c.lastLine) + "OfPage" + std::to_string(c.page);
}

// A body paragraph of one line behind its two-character indent.
const char* const BodyLine = "项工作按照统一部署认真落实并及时报告进展情况。";

std::string bodyOf(int lines) {
    std::string body;
    for (int n = 1; n <= lines; ++n)
        body += (n > 1 ? "\r\n第" : "第") + std::to_string(n % 10) + BodyLine;
    return body;
}

class PageFlowSweep : public PageFlowOfForm, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(PageFlowSweep, EveryPageIsOneAClerkWouldSign) {
    const SweepCase& c = GetParam();
    DownGoingInput input;
    input.body = bodyOf(bodyLines(c));
    input.attachments = c.attachments == 1
                            ? "安全生产检查表"
                            : "1．安全生产检查表\r\n2．重点企业名单\r\n3．隐患排查整改情况汇总表";
    input.copyTo = "市委办公室，市人大常委会办公室";
    rendertest::RenderedDocument pdf = producedAndChecked(c.form.style, input, c.form.kind);
    if (!pdf.ok || c.page != 2)
        return;
    // Bodies that end on page 2 fill page 1: the head leaves room for as many lines as the table says.
    int onPage1 = 0;
    for (const rendertest::RenderedLine& line : rendertest::bodyLines(pdf, 1))
        onPage1 += line.text.find(BodyLine) != std::string::npos;
    EXPECT_EQ(onPage1, c.form.bodyLinesOnPage1)
        << "the head of " << c.form.name << " leaves room for another number of body lines on page 1: the "
        << "sweep's bodies no longer end on the lines it names";
}

INSTANTIATE_TEST_SUITE_P(Forms, PageFlowSweep, ::testing::ValuesIn(sweep()), caseName);

} // namespace
