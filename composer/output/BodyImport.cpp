#include "composer/output/BodyImport.h"

#include "composer/output/DocConversion.h"

#include "platform/shell/Shell.h"
#include "platform/text/Encoding.h"
#include "platform/text/Lines.h"
#include "platform/text/SystemReason.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/OpenDialog.h"

#include <filesystem>

namespace composer {

namespace {

// The folder of the last file chosen for an import, for every form of this run.
std::string& lastImportFolder() {
    static std::string folder;
    return folder;
}

} // namespace

std::string importDialogFolder() {
    return lastImportFolder().empty() ? shell::homeFolder() : lastImportFolder();
}

void forgetImportFolder() {
    lastImportFolder().clear();
}

void ImportBodyText(ui::OpenDialog& dialog, ui::Edit& importPath, ui::Memo& body) {
    dialog.setFileName("");
    // Not the folder the program was started in, which is nothing to the clerk.
    dialog.setInitialDir(importDialogFolder());
    dialog.setFilter("Word文档|*.doc;*.docx|文本文档|*.txt|*.*|*.*");
    dialog.setOptions({.hideReadOnly = true, .fileMustExist = true});
    dialog.execute();
    std::string name = dialog.fileName();
    if (name.empty())
        return;
    lastImportFolder() = std::filesystem::path(name).parent_path().string();
    // The chosen file shows before the read, also when the read then fails.
    importPath.setText(name);
    body.setScrollBars(ui::ScrollBars::Vertical);
    std::vector<std::string> lines =
        lowerCaseExtension(name) == ".txt" ? readTextFileLines(name) : readDocumentParagraphs(name);
    body.setLines(lines);
}

namespace {

std::string cannotImport(const std::string& path, const std::string& reason) {
    return "无法导入“" + path + "”：" + reason + "。";
}

// Runs a read of the file, which throws text::FileError, and says why it failed in the system's words.
template <typename Read> auto importing(const std::string& path, std::size_t maxBytes, Read read) {
    try {
        return read();
    } catch (const text::FileTooLarge&) {
        throw ImportError(
            cannotImport(path, "文件过大（超过 " + std::to_string(maxBytes >> 20) + " MB），不像是正文"));
    } catch (const text::NotAFile&) {
        throw ImportError(cannotImport(path, "这不是普通文件（而是管道、设备或套接字）"));
    } catch (const text::FileError& error) {
        throw ImportError(cannotImport(path, text::systemReason(error.code())));
    }
}

} // namespace

// Only an ordinary file is read: a named pipe would keep the form waiting for ever, a device would
// never end.
void requireImportableFile(const std::string& path) {
    importing(path, 0, [&] {
        text::requireRegularFile(path);
        return 0;
    });
}

std::vector<std::string> readTextFileLines(const std::string& path, std::size_t maxBytes) {
    std::string bytes = importing(path, maxBytes, [&] { return text::readRegularFile(path, maxBytes); });
    return text::splitLines(text::decodeUtf8OrGb18030(bytes));
}

std::vector<std::string> readerLines(const std::string& paragraphText) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : paragraphText) {
        if (c == '\v' || c == '\f') {
            lines.push_back(bodyLineOf(line));
            line.clear();
        } else if (c == '\x1e') {
            line += '-';
        } else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
            line += c;
        }
    }
    lines.push_back(bodyLineOf(line));
    return lines;
}

std::string bodyLineOf(const std::string& paragraphText) {
    constexpr std::string_view FullWidthBlank = "　";
    std::string line = text::trimmed(paragraphText);
    std::string_view rest = line;
    while (rest.starts_with(FullWidthBlank))
        rest.remove_prefix(FullWidthBlank.size());
    return std::string(rest);
}

} // namespace composer
