/*
 * Lists the page-flow rules once, as a function-local static built on first use, and runs them:
 * checkPageFlow calls each rule in table order and puts the rule's name in front of each of its
 * findings.
 */
#include "tests/composer/pageflow/PageFlowRules.h"

namespace pageflow {

const std::vector<PageFlowRule>& pageFlowRules() {
    static const std::vector<PageFlowRule> rules = {
        {"closing block on one page", closingBlockOnOnePage},
        {"closing block under the body", closingBlockUnderBody},
        {"printing block at the foot", printingBlockAtTheFoot},
        {"printing block alone only without room", printingBlockAloneOnlyWithoutRoom},
        {"masthead whole", mastheadWhole},
        {"dates on one line", datesOnOneLine},
        {"page counters", pageCountersFilled},
    };
    return rules;
}

Findings checkPageFlow(const PageFlowDocument& document) {
    Findings all;
    for (const PageFlowRule& rule : pageFlowRules()) {
        Findings found;
        // A fresh list for each rule keeps the name prefix on that rule's own findings only.
        rule.check(document, found);
        for (const std::string& finding : found)
            all.push_back(std::string(rule.name) + ": " + finding);
    }
    return all;
}

} // namespace pageflow
