/*
 * Reads and edits a paragraph's inline content as a flat sequence of UTF-16 positions. walk
 * flattens the XML into atoms in reading order, stepping into runs and into wrappers such as
 * hyperlinks, insertions and content controls, and gives each atom a length and a start position;
 * every public function here is a visitor over that sequence. The reading functions (inlineLength,
 * inlineText, offsetOfNode, formatSourceAt) only look. The editing ones first call splitAt so that
 * a position falls between atoms, then move, insert or remove nodes. hoistToParagraph lifts such a
 * point out of nested containers, and insertRun puts new text there.
 */
#include "platform/wordproc/InlineText.h"

#include <algorithm>
#include <set>
#include <vector>

namespace wordproc {

namespace {

// One run-level item: a child of a run other than its properties, or a node outside runs that takes no
// room (w:bookmarkStart, w:proofErr ...).
struct Atom {
    pugi::xml_node node;
    pugi::xml_node run; // null outside runs
    // Length and position are in UTF-16 code units, counted from the start of the walk. An atom of
    // length 0 (field codes, drawings, anything outside runs) takes no room, so several atoms can
    // share one position.
    int length = 0;
    int position = 0;
};

bool isNamed(pugi::xml_node node, std::string_view name) {
    return name == node.name();
}

// Any element whose name ends in Pr (w:pPr, w:rPr, w:sdtPr ...) is taken as properties and skipped
// by the walk, never read as content.
bool isPropertyElement(std::string_view name) {
    return name.ends_with("Pr");
}

// Ruby (phonetic guides over Chinese characters) reads as its base text; the guide above it is no
// text of the line. The whole of it is one item: positions inside it are not split.
pugi::xml_node rubyBase(pugi::xml_node ruby) {
    return ruby.child("w:rubyBase");
}

// Length in UTF-16 units: a w:t counts its text, a ruby its base, each listed element one unit,
// and any other run child (w:fldChar, w:instrText, w:drawing ...) zero.
int atomLength(pugi::xml_node node) {
    std::string_view name = node.name();
    if (name == "w:t")
        return utf16Length(node.text().get());
    if (name == "w:ruby")
        return inlineLength(rubyBase(node));
    static const std::set<std::string_view> single = {"w:tab",
                                                      "w:br",
                                                      "w:cr",
                                                      "w:sym",
                                                      "w:noBreakHyphen",
                                                      "w:softHyphen",
                                                      "w:ptab",
                                                      "w:footnoteReference",
                                                      "w:endnoteReference"};
    return single.count(name) ? 1 : 0;
}

// Text of one atom, always as many units long as atomLength says, so that inlineText can slice it
// by unit offsets; a w:br becomes \f for a page break and \v otherwise.
std::string atomText(pugi::xml_node node) {
    std::string_view name = node.name();
    if (name == "w:t")
        return node.text().get();
    if (name == "w:ruby")
        return inlineText(rubyBase(node), 0, inlineLength(rubyBase(node)));
    if (name == "w:tab" || name == "w:ptab")
        return "\t";
    if (name == "w:br")
        return std::string_view(node.attribute("w:type").value()) == "page" ? "\f" : "\v";
    if (name == "w:noBreakHyphen")
        return "\x1e";
    if (name == "w:softHyphen")
        return "\x1f";
    // The remaining one-unit items (w:cr, w:sym, note references) read as the single character
    // \x02; zero-length ones read as nothing.
    return atomLength(node) ? "\x02" : "";
}

// Calls visit(atom) for every atom in reading order until it returns false. Deleted text (w:del,
// w:moveFrom) counts as an item without room.
template <typename Visit> bool walk(pugi::xml_node container, int& position, Visit& visit) {
    // position is shared by reference across the recursion, so atoms inside wrappers continue the
    // count of the level above; a false return at any depth stops the whole walk.
    for (pugi::xml_node child : container.children()) {
        if (child.type() != pugi::node_element)
            continue;
        std::string_view name = child.name();
        if (isPropertyElement(name))
            continue;
        // Each non-property child of a run is its own atom, tied to that run.
        if (name == "w:r") {
            for (pugi::xml_node item : child.children()) {
                if (item.type() != pugi::node_element || isNamed(item, "w:rPr"))
                    continue;
                Atom atom{item, child, atomLength(item), position};
                if (!visit(atom))
                    return false;
                position += atom.length;
            }
        } else if (name == "w:hyperlink" || name == "w:smartTag" || name == "w:ins" ||
                   name == "w:customXml" || name == "w:fldSimple" || name == "w:dir" || name == "w:bdo" ||
                   name == "w:moveTo") {
            // Wrappers are transparent: their children are read as if they stood in the paragraph
            // itself.
            if (!walk(child, position, visit))
                return false;
        } else if (name == "w:sdt") {
            // A content control's text is read from w:sdtContent only; its properties are not
            // read.
            if (!walk(child.child("w:sdtContent"), position, visit))
                return false;
        } else {
            // Anything else outside runs, including w:del and w:moveFrom with all their text, is
            // one zero-length atom, and the position does not advance.
            Atom atom{child, {}, 0, position};
            if (!visit(atom))
                return false;
        }
    }
    return true;
}

template <typename Visit> void forEachAtom(pugi::xml_node paragraph, Visit visit) {
    int position = 0;
    walk(paragraph, position, visit);
}

// Byte offset in UTF-8 text of a number of UTF-16 units, judged from each lead byte. A count that
// ends inside a surrogate pair moves past the whole character: for a, then a four-byte character,
// then b, 2 units give byte 5. Counts past the end give the text's size.
std::size_t byteOffsetOfUnit(std::string_view utf8, int units) {
    std::size_t at = 0;
    while (units > 0 && at < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[at]);
        int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units -= bytes == 4 ? 2 : 1;
        at += static_cast<std::size_t>(bytes);
    }
    return std::min(at, utf8.size());
}

// Marks the w:t with xml:space="preserve" unless it already has the attribute, so spaces exposed
// at either side of a cut stay part of the text.
void preserveSpaces(pugi::xml_node text) {
    if (!text.attribute("xml:space"))
        text.append_attribute("xml:space") = "preserve";
}

// Splits the w:t so that its first `units` characters stay and the rest goes into a new w:t behind it.
pugi::xml_node splitText(pugi::xml_node text, int units) {
    std::string whole = text.text().get();
    // Example: "abcdef" split at 2 keeps "ab" here and puts "cdef" in a new w:t right after it, in
    // the same run.
    std::size_t cut = byteOffsetOfUnit(whole, units);
    pugi::xml_node rest = text.parent().insert_child_after("w:t", text);
    rest.text() = whole.substr(cut).c_str();
    text.text() = whole.substr(0, cut).c_str();
    preserveSpaces(text);
    preserveSpaces(rest);
    return rest;
}

// The point in front of a run's child, splitting the run when other content stands before the child.
InlinePoint pointBeforeInRun(pugi::xml_node run, pugi::xml_node item) {
    // first stays true only when nothing but w:rPr stands before the item in the run.
    bool first = true;
    for (pugi::xml_node child = run.first_child(); child != item; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && !isNamed(child, "w:rPr"))
            first = false;
    }
    // Otherwise the content before the item moves to a new run inserted in front, with a copy of
    // the run's properties. The original run then starts with the item, and the point can be taken
    // in front of the whole run.
    if (!first) {
        pugi::xml_node front = run.parent().insert_child_before("w:r", run);
        if (pugi::xml_node properties = run.child("w:rPr"))
            front.append_copy(properties);
        for (pugi::xml_node child = run.first_child(); child != item;) {
            pugi::xml_node next = child.next_sibling();
            if (!isNamed(child, "w:rPr"))
                front.append_move(child);
            child = next;
        }
    }
    return {run.parent(), run};
}

// Whether a run still holds anything besides its properties; an erase uses it to drop the runs it
// has emptied.
bool hasContent(pugi::xml_node run) {
    for (pugi::xml_node child : run.children()) {
        if (child.type() == pugi::node_element && !isNamed(child, "w:rPr"))
            return true;
    }
    return false;
}

// Appends the text to the run as w:t, w:tab and w:br children.
void appendRunContent(pugi::xml_node run, std::string_view text) {
    // Plain characters gather in pending and are written as one w:t whenever a tab or break
    // interrupts them or the text ends.
    std::string pending;
    auto flush = [&] {
        if (pending.empty())
            return;
        pugi::xml_node node = run.append_child("w:t");
        node.text() = pending.c_str();
        if (pending.find(' ') != std::string::npos)
            preserveSpaces(node);
        pending.clear();
    };
    for (char c : text) {
        // \t becomes w:tab, \v a w:br and \f a w:br of type page, the reverse of what atomText
        // reads.
        if (c == '\t' || c == '\v' || c == '\f') {
            flush();
            pugi::xml_node node = run.append_child(c == '\t' ? "w:tab" : "w:br");
            if (c == '\f')
                node.append_attribute("w:type") = "page";
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            pending += c;
        }
    }
    flush();
}

} // namespace

// Counts each byte that is not a UTF-8 continuation byte as one unit, and a four-byte lead as two:
// "中" followed by a four-byte character gives 3.
int utf16Length(std::string_view utf8) {
    int units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

int inlineLength(pugi::xml_node paragraph) {
    int length = 0;
    forEachAtom(paragraph, [&](const Atom& atom) {
        length += atom.length;
        return true;
    });
    return length;
}

// Collects the text of positions [from, to). Zero-length atoms and atoms ending at or before from
// are skipped, and the walk stops at the first atom that starts at or after to.
std::string inlineText(pugi::xml_node paragraph, int from, int to) {
    std::string text;
    forEachAtom(paragraph, [&](const Atom& atom) {
        if (atom.length == 0 || atom.position + atom.length <= from)
            return true;
        if (atom.position >= to)
            return false;
        // Every item's text counts as many characters as the item: a part of it is cut by them.
        std::string piece = atomText(atom.node);
        // Example: a w:t "abcdef" at position 10, with from 12 and to 14, yields bytes 2 to 4,
        // "cd". For an atom wholly inside the range, end goes past its length and is clamped to
        // its size.
        std::size_t begin = byteOffsetOfUnit(piece, std::max(0, from - atom.position));
        std::size_t end = byteOffsetOfUnit(piece, to - atom.position);
        text += piece.substr(begin, end - begin);
        return true;
    });
    return text;
}

// Position of the first atom that is the given node; the walk stops there. When no atom is the
// node, the walk runs to the end and the last atom's position is returned, or 0 when there are no
// atoms.
int offsetOfNode(pugi::xml_node paragraph, pugi::xml_node node) {
    int offset = 0;
    forEachAtom(paragraph, [&](const Atom& atom) {
        offset = atom.position;
        return atom.node != node;
    });
    return offset;
}

// Makes offset a boundary between atoms and returns the point in front of the atom there.
// Bias::Before also takes a zero-length atom starting at offset (a bookmark, a field code), so the
// point lands before it; otherwise only an atom with content is chosen. When no atom qualifies,
// the point stays at the end of the paragraph, with before null.
InlinePoint splitAt(pugi::xml_node paragraph, int offset, Bias bias) {
    InlinePoint point{paragraph, {}};
    forEachAtom(paragraph, [&](const Atom& atom) {
        bool here = atom.position == offset && (atom.length > 0 || bias == Bias::Before);
        bool inside = atom.position < offset && offset < atom.position + atom.length;
        if (!here && !inside)
            return true;
        // Only text splits; a position inside another item (a ruby) is taken in front of it.
        bool splits = inside && isNamed(atom.node, "w:t");
        pugi::xml_node item = splits ? splitText(atom.node, offset - atom.position) : atom.node;
        // Inside a run, the run is split so that the point stands in front of the run; an atom
        // outside runs gives the point before that node in its own parent.
        point = atom.run ? pointBeforeInRun(atom.run, item) : InlinePoint{item.parent(), item};
        return false;
    });
    return point;
}

// Turns a point that may lie inside runs or wrappers into one between the paragraph's own
// children, splitting each container on the way up. Returns the paragraph child to insert before,
// or null for the end.
pugi::xml_node hoistToParagraph(pugi::xml_node paragraph, InlinePoint point) {
    while (point.parent != paragraph) {
        pugi::xml_node container = point.parent;
        pugi::xml_node first = container.first_child();
        // first is the first content child, skipping properties and non-element nodes.
        while (first && (first.type() != pugi::node_element || isPropertyElement(first.name())))
            first = first.next_sibling();
        // At the end of a container, the point moves to just after the container in its parent,
        // and no split is needed.
        if (!point.before) {
            point = {container.parent(), container.next_sibling()};
            continue;
        }
        if (point.before != first) {
            // The part in front of the point becomes a container of its own, with the same properties.
            pugi::xml_node front = container.parent().insert_child_before(container.name(), container);
            for (pugi::xml_attribute attribute : container.attributes())
                front.append_attribute(attribute.name()) = attribute.value();
            for (pugi::xml_node child = container.first_child(); child != point.before;) {
                pugi::xml_node next = child.next_sibling();
                // Property children are copied, not moved, so both halves keep the same
                // formatting.
                if (child.type() == pugi::node_element && isPropertyElement(child.name()))
                    front.append_copy(child);
                else
                    front.append_move(child);
                child = next;
            }
        }
        // With the front part moved out, the point now stands before the container itself, one
        // level up.
        point = {container.parent(), container};
    }
    return point.before;
}

// The w:rPr that text inserted at offset should take: that of the last run with content starting
// before offset, else of the first run with content at or after it, else the paragraph mark's.
// Example: at offset 0 no run starts before, so the first run with content decides. The result is
// null when the chosen run has no w:rPr.
pugi::xml_node formatSourceAt(pugi::xml_node paragraph, int offset) {
    pugi::xml_node before, after;
    bool foundBefore = false, foundAfter = false;
    forEachAtom(paragraph, [&](const Atom& atom) {
        if (atom.length == 0 || !atom.run)
            return true;
        if (atom.position < offset) {
            before = atom.run.child("w:rPr");
            foundBefore = true;
            return true;
        }
        after = atom.run.child("w:rPr");
        foundAfter = true;
        return false;
    });
    if (foundBefore)
        return before;
    if (foundAfter)
        return after;
    return paragraph.child("w:pPr").child("w:rPr");
}

// Inserts a new run before point.before, or at the end of point.parent when that is null. It
// returns the point just after the new run, so later insertions follow in order.
InlinePoint insertRun(InlinePoint point, pugi::xml_node format, std::string_view text) {
    pugi::xml_node run = point.before ? point.parent.insert_child_before("w:r", point.before)
                                      : point.parent.append_child("w:r");
    if (format) {
        // The format is copied, so its source node is left as it was.
        pugi::xml_node properties = run.append_copy(format);
        // A paragraph mark's properties may carry revision marks, which do not belong to new text.
        for (const char* revision : {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rPrChange"})
            properties.remove_child(revision);
    }
    appendRunContent(run, text);
    return {run.parent(), run.next_sibling()};
}

namespace {

// The codes (field characters and instructions) of the fields that lie wholly in [from, to): erasing the
// text erases them too, as it does in the hosts, so that no field without its text is left behind. A
// field without a result at an end of the stretch is not in it.
std::vector<pugi::xml_node> fieldCodesWithin(pugi::xml_node paragraph, int from, int to) {
    // A field whose begin has been seen and whose end has not: its start position and the codes
    // gathered for it so far. Fields nest, so open is used as a stack.
    struct Open {
        int position;
        std::vector<pugi::xml_node> codes;
    };
    std::vector<Open> open;
    std::vector<pugi::xml_node> within;
    forEachAtom(paragraph, [&](const Atom& atom) {
        std::string_view name = atom.node.name();
        bool code = atom.run && (name == "w:fldChar" || name == "w:instrText");
        if (!code)
            return true;
        std::string_view type = atom.node.attribute("w:fldCharType").value();
        if (type == "begin")
            open.push_back({atom.position, {}});
        // Codes met before any begin belong to no field being tracked and are ignored.
        if (open.empty())
            return true;
        open.back().codes.push_back(atom.node);
        if (type == "end") {
            Open field = std::move(open.back());
            open.pop_back();
            bool empty = field.position == atom.position;
            // A field wholly in range is taken with all its codes, including those of fields
            // nested in it. A field that is not hands its codes to the enclosing field, so they go
            // only if that field goes. Example: with from 0 and to 10, an empty field at 0 is
            // kept, while one from 0 to 5 is taken.
            if (field.position >= from && atom.position <= to &&
                !(empty && (atom.position == from || atom.position == to)))
                within.insert(within.end(), field.codes.begin(), field.codes.end());
            else if (!open.empty())
                open.back().codes.insert(open.back().codes.end(), field.codes.begin(), field.codes.end());
        }
        return true;
    });
    return within;
}

} // namespace

// Removes positions [from, to). Both ends are split first, so each atom with content lies wholly
// inside or outside the range. Zero-length atoms inside are kept, except the codes of fields lying
// wholly within. Nodes are collected first and removed afterwards, so the walk never runs over a
// tree being changed.
void eraseInline(pugi::xml_node paragraph, int from, int to) {
    if (from >= to)
        return;
    splitAt(paragraph, to, Bias::Before);
    splitAt(paragraph, from, Bias::Before);
    std::vector<pugi::xml_node> doomed;
    std::vector<pugi::xml_node> runs;
    forEachAtom(paragraph, [&](const Atom& atom) {
        if (atom.length > 0 && atom.position >= from && atom.position + atom.length <= to) {
            doomed.push_back(atom.node);
            // Atoms of one run come in a row, so comparing with the last entry is enough to list
            // each run once.
            if (runs.empty() || runs.back() != atom.run)
                runs.push_back(atom.run);
        }
        return atom.position < to;
    });
    for (pugi::xml_node node : fieldCodesWithin(paragraph, from, to)) {
        doomed.push_back(node);
        if (std::find(runs.begin(), runs.end(), node.parent()) == runs.end())
            runs.push_back(node.parent());
    }
    for (pugi::xml_node node : doomed)
        node.parent().remove_child(node);
    // Runs left with nothing but properties are removed; runs that still hold a kept item stay.
    for (pugi::xml_node run : runs) {
        if (!hasContent(run))
            run.parent().remove_child(run);
    }
}

// Splits the range out as eraseInline does and calls visit once for each run that holds content
// within [from, to), in reading order. The runs are listed before the first call, after the walk
// is over.
void forEachRunIn(pugi::xml_node paragraph, int from, int to,
                  const std::function<void(pugi::xml_node)>& visit) {
    if (from >= to)
        return;
    splitAt(paragraph, to, Bias::Before);
    splitAt(paragraph, from, Bias::Before);
    std::vector<pugi::xml_node> runs;
    forEachAtom(paragraph, [&](const Atom& atom) {
        bool within = atom.length > 0 && atom.position >= from && atom.position + atom.length <= to;
        if (within && (runs.empty() || runs.back() != atom.run))
            runs.push_back(atom.run);
        return atom.position < to;
    });
    for (pugi::xml_node run : runs)
        visit(run);
}

} // namespace wordproc
