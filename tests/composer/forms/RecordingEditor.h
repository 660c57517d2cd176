/*
 * Stands in for the document editor by turning every call into one line of text in the public log,
 * so slot-map tests can compare a whole run against a list of expected lines. Each override builds
 * its line from a verb, the paragraph, shape, cell or bookmark it targets, and its arguments,
 * using the private formatters below, then appends it through add. The shape count is the only
 * state that calls change: it starts at the constructor's value, and each drawn line raises it.
 * shapeTextRoom answers from the public room field without logging.
 */
#pragma once
// A document editor that writes down every operation, one line each, for slot-map tests.

#include "composer/output/DocumentEditor.h"

#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

class RecordingEditor : public composer::DocumentEditor {
public:
    // The default of three is the count shapeCount reports until a line is drawn.
    explicit RecordingEditor(int shapes = 3) : m_shapes(shapes) {}
    // Lines are appended in call order and never cleared, so one editor reused for a second run
    // keeps the first run's lines.
    std::vector<std::string> log;

    void insertBefore(int p, const std::string& text) override { add("before " + n(p) + " " + shown(text)); }
    void insertAfter(int p, const std::string& text) override { add("after " + n(p) + " " + shown(text)); }
    void setFont(int p, const composer::FontChange& f) override { add("font " + n(p) + font(f)); }
    void setAlignment(int p, composer::Alignment a) override {
        // The alignment is logged as its enum's integer value, so "align 20 1" reads as whatever
        // enumerator has the value 1.
        add("align " + n(p) + " " + n(static_cast<int>(a)));
    }
    void setFirstLineIndentChars(int p, double chars) override {
        // The int cast truncates toward zero: 5.9 characters logs as "indent 24 5", and -5.5 as
        // "indent 24 -5".
        add("indent " + n(p) + " " + n(int(chars)));
    }
    void keepWithNext(int p) override { add("keep with next " + n(p)); }
    void removeRuleBelow(int p) override { add("no rule below " + n(p)); }
    void setSingleSpacingWithLinesBefore(int p, double lines) override {
        // Only the first three characters of std::to_string's six-decimal form are kept, so 1.5
        // logs as "1.5" and 0 as "0.0".
        add("spacing " + n(p) + " " + std::to_string(lines).substr(0, 3));
    }
    void setRangeFontName(int a, int b, const std::string& name) override {
        add("range " + n(a) + "-" + n(b) + " " + name);
    }
    // A run that draws a line and then asks again sees the count one higher, which lets shape
    // numbering that follows a drawn line be checked.
    int shapeCount() override { return m_shapes; }
    void setShapeName(int s, const std::string& name) override { add("shape " + n(s) + " name " + name); }
    void setShapeText(int s, const std::string& text) override { add("shape " + n(s) + " text " + text); }
    void setShapeFont(int s, const composer::FontChange& f) override {
        add("shape " + n(s) + " font" + font(f));
    }
    void setShapeAlignment(int s, composer::Alignment a) override {
        add("shape " + n(s) + " align " + n(static_cast<int>(a)));
    }
    void setShapeRelativeToPage(int s) override { add("shape " + n(s) + " to page"); }
    void hideShapeOutline(int s) override { add("shape " + n(s) + " no outline"); }
    // A masthead box of 150 mm with the template's 55 points at 75 %; a query, not written down.
    composer::ShapeTextRoom room{425.2, 55, 75};
    composer::ShapeTextRoom shapeTextRoom(int) override { return room; }
    void addLine(double, double, double, double) override {
        ++m_shapes;
        // Unlike addLineAt, this logs no coordinates, only the word "line".
        add("line");
    }
    void addLineAt(int p, double x1, double y1, double x2, double y2) override {
        ++m_shapes;
        // With points, 441 logs as "441.0", so "line at 30 0.0,0.0-441.0,0.0" is a line at
        // paragraph 30 running from 0 to 441.
        add("line at " + n(p) + " " + points(x1) + "," + points(y1) + "-" + points(x2) + "," + points(y2));
    }
    void insertAfterCell(int t, int r, int c, const std::string& text) override {
        add("cell " + cell(t, r, c) + " after " + shown(text));
    }
    void setCellText(int t, int r, int c, const std::string& text) override {
        add("cell " + cell(t, r, c) + " text " + shown(text));
    }
    void setCellFont(int t, int r, int c, const composer::FontChange& f) override {
        add("cell " + cell(t, r, c) + " font" + font(f));
    }
    void setBookmarkText(const std::string& name, const std::string& text) override {
        add("bookmark " + name + " text " + shown(text));
    }
    void setBookmarkFont(const std::string& name, const composer::FontChange& f) override {
        add("bookmark " + name + " font" + font(f));
    }
    void setBookmarkAlignment(const std::string& name, composer::Alignment a) override {
        add("bookmark " + name + " align " + n(static_cast<int>(a)));
    }

    // The lines that start with the prefix.
    std::vector<std::string> with(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : log) {
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        }
        return found;
    }

private:
    static std::string n(int value) { return std::to_string(value); }
    static std::string cell(int t, int r, int c) { return n(t) + "," + n(r) + "," + n(c); }
    // Points to one decimal place.
    static std::string points(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return text;
    }
    // CR shown as "|" so that expectations stay on one line.
    static std::string shown(std::string text) {
        for (char& c : text) {
            if (c == '\r')
                c = '|';
        }
        return text;
    }
    static std::string font(const composer::FontChange& f) {
        std::string s;
        if (f.name)
            s += " name=" + *f.name;
        if (f.size)
            s += " size=" + n(*f.size);
        if (f.scaling)
            s += " scaling=" + n(*f.scaling);
        if (f.bold)
            s += std::string(" bold=") + (*f.bold ? "1" : "0");
        // Each part carries its own leading space and only the fields that are set appear, in the
        // fixed order name, size, scaling, bold, color. A change with none set logs just "font
        // 29".
        if (f.color)
            s += " color=" + n(automation::number(*f.color));
        return s;
    }
    void add(std::string line) { log.push_back(std::move(line)); }

    int m_shapes;
};

} // namespace testsupport
