#pragma once
// A produced document as the page-flow check reads it: what the word processor holds (dqx-docdump's
// paragraphs, texts of shapes and sections) beside the pages that LibreOffice printed of it.

#include "tests/platform/automation/RenderedPage.h"

#include <optional>
#include <string>
#include <vector>

namespace pageflow {

// Characters in one format, as dqx-docdump prints them: "{标准公文_仿宋 16 100 color 255}text".
struct FormattedText {
    std::string format; // between the braces
    std::string text;
};

// A paragraph of the main text (table cells included) or the text of a shape.
struct HeldText {
    int index = 0; // P<n> or S<n>
    int alignment = 0;
    std::vector<FormattedText> groups;
    std::string text() const; // every group's characters, blanks included
};

// A section's page, in points.
struct SectionPage {
    bool landscape = false;
    double top = 0, bottom = 0, left = 0, right = 0; // margins
};

constexpr double Millimetre = 72.0 / 25.4;
constexpr double GridLine = 579 / 20.0; // a line of the templates' document grid

class PageFlowDocument {
public:
    // Reads the .docx with dqx-docdump (DQX_DOCDUMP); `pdf` is the document as LibreOffice printed it.
    // Throws std::runtime_error when the dump cannot be made.
    PageFlowDocument(const std::string& docx, rendertest::RenderedDocument pdf);

    const std::string& name() const { return m_name; }
    const rendertest::RenderedDocument& pdf() const { return m_pdf; }
    const std::vector<HeldText>& paragraphs() const { return m_paragraphs; }
    const std::vector<HeldText>& shapeTexts() const { return m_shapes; }

    int pages() const { return m_pdf.pages; }
    // The page's lines above its footer area in reading order: top to bottom, a row left to right.
    std::vector<rendertest::RenderedLine> lines(int page) const;
    // Every page's lines so, page after page.
    std::vector<rendertest::RenderedLine> allLines() const;
    // The page's text in one ink, as pdftohtml reads it (read once).
    std::vector<rendertest::SetText> texts(int page, const std::string& color) const;
    // The black rules of the page at least 90 % as wide as its type area (made once per page).
    const std::vector<double>& blackRules(int page) const;

    // The type area of the page, from the last section in its orientation: top, bottom, left, right.
    double typeAreaTop(int page) const;
    double typeAreaBottom(int page) const;
    double typeAreaLeft(int page) const;
    double typeAreaRight(int page) const;

private:
    const SectionPage& sectionOf(int page) const;
    const rendertest::PageSize& size(int page) const;

    std::string m_name;
    rendertest::RenderedDocument m_pdf;
    std::vector<HeldText> m_paragraphs;
    std::vector<HeldText> m_shapes;
    std::vector<SectionPage> m_sections;
    mutable std::optional<std::vector<rendertest::SetText>> m_texts;
    mutable std::vector<std::optional<std::vector<double>>> m_rules;
};

// Text without blanks (ASCII and ideographic), as the rendered lines read.
std::string withoutBlanks(const std::string& text);
// The characters of UTF-8 text, one string each.
std::vector<std::string> charactersOf(const std::string& text);

} // namespace pageflow
