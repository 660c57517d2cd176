/*
 * Finds the .docx files under a folder, has LibreOffice convert them in batch runs, and reduces
 * the results to code points that can be compared. documentsIn feeds convertAll, which writes into
 * one output folder that textOf later reads. withoutListLabels and withoutBlanks normalize the
 * texts, isSubsequence and leftover compare an original with a copy, and utf8 turns the results
 * into messages.
 */
#include "tests/support/PublicCorpus.h"

#include "platform/text/CodePoints.h"
#include "platform/text/TextFile.h"
#include "tests/platform/wordproc/WordprocFixtures.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace corpus {

std::vector<std::string> documentsIn(const std::string& folder) {
    std::vector<std::string> documents;
    // Passing an error code means a folder that cannot be opened only sets `missing`, so the loop
    // never runs and the result is empty rather than an exception.
    std::error_code missing;
    for (std::filesystem::recursive_directory_iterator it(folder, missing), end; !missing && it != end;
         ++it) {
        if (it->is_regular_file() && it->path().extension() == ".docx")
            documents.push_back(it->path().string());
    }
    // Sorting gives the same order whatever order the directory lists its files in.
    std::sort(documents.begin(), documents.end());
    return documents;
}

namespace {

// The path LibreOffice gives its output is the output folder, the input's stem and the format:
// "/a/report.docx" with "pdf" into "/out" becomes "/out/report.pdf". Two inputs with the same stem
// would therefore share one path.
std::string convertedPath(const std::string& file, const std::string& format, const std::string& folder) {
    std::filesystem::path made = std::filesystem::path(folder) / std::filesystem::path(file).stem();
    made += "." + format;
    return made.string();
}

} // namespace

std::map<std::string, std::string> convertAll(const std::vector<std::string>& files,
                                              const std::string& format, const std::string& folder,
                                              const std::string& profile) {
    std::filesystem::create_directories(folder);
    // For "txt", the filter also names UTF-8 as the encoding; "pdf" is passed as it is.
    const std::string filter = format == "txt" ? "txt:Text (encoded):UTF8" : format;
    // A LibreOffice that sets up a new profile on a busy machine now and then dies before it reads the
    // files; a second start finds the profile made and converts what the first did not.
    std::vector<std::string> left = files;
    for (int attempt = 0; attempt < 2 && !left.empty(); ++attempt) {
        std::vector<std::string> command = {"libreoffice", "-env:UserInstallation=file://" + profile,
                                            "--headless",  "--convert-to",
                                            filter,        "--outdir",
                                            folder};
        command.insert(command.end(), left.begin(), left.end());
        wordproctest::runCapturing(command);
        // Files whose output now exists are dropped, so the second run converts only the rest. The
        // loop stops after two runs or as soon as nothing is left.
        std::erase_if(left, [&](const std::string& file) {
            return std::filesystem::exists(convertedPath(file, format, folder));
        });
    }
    std::map<std::string, std::string> converted;
    for (const std::string& file : files) {
        std::string made = convertedPath(file, format, folder);
        // A file with no output maps to "", which callers treat as "not converted".
        converted[file] = std::filesystem::exists(made) ? made : std::string();
    }
    return converted;
}

std::string textOf(const std::string& converted) {
    if (converted.ends_with(".pdf"))
        return wordproctest::runCapturing({"pdftotext", "-enc", "UTF-8", converted, "-"}).output;
    return text::readBinaryFile(converted);
}

std::string withoutListLabels(const std::string& text) {
    // The pattern matches a line start, an indent, then a bullet or a label such as "12." or "b)"
    // or "iv.", then a space or tab. Replacing with $1 keeps the line break, so "x\n    1. item"
    // becomes "x\nitem".
    static const std::regex label(R"((^|\n)[ \t]+(•|◦|▪|–|[0-9]+[.)]|[a-z][.)]|[ivx]+[.)])[ \t])");
    std::string_view lines = text;
    // A leading byte-order mark would stand between the text's start and the first label's indent,
    // and `^` could then not match there.
    if (lines.starts_with("\xEF\xBB\xBF"))
        lines.remove_prefix(3);
    return std::regex_replace(std::string(lines), label, "$1");
}

std::u32string withoutBlanks(std::string_view text) {
    std::u32string kept;
    for (char32_t c : text::decodeUtf8(text)) {
        bool blank = c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\f' || c == U'\v' ||
                     c == U'\u00A0' || c == U'\u3000' || c == U'\uFEFF';
        if (!blank)
            kept += c;
    }
    return kept;
}

bool isSubsequence(std::u32string_view part, std::u32string_view whole) {
    // The search is greedy: each character of `part` takes its earliest match after the previous
    // one. For example, "ac" in "abc" matches at 0 and 2, giving true; "ca" finds c at 2 and then
    // no a after it, giving false.
    std::size_t at = 0;
    for (char32_t c : part) {
        at = whole.find(c, at);
        if (at == std::u32string_view::npos)
            return false;
        ++at;
    }
    return true;
}

Leftover leftover(std::u32string_view part, std::u32string_view whole) {
    // Counting works like this: for part "aab" and whole "abc", the counts are a=2 and b=1. "a"
    // and "b" of whole use one each, and "c" goes to unmatched. The second pass then adds one "a"
    // to missing.
    std::map<char32_t, int> wanted;
    for (char32_t c : part)
        ++wanted[c];
    Leftover result;
    for (char32_t c : whole) {
        if (wanted[c] > 0)
            --wanted[c];
        else
            result.unmatched += c;
    }
    // Walking `part` again lists each short character as often as it is short, in the order of
    // `part`. The counts are lowered as it goes, so repeated letters are not counted twice.
    for (char32_t c : part) {
        if (wanted[c] > 0) {
            result.missing += c;
            --wanted[c];
        }
    }
    return result;
}

std::string utf8(std::u32string_view text) {
    return text::encodeUtf8(text);
}

} // namespace corpus
