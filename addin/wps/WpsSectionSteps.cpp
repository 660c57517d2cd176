// The steps of the section tools that the WPS build takes its own way.
#include "addin/HostBuild.h"

#include "platform/automation/PageSetup.h"

namespace addin {

bool pagesAlternate(const automation::Application&) {
    return true;
}

void resetPresetFlags(const automation::PageSetup& page) {
    page.setTwoPagesOnOne(false);
    page.setBookFoldPrinting(false);
}

} // namespace addin
