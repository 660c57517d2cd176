// Every example kind of tools/render/render-example.sh, made and printed as that script makes and prints
// it (the kind's UI script through the script driver, LibreOffice with the template font rules), each
// document checked page by page (PageFlowRules.h). The kinds are read from the script's tables, so a kind
// added there is checked here.
#include "platform/shell/Shell.h"
#include "platform/text/TextFile.h"
#include "tests/composer/pageflow/PageFlowRules.h"
#include "tests/platform/wordproc/WordprocFixtures.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

const std::string Script = std::string(DQX_SOURCE_DIR) + "/tools/render/render-example.sh";

// The first word of each line of the script's tables (the here-documents "TABLE").
std::vector<std::string> exampleKinds() {
    std::vector<std::string> kinds;
    std::istringstream in(text::readBinaryFile(Script));
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<<'TABLE'") != std::string::npos)
            inTable = true;
        else if (line == "TABLE")
            inTable = false;
        else if (inTable && !line.empty())
            kinds.push_back(line.substr(0, line.find(' ')));
    }
    return kinds;
}

class PageFlowOfExample : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        for (const char* program : {"libreoffice", "pdftotext", "pdftohtml", "pdftoppm", "bash"})
            if (shell::findProgram(program).empty())
                GTEST_SKIP() << program << " is not installed: the pages are not checked.";
    }
    testsupport::TempFolder m_out;
};

TEST(PageFlowExamples, TheScriptListsTheKinds) {
    EXPECT_GE(exampleKinds().size(), 50u) << Script;
}

TEST_P(PageFlowOfExample, EveryPageIsOneAClerkWouldSign) {
    std::string out = m_out.path().string();
    wordproctest::ProgramOutput made =
        wordproctest::runCapturing({"bash", Script, GetParam(), DQX_BUILD_DIR, out});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    int n = 1;
    for (; std::filesystem::exists(m_out.file("example-" + std::to_string(n) + ".docx")); ++n) {
        std::string example = "example-" + std::to_string(n);
        rendertest::RenderedDocument pdf = rendertest::readPdf(m_out.file(example + ".pdf"), out);
        ASSERT_TRUE(pdf.ok) << example << ": " << pdf.problem;
        pageflow::PageFlowDocument document(m_out.file(example + ".docx"), pdf);
        for (const std::string& finding : pageflow::checkPageFlow(document))
            ADD_FAILURE() << GetParam() << " " << example << ": " << finding;
    }
    EXPECT_GT(n, 1) << "the script made no document of " << GetParam();
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PageFlowOfExample, ::testing::ValuesIn(exampleKinds()), caseName);

} // namespace
