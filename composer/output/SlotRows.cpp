#include "composer/output/SlotRows.h"

#include "composer/output/TemplateCheck.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <cmath>

namespace composer {

namespace {

constexpr const char* MarkFont = "黑体";
// The width of the type area in points (156 mm), the length of a rule drawn across it.
constexpr double TypeAreaWidth = 441.0;

bool administrative(const OutputValues& v) {
    return v.style == DocumentStyle::Administrative;
}

int shapeNumber(ShapeRef shape, DocumentEditor& doc) {
    return shape.index == ShapeRef::Last ? doc.shapeCount() : shape.index;
}

// The copy-to units at full width, one paragraph for each of their lines from the first: they go in where
// a condensed printing line stands, whose width a list of several lines would keep on its later lines.
// The copy-to lines at full width and, where a printing block rules off each of its lines, ruled off
// only under the last: the lines of one copy-to belong together.
void fullWidthCopyTo(int first, const OutputValues& v, DocumentEditor& doc) {
    auto lines = static_cast<int>(std::count(v.copyTo.begin(), v.copyTo.end(), '\r')) + 1;
    for (int paragraph = first; paragraph < first + lines; ++paragraph) {
        doc.setFont(paragraph, FontChange::scaled(100));
        if (paragraph + 1 < first + lines)
            doc.removeRuleBelow(paragraph);
    }
}

// The width (percent) at which the text keeps to one line of the room, where the asked one would not: a
// character taken as wide as its size, the widest of a masthead's; one percent spare for rounding.
std::optional<int> narrowedToFit(const std::string& text, double size, int scaling, double width) {
    auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (characters == 0 || size <= 0 || width <= 0)
        return std::nullopt;
    int fits = static_cast<int>(std::floor(100.0 * width / (static_cast<double>(characters) * size))) - 1;
    if (fits >= scaling)
        return std::nullopt;
    return std::max(fits, 1);
}

std::optional<int> mastheadMeasure(const slot::MastheadMeasure& measure, const std::string& profileValue) {
    switch (measure.from) {
    case slot::MastheadMeasure::From::Profile:
        return text::toInteger(profileValue);
    case slot::MastheadMeasure::From::Form:
        return measure.value;
    case slot::MastheadMeasure::From::Template:
        break;
    }
    return std::nullopt;
}

} // namespace

namespace slot {

SlotRow copiesLine(int paragraph, CopiesFont font) {
    auto fill = [paragraph, font](const OutputValues& v, DocumentEditor& doc) {
        if (v.copies.empty())
            return;
        doc.insertAfter(paragraph, "\r（共印" + v.copies + "份）");
        doc.setAlignment(paragraph + 1, Alignment::Right);
        if (font == CopiesFont::Body)
            doc.setFont(paragraph + 1, FontChange::named(v.profile.zwzt));
    };
    return {fill, {{SlotRole::Copies, paragraph}}};
}

SlotRow issueLine(int paragraph, IssueLineLead lead, IssueLineAlignment alignment) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        bool blanks = lead == IssueLineLead::BlanksInAdministrativeStyle && administrative(v);
        doc.insertBefore(paragraph, (blanks ? "  " : "") + v.issueLine.text);
        if (alignment == IssueLineAlignment::Left)
            doc.setAlignment(paragraph, Alignment::Left);
        if (v.issueLine.condensed)
            doc.setFont(paragraph, FontChange::scaled(85));
    };
    return {fill, {{SlotRole::IssueLine, paragraph}}};
}

SlotRow copyToAbove(int paragraph, CopyToRule rule) {
    auto fill = [paragraph, rule](const OutputValues& v, DocumentEditor& doc) {
        if (v.copyTo.empty())
            return;
        doc.insertBefore(paragraph, "\r");
        // On top of the slot's own text, which stands one paragraph lower now, wherever the block is.
        if (rule == CopyToRule::Drawn)
            doc.addLineAt(paragraph + 1, 0, 0, TypeAreaWidth, 0);
        doc.insertBefore(paragraph, "抄送：" + v.copyTo + "。");
        fullWidthCopyTo(paragraph, v, doc);
    };
    return {fill, {{SlotRole::CopyTo, paragraph}}};
}

SlotRow copyToInto(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        doc.insertBefore(paragraph, "抄送：" + v.copyTo + "。");
        fullWidthCopyTo(paragraph, v, doc);
    };
    return {fill, {{SlotRole::CopyTo, paragraph}}};
}

SlotRow zeroLengthLine() {
    return {[](const OutputValues&, DocumentEditor& doc) { doc.addLine(0, 0, 0, 0); }};
}

SlotRow subjectLine(int paragraph, LabelOffsets label, SubjectPlacement placement) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        int line = paragraph; // where the words stand afterwards
        switch (placement) {
        case SubjectPlacement::NextParagraph:
            doc.insertAfter(paragraph, SubjectLabelText + v.subject);
            line = paragraph + 1;
            break;
        case SubjectPlacement::IntoSlot:
            doc.insertBefore(paragraph, SubjectLabelText + v.subject);
            break;
        case SubjectPlacement::BehindLabel:
            doc.insertAfter(paragraph, v.subject);
            break;
        }
        doc.setFont(line, FontChange::named(v.profile.btzt));
        auto [first, last] = administrative(v) ? label.administrative : label.party;
        doc.setRangeFontName(first, last, MarkFont);
    };
    SlotRole slot = placement == SubjectPlacement::NextParagraph ? SlotRole::Subject : SlotRole::SubjectLabel;
    return {fill, {{slot, paragraph}}, LabelSlot{SlotRole::SubjectLabel, label}};
}

SlotRow noteLine(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        if (v.note.empty())
            return;
        doc.insertBefore(paragraph, "    （" + v.note + "）\r");
        // The slot under the closing block is a line of 0.7 point, so that an empty one takes no room
        // from the printing block; the note split off it takes a line of its own.
        doc.setSingleSpacingWithLinesBefore(paragraph, 0);
    };
    return {fill, {{SlotRole::Note, paragraph}}};
}

SlotRow dateLine(int paragraph, DateFont font, PartyDateLead lead, DateFrame frame) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        if (font == DateFont::BodyInAdministrativeStyle && administrative(v))
            doc.setFont(paragraph, FontChange::named(v.profile.zwzt));
        std::vector<std::string> above;
        if (lead != PartyDateLead::None)
            above.push_back(v.profile.section);
        if (lead == PartyDateLead::TwoAuthorities)
            above.push_back(placeholder::SecondAuthority);
        std::string date = FormatDateLine(v.style, v.date, above);
        if (frame == DateFrame::Plain) {
            doc.insertBefore(paragraph, date);
            return;
        }
        doc.insertBefore(paragraph, "（" + date + "）");
        doc.setAlignment(paragraph, Alignment::Center);
    };
    return {fill, {{SlotRole::Date, paragraph}}};
}

SlotRow attachmentBlock(int paragraph, AttachmentListLead lead, AttachmentIndent indent) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        auto block = composer::attachmentBlock(v.attachments, lead);
        if (!block)
            return;
        if (indent == AttachmentIndent::Slot)
            doc.setFirstLineIndentChars(paragraph, block->firstLineIndent);
        for (const std::string& text : block->insertions)
            doc.insertBefore(paragraph, text);
        if (indent == AttachmentIndent::Slot)
            return;
        // The lines and the paragraph they were put in front of keep with the next, as a slot of the
        // closing block would have them keep; the blank line above them, where the body goes, does not.
        int first = paragraph + (block->blankLineFirst ? 1 : 0);
        int count = static_cast<int>(v.attachments.size());
        for (int i = 0; i < count; ++i)
            doc.setFirstLineIndentChars(first + i, block->firstLineIndent);
        for (int n = first; n <= first + count; ++n)
            doc.keepWithNext(n);
    };
    return {fill, {{SlotRole::Attachments, paragraph}}};
}

SlotRow bodyText(int paragraph, BodyEnd end) {
    std::string breaks = end == BodyEnd::OwnParagraph ? "\r" : end == BodyEnd::TwoBlankLines ? "\r\r\r" : "";
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        doc.insertBefore(paragraph, v.body + breaks);
        // The body's last paragraph and the blank lines under it go with what follows, so that the
        // closing block never begins a page of its own: the page that holds it holds the end of the body.
        int last = paragraph + static_cast<int>(std::count(v.body.begin(), v.body.end(), '\r'));
        for (int n = last; n <= last + static_cast<int>(breaks.size()); ++n)
            doc.keepWithNext(n);
    };
    return {fill, {{SlotRole::Body, paragraph}}};
}

SlotRow blankLine(ParagraphSlot slot, int count, BlankLinesKeep keep) {
    auto fill = [paragraph = slot.paragraph, count, keep](const OutputValues&, DocumentEditor& doc) {
        doc.insertBefore(paragraph, std::string(static_cast<std::size_t>(count), '\r'));
        if (keep == BlankLinesKeep::UnderTheFirst) {
            for (int n = paragraph + 1; n <= paragraph + count; ++n)
                doc.keepWithNext(n);
        }
    };
    return {fill, {slot}};
}

SlotRow recipientsLine(int paragraph, RecipientsLead lead) {
    auto fill = [paragraph, lead](const OutputValues& v, DocumentEditor& doc) {
        doc.insertBefore(paragraph, (lead == RecipientsLead::BlankLine ? "\r" : "") + v.recipients + "：");
    };
    return {fill, {{SlotRole::Recipients, paragraph}}};
}

SlotRow titleLine(int paragraph, TitlePlacement placement, std::optional<FixedTitleFont> fixed) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        if (v.title.empty())
            return;
        int line = paragraph + 1; // where the title stands afterwards
        switch (placement) {
        case TitlePlacement::AfterSlot:
            doc.insertAfter(paragraph, v.title);
            break;
        case TitlePlacement::BetweenBlankLines:
            doc.insertBefore(paragraph, "\r" + v.title + "\r");
            break;
        case TitlePlacement::IntoSlot:
        case TitlePlacement::IntoSlotAsAligned:
            doc.insertBefore(paragraph, v.title);
            line = paragraph;
            break;
        }
        FontChange title = FontChange::named(fixed ? fixed->name : v.profile.btzt);
        title.size = fixed ? fixed->points : text::toInteger(v.profile.btsize);
        doc.setFont(line, title);
        if (placement != TitlePlacement::IntoSlotAsAligned)
            doc.setAlignment(line, Alignment::Center);
    };
    return {fill, {{SlotRole::Title, paragraph}}};
}

SlotRow documentNumber(int paragraph, NumberPlacement placement) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        std::string number = documentNumberText(v.abbreviation, v.numberYear, v.serial);
        if (placement == NumberPlacement::AfterSlot) {
            doc.insertAfter(paragraph, number);
            return;
        }
        doc.insertBefore(paragraph, number);
        doc.setAlignment(paragraph, Alignment::Center);
    };
    return {fill, {{SlotRole::Number, paragraph}}};
}

SlotRow secrecyMarks(int first, int second) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        MarksParagraphs marks = marksParagraphs(v.level, v.mark, v.urgency);
        if (!marks.first.empty())
            doc.insertBefore(first, marks.first);
        if (!marks.second.empty())
            doc.insertBefore(second, marks.second);
        for (int paragraph : {first, second}) {
            doc.setAlignment(paragraph, Alignment::Right);
            doc.setFont(paragraph, FontChange::named(MarkFont));
        }
    };
    return {fill, {{SlotRole::Secrecy, first}, {SlotRole::Urgency, second}}};
}

SlotRow redLineAdjust(int paragraph, int AuthorityProfile::*index) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        if (auto lines = redLineSpaceBefore(v.profile.*index))
            doc.setSingleSpacingWithLinesBefore(paragraph, *lines);
    };
    return {fill, {{SlotRole::RedRule, paragraph}}};
}

SlotRow masthead(ShapeRef shape, const char* suffix, MastheadFormat format) {
    return {[=](const OutputValues& v, DocumentEditor& doc) {
        int n = shapeNumber(shape, doc);
        std::string text = v.profile.section + suffix;
        doc.setShapeText(n, text);
        FontChange font = FontChange::named(v.profile.fwzt);
        font.size = mastheadMeasure(format.size, v.profile.fontsize);
        font.bold = v.profile.fwbold;
        font.color = automation::WdColor::Red;
        font.scaling = mastheadMeasure(format.scaling, v.profile.fontbl);
        // Every character of the masthead prints: a name too long for one line of the box at the size and
        // width asked for is narrowed until it fits (the box would cut a second line off).
        ShapeTextRoom room = doc.shapeTextRoom(n);
        if (auto narrowed = narrowedToFit(text, font.size.value_or(room.size),
                                          font.scaling.value_or(room.scaling), room.width))
            font.scaling = narrowed;
        doc.setShapeFont(n, font);
        if (format.alignment == MastheadAlignment::Distributed)
            doc.setShapeAlignment(n, Alignment::Distribute);
        if (format.anchoring == MastheadAnchoring::ToPage)
            doc.setShapeRelativeToPage(n);
        if (format.outline == MastheadOutline::Hidden)
            doc.hideShapeOutline(n);
    }};
}

SlotRow masthead(ShapeRef shape, const char* suffix, MastheadAnchoring anchoring,
                 std::optional<FixedMastheadSize> fixed) {
    MastheadFormat format;
    format.anchoring = anchoring;
    if (fixed) {
        format.size = MastheadMeasure::fixed(fixed->points);
        format.scaling = MastheadMeasure::fixed(fixed->scaling);
    }
    return masthead(shape, suffix, format);
}

SlotRow shapeNames(std::vector<ShapeName> always, std::vector<ShapeName> partyOnly) {
    return {[=](const OutputValues& v, DocumentEditor& doc) {
        for (const ShapeName& s : always)
            doc.setShapeName(shapeNumber(s.shape, doc), s.name);
        if (administrative(v))
            return;
        for (const ShapeName& s : partyOnly)
            doc.setShapeName(shapeNumber(s.shape, doc), s.name);
    }};
}

SlotRow templateSizeCheck() {
    return {[](const OutputValues& v, DocumentEditor&) {
        if (administrative(v))
            VerifyTemplateSizes();
    }};
}

} // namespace slot

} // namespace composer
