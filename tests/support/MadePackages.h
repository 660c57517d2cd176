#pragma once
// Packages made for the findings on real files: each holds what a real writer writes (a local header
// whose time differs from the central directory's, WordprocessingML under another prefix, Strict
// OOXML, ruby, content controls around cells and rows, alternate content) or what must be refused
// (two entries of one name, an encrypted document). Each readable one is a small document whose text
// is known: the lines a reader sees, in order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace made {

struct MadePackage {
    std::string name;               // a file name for it ("ruby.docx")
    std::string bytes;              // the package file
    std::vector<std::string> lines; // the body a reader sees, one line a paragraph; empty when refused
    std::string refusal;            // for one that must be refused: what its message says
};

// Every made package, the readable ones first.
std::vector<MadePackage> madePackages();

// The one of that name; fails with an exception when there is none.
MadePackage madePackage(const std::string& name);

// One entry of a zip written by hand: stored, with the times (MS-DOS format) that each header gives
// and an optional Info-ZIP Unicode path field, which gives the entry another name than its bytes.
struct MadeEntry {
    std::string name;
    std::string bytes;
    std::uint32_t localTime = 0x00210000;   // 1980-01-01 00:00:00
    std::uint32_t centralTime = 0x00210000; // the same
    std::optional<std::string> unicodePath = std::nullopt;
};

// A zip of the entries exactly as given.
std::string madeZip(const std::vector<MadeEntry>& entries);

// The entries of a minimal document package around the main part.
std::vector<MadeEntry> documentEntries(const std::string& documentXml);

// Writes every made package into the folder (created when missing); made-packages does it for the
// fuzz corpus and the command-line tests.
void writeMadePackages(const std::string& folder);

} // namespace made
