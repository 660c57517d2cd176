#include "platform/wordproc/TemplateBuilder.h"
#include "platform/text/TextFile.h"
#include "platform/wordproc/Error.h"
#include "tests/platform/wordproc/WordprocFixtures.h"

#include <gtest/gtest.h>

namespace {

std::string source(const std::string& name) {
    return std::string(DQX_TEST_DATA) + "/wordproc/" + name + ".xml";
}

std::string buildError(const std::string& file) {
    try {
        wordproc::buildTemplate({wordproctest::commonFolder(), file});
    } catch (const wordproc::Error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(TemplateBuilder, BuildsTheSameBytesEveryTime) {
    std::string blank = std::string(DQX_SOURCE_DIR) + "/templates/both/dqx0.xml";
    std::string first = wordproc::buildTemplate({wordproctest::commonFolder(), blank}).package;
    std::string second = wordproc::buildTemplate({wordproctest::commonFolder(), blank}).package;
    EXPECT_EQ(first, second);
    // The build step made the installed package with the same tool from the same sources.
    EXPECT_EQ(first, text::readBinaryFile(wordproctest::builtTemplate("dqx0.dqx")));
}

TEST(TemplateBuilder, ExpandsShortFormShapesAndNumbersThemInDocumentOrder) {
    std::string bytes = wordproc::buildTemplate({wordproctest::commonFolder(), source("slots")}).package;
    wordproctest::HandOffRecorder recorder;
    std::string file = std::string(::testing::TempDir()) + "/slots.dqx";
    text::writeBinaryFileAtomically(file, bytes);
    std::string document = wordproctest::readPart(file, "word/document.xml");
    const char* names[] = {"mast", "rule", "copyno", "line5", "cellbox", "box17", "line20", "last"};
    std::size_t at = 0;
    for (int id = 1; id <= 8; ++id) {
        std::string docPr = "<wp:docPr id=\"" + std::to_string(id) + "\" name=\"" + names[id - 1] + "\"/>";
        std::size_t found = document.find(docPr, at);
        ASSERT_NE(found, std::string::npos) << docPr;
        at = found;
    }
    EXPECT_EQ(document.find("t:textbox"), std::string::npos);
    EXPECT_EQ(document.find("urn:brevaro"), std::string::npos);
    // Indentation is gone, blanks inside text stay.
    EXPECT_EQ(document.find("\n  "), std::string::npos);
    EXPECT_EQ(wordproctest::countOf(document, "<w:txbxContent>"), 5);
    EXPECT_NE(wordproctest::readPart(file, "word/_rels/document.xml.rels").find("Id=\"footer-odd\""),
              std::string::npos);
}

TEST(TemplateBuilder, TakesTheSlotMarksOutAndCountsTheirParagraphsAsEachHostDoes) {
    wordproc::BuiltTemplate built = wordproc::buildTemplate({wordproctest::commonFolder(), source("slots")});
    EXPECT_EQ(wordproctest::partOf(built.package, "word/document.xml").find("t:slot"), std::string::npos);
    // Paragraph 10 stands in front of the table, 13 in its second row, 16 behind it, where WPS counts
    // the table's end one character more.
    const wordproc::SlotTable expected = {
        {"ten", 10, 23, 23}, {"cell", 13, 31, 31}, {"behind the table", 16, 38, 39}, {"sixteen", 16, 38, 39}};
    ASSERT_EQ(built.slots.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(built.slots[i].role, expected[i].role);
        EXPECT_EQ(built.slots[i].paragraph, expected[i].paragraph) << expected[i].role;
        EXPECT_EQ(built.slots[i].wordStart, expected[i].wordStart) << expected[i].role;
        EXPECT_EQ(built.slots[i].wpsStart, expected[i].wpsStart) << expected[i].role;
    }
    wordproc::SlotTable again = wordproc::parseSlotTable(wordproc::slotTableText(built.slots), "again");
    ASSERT_EQ(again.size(), expected.size());
    EXPECT_EQ(again[2].role, "behind the table");
    EXPECT_EQ(again[2].wpsStart, 39);
}

TEST(TemplateBuilder, RefusesASlotTableThatIsNoneWithTheLine) {
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {{"# heading\ntitle\t9\t8\n", "第 2 行"},
                 {"title\t0\t8\t8\n", "第 1 行"},
                 {"title\t9\t-1\t8\n", "第 1 行"},
                 {"title\t9\t8\t8x\n", "第 1 行"},
                 {"\t9\t8\t8\n", "第 1 行"},
                 {"title\t9\t8\t8\ntitle\t10\t9\t9\n", "角色“title”出现了两次"}};
    for (const Case& c : cases) {
        std::string message = wordproctest::messageOf([&] { wordproc::parseSlotTable(c.text, "x.slots"); });
        EXPECT_EQ(message.rfind("x.slots：", 0), 0u) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
    std::string tooLong(wordproc::MaxSlotTableBytes + 1, '#');
    EXPECT_NE(wordproctest::messageOf([&] { wordproc::parseSlotTable(tooLong, "x"); }).find("不是槽位表"),
              std::string::npos);
}

TEST(TemplateBuilder, ShapesStackAsWrittenUnlessTheyAskForAPlace) {
    std::string bytes = wordproc::buildTemplate({wordproctest::commonFolder(), source("stacking")}).package;
    std::string document = wordproctest::partOf(bytes, "word/document.xml");
    // Each shape's relativeHeight stands before its docPr: the stack's base and its place.
    auto placeOf = [&](const std::string& name) {
        std::size_t docPr = document.find("name=\"" + name + "\"");
        std::size_t height = document.rfind("relativeHeight=\"", docPr);
        return std::stoll(document.substr(height + 16, 9)) - 251658240;
    };
    EXPECT_EQ(placeOf("top"), 9);
    EXPECT_EQ(placeOf("low"), 1);
    EXPECT_EQ(placeOf("behind"), 7);
    EXPECT_EQ(placeOf("mid"), 3);
    EXPECT_EQ(placeOf("plain"), 5) << "its number";
    EXPECT_EQ(document.find(" z=\""), std::string::npos);
    EXPECT_NE(document.find("behindDoc=\"1\""), std::string::npos);
}

TEST(TemplateBuilder, RefusesFaultySourcesWithTheFileAndTheFault) {
    struct Case {
        const char* name;
        const char* fault;
    } cases[] = {{"faulty/unknown-attribute", "不认识的属性“colour”"},
                 {"faulty/no-unit", "“0”不是长度"},
                 {"faulty/outside-paragraph", "须写在段落"},
                 {"faulty/unknown-part", "不存在的部件“header-missing”"},
                 {"faulty/malformed", "XML 格式错误"},
                 {"faulty/stack-level", "“top”不是叠放次序"},
                 {"faulty/shared-stack-level", "形状“a”和“b”的叠放次序相同"},
                 {"faulty/slot-in-textbox", "文本框、页眉页脚里的段落不算"},
                 {"faulty/slot-on-table", "不能标在“w:tbl”上"},
                 {"faulty/slot-twice", "角色“title”标在了两个段落上"},
                 {"faulty/slot-empty-role", "第 1 段：t:slot 里有空的角色名"}};
    for (const Case& c : cases) {
        std::string message = buildError(source(c.name));
        EXPECT_NE(message.find(source(c.name)), std::string::npos) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
}

} // namespace
