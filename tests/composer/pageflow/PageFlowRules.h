#pragma once
// What the page-flow check measures on every page of a produced document, one rule at a time. A rule
// reads the document (what the word processor holds and what LibreOffice printed) and adds a finding,
// a sentence that says what is wrong and where, for each fault; a rule that does not apply to the
// document (no closing block, no printing block) finds nothing. A new measurement is a new rule in the
// table of pageFlowRules().

#include "tests/composer/pageflow/PageFlowDocument.h"

#include <regex>
#include <string>
#include <vector>

namespace pageflow {

using Findings = std::vector<std::string>;

struct PageFlowRule {
    const char* name;
    void (*check)(const PageFlowDocument& document, Findings& findings);
};

// Every rule, in the order of the report.
const std::vector<PageFlowRule>& pageFlowRules();

// "rule: finding" for each finding of every rule; empty when the document's pages are right.
Findings checkPageFlow(const PageFlowDocument& document);

// The rules.
// The closing block (attachment note, seal places or signatures, date, note) on one page, and not at the
// top of a page: the end of the body stands above it.
void closingBlockOnOnePage(const PageFlowDocument& document, Findings& findings);
void closingBlockUnderBody(const PageFlowDocument& document, Findings& findings);
// The printing block on the last page, its last rule on the foot of the type area, no text running into
// it, and on a page of its own only when the page before has no room for it under its text.
void printingBlockAtTheFoot(const PageFlowDocument& document, Findings& findings);
void printingBlockAloneOnlyWithoutRoom(const PageFlowDocument& document, Findings& findings);
// Every red character of the masthead printed on page 1.
void mastheadWhole(const PageFlowDocument& document, Findings& findings);
// Every date the document holds printed on one line.
void datesOnOneLine(const PageFlowDocument& document, Findings& findings);
// "第 页 共 页" counters filled with the page and the number of pages.
void pageCountersFilled(const PageFlowDocument& document, Findings& findings);

// A whole date, such as 二○二六年十二月二十八日 or 2026年1月5日.
const std::regex& datePattern();

} // namespace pageflow
