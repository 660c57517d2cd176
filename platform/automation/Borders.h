#pragma once
// The borders of paragraphs: ParagraphFormat.Borders().Item(WdBorderType::Top) is the top border.

#include "platform/automation/Constants.h"
#include "platform/automation/Font.h"

namespace automation {

class Border {
public:
    Border(std::shared_ptr<wordproc::Document> document, FormatTarget target, WdBorderType index)
        : m_document(std::move(document)), m_target(std::move(target)), m_index(index) {}

    // Turning a border off and on keeps its width and colour.
    WdLineStyle lineStyle() const;
    void setLineStyle(WdLineStyle lineStyle) const;
    // Automatic also for no border. A border turned off keeps its colour.
    WdColor color() const;

private:
    std::shared_ptr<wordproc::Document> m_document;
    FormatTarget m_target;
    WdBorderType m_index;
};

class Borders {
public:
    Borders(std::shared_ptr<wordproc::Document> document, FormatTarget target)
        : m_document(std::move(document)), m_target(std::move(target)) {}

    // Throws Error for an index that is no border.
    Border Item(WdBorderType index) const;

private:
    std::shared_ptr<wordproc::Document> m_document;
    FormatTarget m_target;
};

} // namespace automation
