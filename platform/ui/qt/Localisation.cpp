/*
 * Makes Qt's own texts and the interface font fit simplified Chinese. Qt's translations are loaded
 * for a fixed Chinese locale, and fontconfig is asked which family it would use for Chinese
 * sans-serif text. chineseSansSerifFamily runs fontconfig's matching steps in order: parse,
 * substitute by configuration, fill defaults, then match.
 */
#include "platform/ui/qt/Localisation.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace ui::qt {

namespace {

// Lets unique_ptr destroy fontconfig patterns, so both patterns in chineseSansSerifFamily are
// freed on every return path.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

} // namespace

bool installQtTranslations(QTranslator& translator, const QLocale& locale) {
    // Looks for files such as qtbase_zh_CN.qm, then less specific names, in Qt's own translations
    // folder.
    if (!translator.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

QLocale chineseLocale() {
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

bool speakChinese(QTranslator& translator) {
    // Set first, so QLocale objects made later, and the widgets that use them, format numbers and
    // dates the Chinese way.
    QLocale::setDefault(chineseLocale());
    return installQtTranslations(translator, chineseLocale());
}

QString chineseSansSerifFamily() {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn")));
    if (!wanted)
        return {};
    // The configured rules must be applied before the defaults fill in the rest, or the match
    // ignores them.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* family = nullptr;
    // The family string belongs to the found pattern, so it is copied into a QString before that
    // pattern is destroyed on return.
    if (!found || FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch || !family)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

void useChineseInterfaceFont() {
    const QString family = chineseSansSerifFamily();
    if (family.isEmpty())
        return;
    QFont font = QApplication::font();
    // Only the family changes; the point size that Qt chose stays.
    font.setFamilies({family});
    QApplication::setFont(font);
}

} // namespace ui::qt
