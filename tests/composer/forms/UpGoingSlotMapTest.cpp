// The up-going forms' slot maps, run on a recorder: one authority (TForm5), two (TForm6) and three or
// more (TForm8), per host, template and style; the signers behind their label, the number behind its
// slot, the red-rule adjustment of the one-authority form.

#include "composer/core/ProcessPaths.h"
#include "composer/forms/TForm5.h"
#include "composer/forms/TForm6.h"
#include "composer/forms/TForm8.h"
#include "composer/output/OutputProcedure.h"
#include "composer/output/TemplateCheck.h"
#include "tests/composer/forms/SlotMapSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace composer;
using namespace testsupport;

namespace {

// The size check reads the templates this build made.
class UpGoingSlotMap : public testing::Test {
protected:
    // Runs before every test, so the folder that the three-authority test points elsewhere is set
    // back to the built templates for the next one.
    void SetUp() override { paths().TemplateFolder = DQX_BUILT_TEMPLATES; }
};

// Takes filledValues for the style and swaps in only the signers, so each test chooses how many
// names land behind the label while every other slot keeps the shared filled text.
OutputValues filledWithSigners(DocumentStyle style, std::vector<std::string> signers) {
    OutputValues v = filledValues(style);
    v.signers = std::move(signers);
    return v;
}

// The rows from the signers up, which all three forms share but for their numbers: the signers in 楷体
// behind the label, the label back in the body font, the number behind its slot, the marks.
Log signerAndNumberRows(int signer, const std::string& names, std::pair<int, int> label, int number) {
    // The signer slot gives both the 楷体 font row and the names row. The label range and the number
    // slot are passed apart because they do not follow from it: one authority has names at 13,
    // label 13-17 and number at 12, while three have names at 20, label 22-26 and number at 18.
    std::string s = std::to_string(signer);
    return {"font " + s + " name=楷体",
            "after " + s + " " + names,
            "range " + std::to_string(label.first) + "-" + std::to_string(label.second) + " 标准公文_仿宋",
            "after " + std::to_string(number) + " 某府〔2026〕12号",
            "before 6 机密★一年",
            "before 7 特  急",
            "align 6 2",
            "font 6 name=黑体",
            "align 7 2",
            "font 7 name=黑体"};
}

} // namespace

// Read top to bottom, the expected log is the order in which the Word rows write. Slot numbers
// fall from 25 and 24 down through the body and the head, and the shapes come last.
TEST_F(UpGoingSlotMap, OneAuthorityWordCopyFillsEverySlotBottomUp) {
    OutputValues v = filledWithSigners(DocumentStyle::Administrative, {"王小明"});
    // With sxfx at 3 the rule paragraph gets "spacing 8 1.0" below; the red-rule test traces 1 and
    // 2 to 0.0 and 0.5.
    v.profile.sxfx = 3;
    v.profile.xxfx = 0; // the down-going documents' adjustment is not this form's
    // For one authority the title goes after slot 16, while the two- and three-authority forms put
    // it before slots 21 and 23.
    Log expected = joinedLogs(
        {
            "after 24 |（共印100份）",
            "align 25 2",
            "before 24 " + FilledIssueLine,
            "before 24 |",
            "before 24 抄送：市委办公室。",
            "font 24 scaling=100",
            "after 22 主题词：安全生产 通知",
            "font 23 name=标准公文_小标宋",
            "range 29-33 黑体",
            "before 22     （此件公开发布）|",
            "spacing 22 0.0",
            "before 21 二○二六年十二月九日",
            "before 20 ||",
            "indent 20 -5",
            "before 20 |    附件：通知.doc|",
            "before 19 第一段|第二段",
            "keep with next 20",
            "before 18 |各区县人民政府：",
            "after 16 关于做好冬季安全生产工作的通知",
            "font 17 name=标准公文_小标宋 size=22",
            "align 17 1",
        },
        signerAndNumberRows(13, "王小明", {13, 17}, 12));
    // Only the masthead shape, 4 here, gets text, font, alignment, outline and name rows. Shapes 2
    // and 3 are only named.
    expected =
        joinedLogs(expected, {
                                 "spacing 8 1.0",
                                 "shape 4 text 某某市人民政府文件",
                                 "shape 4 font name=标准公文_小标宋 size=55 scaling=60 bold=0 color=255",
                                 "shape 4 align 4",
                                 "shape 4 no outline",
                                 "shape 4 name WJBT",
                                 "shape 2 name BTBX",
                                 "shape 3 name GWXH",
                             });
    // The recorder is given four shapes, as in the red-rule test's RecordingEditor(4); the
    // masthead rows address the fourth.
    EXPECT_EQ(run(TForm5::outputPlan().wordRows, v, 4), expected);
    EXPECT_EQ(TForm5::outputPlan().wordTemplate, "dqx2.dqx");
    // The one-authority form propagates Word failures, while the two- and three-authority forms
    // below use ShowAndRelease.
    EXPECT_EQ(TForm5::outputPlan().steps.wordFailures, WordFailures::Propagate);
}

// The party template of Word has eight shapes: the masthead, its last, never takes the name of the star
// or of the rule beside it.
TEST_F(UpGoingSlotMap, OneAuthorityInPartyStyleNamesTheMastheadApartFromTheStar) {
    // Eight shapes put the masthead at 8 and leave 6 and 7 for DANG1 and DANG2.
    OutputValues v = filledWithSigners(DocumentStyle::Party, {"王小明"});
    RecordingEditor editor(8);
    for (const SlotRow& row : TForm5::outputPlan().wordRows)
        row(v, editor);
    // In party style the date row carries the authority and writes the date in Arabic numerals.
    EXPECT_EQ(editor.with("before 21"), (Log{"before 21 某某市人民政府|2026年12月9日"}));
    // The subject label moves from 29-33 to 31-35 in party style, while the signer label stays at
    // 13-17.
    EXPECT_EQ(editor.with("range"), (Log{"range 31-35 黑体", "range 13-17 标准公文_仿宋"}));
    EXPECT_EQ(editor.with("shape 8 name"), (Log{"shape 8 name WJBT"}));
    EXPECT_EQ(editor.with("shape 6 name"), (Log{"shape 6 name DANG1"}));
    EXPECT_EQ(editor.with("shape 7 name"), (Log{"shape 7 name DANG2"}));
}

// WPS picks one of two templates by whether there are copy-to units. The plain one has no copy-to
// slot, so its printing line sits at 24 and the copy-to template's at 25.
TEST_F(UpGoingSlotMap, OneAuthorityInWpsByTheCopyToField) {
    const OutputPlan& plan = TForm5::outputPlan();
    EXPECT_EQ(plan.wpsTemplate, "wps2a.dqx");
    EXPECT_EQ(plan.wpsTemplateWithCopyTo, "wps2b.dqx");
    // The subject range depends only on the style and is the same in both WPS templates; the
    // signer label is what differs, 15-19 plain against 14-18 with copy-to.
    for (auto [style, subject] : {std::pair{DocumentStyle::Administrative, "range 30-34 黑体"},
                                  std::pair{DocumentStyle::Party, "range 32-36 黑体"}}) {
        OutputValues v = filledWithSigners(style, {"王小明"});
        RecordingEditor plain(7);
        for (const SlotRow& row : plan.wpsRows)
            row(v, plain);
        // Only the first four rows are compared: the plain template writes neither the blank
        // "before 24 |" nor the copy-to rows that the Word copy has. The issue line is read from v
        // itself.
        EXPECT_EQ(Log(plain.log.begin(), plain.log.begin() + 4),
                  (Log{"after 24 |（共印100份）", "align 25 2", "before 24 " + v.issueLine.text,
                       "after 22 主题词：安全生产 通知"}));
        EXPECT_EQ(plain.with("range"), (Log{subject, "range 15-19 标准公文_仿宋"}));
        // The plain WPS rows carry one row that moves shape 5 to the page.
        EXPECT_EQ(plain.with("shape 5 to page"), Log{"shape 5 to page"});

        RecordingEditor copyTo(8);
        for (const SlotRow& row : plan.wpsRowsWithCopyTo)
            row(v, copyTo);
        EXPECT_EQ(Log(copyTo.log.begin(), copyTo.log.begin() + 5),
                  (Log{"after 25 |（共印100份）", "align 26 2", "before 25 " + v.issueLine.text,
                       "before 24 抄送：市委办公室。", "font 24 scaling=100"}));
        EXPECT_EQ(copyTo.with("range"), (Log{subject, "range 14-18 标准公文_仿宋"}));
        bool administrative = style == DocumentStyle::Administrative;
        // The message streams only when this check fails and names the administrative case that
        // expects the extra font row.
        EXPECT_EQ(copyTo.with("font 21"), administrative ? Log{"font 21 name=标准公文_仿宋"} : Log{})
            << "WPS sets the body font on the date first, in administrative style";
        // Keeps only the naming rows among the shape rows; text, font and other shape rows are
        // dropped with the erase-remove idiom.
        Log names = copyTo.with("shape");
        names.erase(
            std::remove_if(names.begin(), names.end(),
                           [](const std::string& s) { return s.find(" name ") == std::string::npos; }),
            names.end());
        // WJBT lands on shape 5 in both styles; party style adds DANG1 and DANG2 on 7 and 8.
        EXPECT_EQ(names, administrative ? (Log{"shape 5 name WJBT", "shape 2 name BTBX", "shape 3 name GWXH"})
                                        : (Log{"shape 5 name WJBT", "shape 2 name BTBX", "shape 3 name GWXH",
                                               "shape 7 name DANG1", "shape 8 name DANG2"}));
    }
}

// Index 0 ("-5") and indices out of the list leave the template's spacing; 1 to 3 set single spacing and
// no, half a line or a line before.
TEST_F(UpGoingSlotMap, OneAuthorityAdjustsTheRedRuleByTheUpGoingIndex) {
    // Traced: 1 gives "spacing 8 0.0", 2 gives 0.5, and 3, in the Word test above, gives 1.0. Both
    // 0 and 7 write no spacing row.
    for (auto [index, expected] : {std::pair{0, Log{}}, std::pair{1, Log{"spacing 8 0.0"}},
                                   std::pair{2, Log{"spacing 8 0.5"}}, std::pair{7, Log{}}}) {
        OutputValues v = filledWithSigners(DocumentStyle::Administrative, {"王小明"});
        v.profile.sxfx = index;
        // xxfx is held at 3, a value that gives 1.0 when it sits in sxfx. Since each index still
        // yields its own row, only sxfx decides the rule.
        v.profile.xxfx = 3;
        RecordingEditor editor(4);
        for (const SlotRow& row : TForm5::outputPlan().wpsRows)
            row(v, editor);
        // The streamed index names the failing pair.
        EXPECT_EQ(editor.with("spacing 8 "), expected) << index;
    }
}

// Two authorities shift the one-authority slots up by four or five: names at 17 against 13, label
// 17-21 against 13-17, printing line at 29 against 24.
TEST_F(UpGoingSlotMap, TwoAuthoritiesWordCopyFillsEverySlotBottomUp) {
    OutputValues v = filledWithSigners(DocumentStyle::Administrative, {"王小明", "[签发人2]"});
    // Two attachments are written last first: "2．乙" alone at slot 24, then the label with "1．甲",
    // and the indent becomes -6 against -5 for one.
    v.attachments = {"1．甲", "2．乙"};
    Log expected = joinedLogs(
        {
            "after 29 |（共印100份）",
            "align 30 2",
            "before 29 " + FilledIssueLine,
            "before 29 |",
            "before 29 抄送：市委办公室。",
            "font 29 scaling=100",
            "after 27 主题词：安全生产 通知",
            "font 28 name=标准公文_小标宋",
            "range 33-37 黑体",
            "before 26     （此件公开发布）|",
            "spacing 26 0.0",
            "before 25 二○二六年十二月九日",
            "before 24 ||",
            "indent 24 -6",
            "before 24           2．乙|",
            "before 24 |    附件：1．甲|",
            "before 23 第一段|第二段",
            "keep with next 24",
            "before 22 |各区县人民政府：",
            "before 21 关于做好冬季安全生产工作的通知",
            "font 21 name=标准公文_小标宋 size=22",
            "align 21 1",
        },
        signerAndNumberRows(17, "王小明|[签发人2]", {17, 21}, 16));
    // After the masthead cells come the shape names; this form names shape 2 BTBX3 where the
    // one-authority form writes BTBX.
    expected = joinedLogs(joinedLogs(expected, mastheadCells("某某市人民政府", 2, false)),
                          {"shape 2 name BTBX3", "shape 3 name GWXH"});
    EXPECT_EQ(run(TForm6::outputPlan().wordRows, v, 3), expected);
    EXPECT_EQ(TForm6::outputPlan().wordTemplate, "dqx22.dqx");
    EXPECT_EQ(TForm6::outputPlan().steps.wordFailures, WordFailures::ShowAndRelease);
}

// The party templates of the two-authority form keep the star at 8, except the one for WPS with a
// copy-to line, where it is 7.
TEST_F(UpGoingSlotMap, TwoAuthoritiesPerHostTemplateAndStyle) {
    // Plain WPS output shares the Word template dqx22.dqx; only the copy-to case has a template of
    // its own.
    const OutputPlan& plan = TForm6::outputPlan();
    EXPECT_EQ(plan.wpsTemplate, "dqx22.dqx");
    EXPECT_EQ(plan.wpsTemplateWithCopyTo, "dqx22b.dqx");
    // A null star marks an administrative case, in which no party shape row may appear.
    struct Case {
        const SlotMap* rows;
        DocumentStyle style;
        const char* label;
        const char* star;
    };
    const Case cases[] = {
        {&plan.wordRows, DocumentStyle::Party, "range 36-40 黑体", "shape 8 name DANG2"},
        {&plan.wpsRows, DocumentStyle::Administrative, "range 34-38 黑体", nullptr},
        {&plan.wpsRows, DocumentStyle::Party, "range 37-41 黑体", "shape 8 name DANG2"},
        {&plan.wpsRowsWithCopyTo, DocumentStyle::Administrative, "range 33-37 黑体", nullptr},
        {&plan.wpsRowsWithCopyTo, DocumentStyle::Party, "range 35-39 黑体", "shape 7 name DANG2"},
    };
    for (const Case& c : cases) {
        OutputValues v = filledWithSigners(c.style, {"王小明", "李华"});
        RecordingEditor editor(8);
        for (const SlotRow& row : *c.rows)
            row(v, editor);
        // Only the subject label moves with host, template and style; the signer label stays at
        // 17-21 in all five cases.
        EXPECT_EQ(editor.with("range"), (Log{c.label, "range 17-21 标准公文_仿宋"})) << c.label;
        EXPECT_EQ(editor.with("after 17"), (Log{"after 17 王小明|李华"}));
        Log party = editor.with("shape 6");
        if (c.star) {
            EXPECT_EQ(party, Log{"shape 6 name DANG1"});
            // The star's naming row is the last one the rows write, so it is checked at the log's
            // end.
            EXPECT_EQ(editor.log.back(), c.star);
            // In party style the date row carries both authorities before the Arabic-numeral date.
            EXPECT_EQ(editor.with("before 25"), (Log{"before 25 某某市人民政府|发文机关二|2026年12月9日"}));
        } else {
            EXPECT_TRUE(party.empty());
        }
    }
    OutputValues v = filledWithSigners(DocumentStyle::Administrative, {"王小明", "李华"});
    // The copy-to WPS template puts the printing line at 30, one slot above the Word copy's 29,
    // with the copy-to line at 29.
    Log copyTo = run(plan.wpsRowsWithCopyTo, v, 3);
    EXPECT_EQ(Log(copyTo.begin(), copyTo.begin() + 5),
              (Log{"after 30 |（共印100份）", "align 31 2", "before 30 " + FilledIssueLine,
                   "before 29 抄送：市委办公室。", "font 29 scaling=100"}));
}

// The three-authority Word rows write a date row at 28 and a separate row of authority names at
// 27, above the attachments at 26.
TEST_F(UpGoingSlotMap, ThreeAuthoritiesWordCopyChecksTheTemplatesBeforeTheSubjectLine) {
    OutputValues v = filledWithSigners(DocumentStyle::Administrative, {"王小明", "李华", "赵强"});
    Log expected = joinedLogs(
        {
            "after 32 |（共印100份）",
            "align 33 2",
            "before 32 " + FilledIssueLine,
            "before 32 |",
            "before 32 抄送：市委办公室。",
            "font 32 scaling=100",
            "after 30 主题词：安全生产 通知",
            "font 31 name=标准公文_小标宋",
            "range 38-42 黑体",
            "before 29     （此件公开发布）|",
            "spacing 29 0.0",
            "before 28 二○二六年十二月九日",
            "before 27 ||　　发文机关　　　　　　发文机关　　　　　　发文机关||||"
            "　　　　　　　发文机关　　　　　　发文机关|||",
            "indent 26 -5",
            "before 26 |    附件：通知.doc|",
            "before 25 第一段|第二段",
            "keep with next 26",
            "before 24 |各区县人民政府：",
            "before 23 关于做好冬季安全生产工作的通知",
            "font 23 name=标准公文_小标宋 size=22",
            "align 23 1",
        },
        signerAndNumberRows(20, "王小明|李华|赵强", {22, 26}, 18));
    expected = joinedLogs(joinedLogs(expected, mastheadCells("某某市人民政府", 3, false)),
                          {"shape 2 name BTBX3", "shape 3 name GWXH"});
    EXPECT_EQ(run(TForm8::outputPlan().wordRows, v, 3), expected);
    EXPECT_EQ(TForm8::outputPlan().wordTemplate, "dqx23.dqx");
    EXPECT_EQ(TForm8::outputPlan().steps.wordFailures, WordFailures::ShowAndRelease);

    // A damaged template set stops this form before its subject line, the others after it.
    paths().TemplateFolder = "/nonexistent";
    // Each pair holds a plan and the last row it writes before TemplateDamaged: the subject label
    // range for the one- and two-authority forms, the copy-to font row for this one.
    for (auto [plan, last] : {std::pair{&TForm5::outputPlan(), "range 29-33 黑体"},
                              std::pair{&TForm6::outputPlan(), "range 33-37 黑体"},
                              std::pair{&TForm8::outputPlan(), "font 32 scaling=100"}}) {
        RecordingEditor editor(4);
        // The braces wrap the whole loop as the single statement that EXPECT_THROW takes.
        EXPECT_THROW(
            {
                for (const SlotRow& row : plan->wordRows)
                    row(v, editor);
            },
            TemplateDamaged);
        // A form that threw earlier or later than expected would leave a different last row.
        EXPECT_EQ(editor.log.back(), last);
    }
}

// Plain WPS output again shares the Word template; only the copy-to case has a "b" template.
TEST_F(UpGoingSlotMap, ThreeAuthoritiesPerHostTemplateAndStyle) {
    const OutputPlan& plan = TForm8::outputPlan();
    EXPECT_EQ(plan.wpsTemplate, "dqx23.dqx");
    EXPECT_EQ(plan.wpsTemplateWithCopyTo, "dqx23b.dqx");
    struct Case {
        const SlotMap* rows;
        DocumentStyle style;
        const char* label;
    };
    const Case cases[] = {
        {&plan.wordRows, DocumentStyle::Party, "range 40-44 黑体"},
        {&plan.wpsRows, DocumentStyle::Administrative, "range 39-43 黑体"},
        {&plan.wpsRows, DocumentStyle::Party, "range 41-45 黑体"},
        {&plan.wpsRowsWithCopyTo, DocumentStyle::Administrative, "range 38-42 黑体"},
        {&plan.wpsRowsWithCopyTo, DocumentStyle::Party, "range 40-44 黑体"},
    };
    for (const Case& c : cases) {
        // The signer label stays at 22-26 in every case, two slots above the names at 20.
        OutputValues v = filledWithSigners(c.style, {"[签发人1]", "[签发人2]", "[签发人3]"});
        RecordingEditor editor(8);
        for (const SlotRow& row : *c.rows)
            row(v, editor);
        EXPECT_EQ(editor.with("range"), (Log{c.label, "range 22-26 标准公文_仿宋"})) << c.label;
        EXPECT_EQ(editor.with("after 20"), (Log{"after 20 [签发人1]|[签发人2]|[签发人3]"}));
        bool party = c.style == DocumentStyle::Party;
        // The date is written in Arabic numerals in party style and in Chinese numerals in
        // administrative style.
        EXPECT_EQ(editor.with("before 28"),
                  Log{party ? "before 28 2026年12月9日" : "before 28 二○二六年十二月九日"})
            << "the date alone, without the authorities";
        // In every three-authority template DANG1 and DANG2 sit on shapes 7 and 8; administrative
        // cases name neither.
        EXPECT_EQ(editor.with("shape 7"), party ? Log{"shape 7 name DANG1"} : Log{});
        EXPECT_EQ(editor.with("shape 8"), party ? Log{"shape 8 name DANG2"} : Log{});
    }
    OutputValues v = filledWithSigners(DocumentStyle::Administrative, {"甲", "乙", "丙"});
    // With copy-to the WPS template puts the printing line at 33 and the copy-to line at 32, one
    // slot above the Word copy.
    Log copyTo = run(plan.wpsRowsWithCopyTo, v, 3);
    EXPECT_EQ(Log(copyTo.begin(), copyTo.begin() + 5),
              (Log{"after 33 |（共印100份）", "align 34 2", "before 33 " + FilledIssueLine,
                   "before 32 抄送：市委办公室。", "font 32 scaling=100"}));
}

// The up-going forms start even a single attachment with a blank line and close it with one break; the
// two-authority form puts its two blank lines for the seals in first.
TEST_F(UpGoingSlotMap, AttachmentsAfterABlankLineWhateverTheirNumber) {
    OutputValues v = filledWithSigners(DocumentStyle::Administrative, {"甲", "乙"});
    // With no attachments only the two blank lines remain at slot 24, and no indent row is
    // written.
    v.attachments.clear();
    RecordingEditor none(3);
    for (const SlotRow& row : TForm6::outputPlan().wordRows)
        row(v, none);
    EXPECT_EQ(none.with("before 24"), (Log{"before 24 ||"}));
    EXPECT_TRUE(none.with("indent").empty());

    // Three attachments follow the two-authority pattern: the later ones first, each on its own
    // padded line, the label with the first, and the same -6 indent.
    v.attachments = {"1．甲", "2．乙", "3．丙"};
    RecordingEditor three(3);
    for (const SlotRow& row : TForm8::outputPlan().wordRows)
        row(v, three);
    EXPECT_EQ(three.with("before 26"), (Log{"before 26           3．丙|", "before 26           2．乙|",
                                            "before 26 |    附件：1．甲|"}));
    EXPECT_EQ(three.with("indent"), (Log{"indent 26 -6"}));
}
