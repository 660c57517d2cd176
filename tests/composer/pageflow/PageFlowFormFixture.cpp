/*
 * Produces a form's document into the test's folder and checks it: SetUp skips the test when
 * LibreOffice or one of the three pdf tools is missing, and producedAndChecked holds the main part
 * against the schemas when a schema folder is known, prints the document and adds a failure for
 * each page-flow finding. A failed print ends the checks early.
 */
#include "tests/composer/pageflow/PageFlowFormFixture.h"

#include "platform/shell/Shell.h"
#include "tests/composer/pageflow/PageFlowRules.h"
#include "tests/platform/wordproc/WordprocFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

void PageFlowOfForm::SetUp() {
    for (const char* program : {"libreoffice", "pdftotext", "pdftohtml", "pdftoppm"})
        if (shell::findProgram(program).empty())
            GTEST_SKIP() << program << " is not installed: the pages are not checked.";
}

rendertest::RenderedDocument PageFlowOfForm::producedAndChecked(Style style, const DownGoingInput& input,
                                                                DocumentKind kind) {
    std::string document = m_out.file("document.docx");
    // With its default options, copy_file throws when document.docx already exists, so each test
    // can produce only one document here.
    std::filesystem::copy_file(produceFile(style, input, kind), document);
    if (std::optional<std::string> schemas = wordproctest::schemaFolder()) {
        std::string main = wordproctest::readPart(document, "word/document.xml");
        EXPECT_EQ(wordproctest::schemaComplaint(main, *schemas), "") << "the document's main part";
    }
    rendertest::RenderedDocument pdf = rendertest::render(document, m_out.path().string());
    if (!pdf.ok) {
        ADD_FAILURE() << pdf.problem;
        return pdf;
    }
    for (const std::string& finding : pageflow::checkPageFlow(pageflow::PageFlowDocument(document, pdf)))
        ADD_FAILURE() << finding;
    return pdf;
}
