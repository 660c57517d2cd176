// The one-pass body trim against the memo's line-by-line trim that it replaces: the same text for every
// input, among them the inputs where trimming a line joins two line breaks into one.
#include "composer/output/BodyTrim.h"

#include "platform/text/Lines.h"
#include "platform/ui/Form.h"
#include "platform/ui/Memo.h"
#include "tests/platform/ui/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using composer::trimmedBodyText;

namespace {

// The trim as the memo does it line by line: line i is read and written back trimmed, for i from the
// first line while i is below the memo's line count at that moment.
std::string trimmedLineByLine(ui::Memo& memo, const std::string& body) {
    memo.setText(body);
    for (int i = 0; i < memo.lineCount(); ++i)
        memo.setLine(i, text::trimmed(memo.line(i)));
    return memo.text();
}

// Bodies of the characters that matter: text, blanks and control characters, each kind of line break.
std::string randomBody(std::mt19937& random, int length) {
    static const char* const pieces[] = {"a", "中", " ", "\t", "\x01", "　", "\r", "\n", "\r\n", "\r \n"};
    std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
    std::string body;
    for (int i = 0; i < length; ++i)
        body += pieces[pick(random)];
    return body;
}

class TTrim : public ui::Form {
public:
    explicit TTrim(ui::Form* owner) : ui::Form("TTrim", owner) {}
    ui::Memo& Memo2 = add<ui::Memo>("Memo2");
};

class BodyTrim : public HeadlessTest {
protected:
    ui::Memo& memo = ui::createForm<TTrim>(nullptr).Memo2;
};

} // namespace

TEST_F(BodyTrim, TrimsEveryLineAndKeepsEveryBreak) {
    EXPECT_EQ(trimmedBodyText(""), "");
    EXPECT_EQ(trimmedBodyText("  第一段  \r\n\t第二段\x01\r\n\r\n  "), "第一段\r\n第二段\r\n\r\n");
    EXPECT_EQ(trimmedBodyText(" a \r b \n c \r\n d"), "a\rb\nc\r\nd");
    // Full-width blanks are text: only characters up to U+0020 go.
    EXPECT_EQ(trimmedBodyText("　正文　 "), "　正文　");
}

TEST_F(BodyTrim, ALineEmptiedBetweenALoneCrAndALoneLfJoinsThemAndTheNextLineStays) {
    EXPECT_EQ(trimmedBodyText("a\r \n c \r\n d "), "a\r\n c \r\nd");
    EXPECT_EQ(trimmedLineByLine(memo, "a\r \n c \r\n d "), "a\r\n c \r\nd");
    // Again right behind the line that stayed, and not when the breaks are CR LF or the line was empty.
    EXPECT_EQ(trimmedBodyText("a\r \n b \r \n c \r\n d "), "a\r\n b \r\n c \r\nd");
    EXPECT_EQ(trimmedBodyText("a\r\n \n b "), "a\r\n\nb");
}

TEST_F(BodyTrim, GivesTheLineByLineResultForEveryBody) {
    std::mt19937 random(20260309);
    for (int round = 0; round < 20000; ++round) {
        const std::string body = randomBody(random, round % 64);
        ASSERT_EQ(trimmedBodyText(body), trimmedLineByLine(memo, body)) << "body: " << body;
    }
}
