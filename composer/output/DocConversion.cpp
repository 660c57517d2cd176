/*
 * Converts a .doc to .docx by running LibreOffice headless into a fresh temporary folder.
 * ConvertedDocument owns that folder: it is removed on a failed conversion and again when the
 * object is destroyed.
 */
#include "composer/output/DocConversion.h"

#include "platform/shell/Shell.h"

#include <algorithm>
#include <cstdlib>

namespace composer {

namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dqx-import-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder; it returns null on
    // failure.
    if (!::mkdtemp(pattern.data()))
        throw ConversionError("无法导入文档：不能建立临时文件夹。");
    return pattern;
}

} // namespace

std::string lowerCaseExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool isBinaryWordDocument(const std::string& path) {
    return lowerCaseExtension(path) == ".doc";
}

ConvertedDocument::ConvertedDocument(const std::string& docPath, std::chrono::milliseconds limit) {
    // soffice is tried first, then libreoffice; an empty result means neither was found.
    std::string office = shell::findProgram("soffice");
    if (office.empty())
        office = shell::findProgram("libreoffice");
    if (office.empty())
        throw ConversionError("无法导入“" + docPath +
                              "”：读取.doc文档需要安装LibreOffice，或请先另存为.docx文档。");
    m_folder = makeTemporaryFolder();
    // A profile of its own, so that a LibreOffice the user has open does not take the conversion over.
    std::string profile = "-env:UserInstallation=file://" + (m_folder / "profile").string();
    shell::RunOutcome run = shell::runProgram(
        {office, profile, "--headless", "--convert-to", "docx", "--outdir", m_folder.string(), docPath},
        limit);
    // LibreOffice names its output after the input: Letter.doc becomes Letter.docx in the folder.
    std::filesystem::path converted =
        m_folder / std::filesystem::path(docPath).filename().replace_extension(".docx");
    std::error_code ignored;
    // A zero exit code is not enough on its own; the file must also exist. The folder is removed
    // here because the destructor does not run when a constructor throws.
    if (run.timedOut || run.exitCode != 0 || !std::filesystem::is_regular_file(converted, ignored)) {
        std::filesystem::remove_all(m_folder, ignored);
        // The limit is rounded up to whole seconds for the message: 1500 ms shows as 2.
        if (run.timedOut)
            throw ConversionError("无法导入“" + docPath + "”：LibreOffice在 " +
                                  std::to_string(std::chrono::ceil<std::chrono::seconds>(limit).count()) +
                                  " 秒内没有转换完这个文档。");
        throw ConversionError("无法导入“" + docPath + "”：LibreOffice不能转换这个文档。");
    }
    m_path = converted.string();
}

ConvertedDocument::~ConvertedDocument() {
    // Errors are ignored so that the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

} // namespace composer
