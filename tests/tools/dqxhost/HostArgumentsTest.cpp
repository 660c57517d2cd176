// The command line of dqxhost: options around the document in any order, answers and clicks in theirs,
// and a clear reason for every line that is not one.
#include "tools/dqxhost/HostArguments.h"

#include <gtest/gtest.h>

namespace {

using dqxhost::parseHostArguments;

// Options come both before and after the document. "--answer" takes the next word as its value
// even when it looks like an option, so "--answer --menu" adds the answer "--menu", while the
// later bare "--menu" turns the listing on. "--ks" selects WPS as the host.
TEST(HostArguments, TakesEveryOptionAroundTheDocument) {
    auto parsed =
        parseHostArguments({"--answer", "3", "--click", "添加份数序号", "公文.docx", "--ks", "--at-page", "2",
                            "--answer", "--menu", "--menu", "--click", "帮助手册", "--save", "out.docx"});
    ASSERT_TRUE(parsed.arguments) << parsed.problem;
    const dqxhost::HostArguments& arguments = *parsed.arguments;
    EXPECT_EQ(arguments.host, dqxhost::Host::Wps);
    EXPECT_EQ(arguments.document, "公文.docx");
    EXPECT_EQ(arguments.place, dqxhost::Place::Page);
    EXPECT_EQ(arguments.placeNumber, 2);
    EXPECT_EQ(arguments.answers, (std::vector<std::string>{"3", "--menu"}));
    EXPECT_EQ(arguments.menu, dqxhost::MenuListing::Printed);
    EXPECT_EQ(arguments.clicks, (std::vector<std::string>{"添加份数序号", "帮助手册"}));
    EXPECT_EQ(arguments.savePath, "out.docx");

    // The defaults apply when options are left out: the host is Word without --ks, the menu is not
    // listed without --menu, and there is no save path without --save.
    auto plain = parseHostArguments({"公文.docx", "--at-paragraph", "12"});
    ASSERT_TRUE(plain.arguments);
    EXPECT_EQ(plain.arguments->host, dqxhost::Host::Word);
    EXPECT_EQ(plain.arguments->place, dqxhost::Place::Paragraph);
    EXPECT_EQ(plain.arguments->placeNumber, 12);
    EXPECT_EQ(plain.arguments->menu, dqxhost::MenuListing::Omitted);
    EXPECT_FALSE(plain.arguments->savePath);
}

TEST(HostArguments, SaysWhyALineIsNoCommandLineOfDqxhost) {
    // Each case must fail with exactly this message. The number options accept only plain digits
    // from 1, so "0", "+2" and "2x" are refused, and so is a value too large for the field.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "no document given"},
        {{"--menu"}, "no document given"},
        {{"a.docx", "b.docx"}, "one document only: b.docx"},
        {{"a.docx", "--at-page", "1", "--at-paragraph", "2"},
         "the selection can be placed once only (--at-paragraph or --at-page)"},
        {{"a.docx", "--at-page", "0"}, "--at-page takes a number from 1: 0"},
        {{"a.docx", "--at-paragraph", "2x"}, "--at-paragraph takes a number from 1: 2x"},
        {{"a.docx", "--at-paragraph", "+2"}, "--at-paragraph takes a number from 1: +2"},
        {{"a.docx", "--at-page", "99999999999"}, "--at-page takes a number from 1: 99999999999"},
        {{"a.docx", "--click"}, "--click needs a value"},
        {{"a.docx", "--save", "x", "--save", "y"}, "--save can be given once only"},
        {{"a.docx", "--wps"}, "unknown option --wps"},
    };
    // Both checks are needed: the parse must give no arguments, and it must give exactly the
    // expected reason.
    for (const auto& [words, problem] : cases) {
        auto parsed = parseHostArguments(words);
        EXPECT_FALSE(parsed.arguments) << problem;
        EXPECT_EQ(parsed.problem, problem);
    }
}

} // namespace
