#pragma once
// Old binary Word documents (".doc") are turned into ".docx" by LibreOffice before they are read.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace composer {

// A document that could not be converted; what() is the message for the user.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long LibreOffice may take for one document: it starts in a few seconds and converts a long
// document in some more; one that takes longer is stuck (a file it waits on, a dialog nobody sees).
constexpr std::chrono::seconds ConversionLimit{60};

// A ".docx" made from a ".doc" in a temporary folder, removed with the object.
class ConvertedDocument {
public:
    // Throws ConversionError when LibreOffice is not installed, cannot convert the file or takes longer
    // than the limit; LibreOffice then is stopped. Each conversion runs with a profile of its own.
    explicit ConvertedDocument(const std::string& docPath, std::chrono::milliseconds limit = ConversionLimit);
    ~ConvertedDocument();
    ConvertedDocument(const ConvertedDocument&) = delete;
    ConvertedDocument& operator=(const ConvertedDocument&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::filesystem::path m_folder;
    std::string m_path;
};

// The file name's extension in lower case, with its dot (".txt"), or empty.
std::string lowerCaseExtension(const std::string& path);

// True for a name whose extension is ".doc" in any letter case.
bool isBinaryWordDocument(const std::string& path);

} // namespace composer
