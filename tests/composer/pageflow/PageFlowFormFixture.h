#pragma once
// A document made by a form (DownGoingDocument), printed by LibreOffice with the template font rules and
// checked page by page (PageFlowRules.h); its main part is also held against the OOXML schemas.

#include "tests/composer/forms/DownGoingFixture.h"
#include "tests/platform/automation/RenderedPage.h"

class PageFlowOfForm : public DownGoingDocument {
protected:
    void SetUp() override;

    // Makes the document, prints it and adds a failure for every finding; returns the printed pages
    // (not ok, with a failure added, when LibreOffice did not print them).
    rendertest::RenderedDocument producedAndChecked(Style style, const DownGoingInput& input,
                                                    DocumentKind kind);

    testsupport::ScopedEnvironment m_fonts{"FONTCONFIG_FILE", DQX_TEST_FONTCONFIG};
    testsupport::TempFolder m_out;
};
