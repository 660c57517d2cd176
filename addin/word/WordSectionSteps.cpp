// The steps of the section tools that the Word build takes its own way.
#include "addin/HostBuild.h"

#include "platform/automation/Application.h"
#include "platform/automation/Document.h"
#include "platform/automation/PageSetup.h"
#include "platform/automation/Sections.h"

namespace addin {

bool pagesAlternate(const automation::Application& host) {
    // Pages alternate only in a document with mirror margins; its first section says so.
    return host.ActiveDocument().Sections().Item(1).PageSetup().mirrorMargins();
}

void resetPresetFlags(const automation::PageSetup& page) {
    page.setVerticalAlignment(automation::WdVerticalAlignment::Top);
    page.setSuppressEndnotes(false);
    page.setTwoPagesOnOne(false);
    page.setBookFoldPrinting(false);
    page.setBookFoldRevPrinting(false);
}

} // namespace addin
