#include "lang/window/StandardTexts.h"

#include "lang/LanguageCodes.h"
#include "lang/TextTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace velinor {

namespace {

// Qt's translations folder, or the copies the program carries where Qt is built into it (Windows).
QString qtTranslationsFolder()
{
    const QString carried = QStringLiteral(":/qt-translations");
    return QDir(carried).exists() ? carried : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace

StandardTexts::~StandardTexts()
{
    remove();
}

bool StandardTexts::apply(int language)
{
    remove();
    // Qt's own texts are English.
    if (language == kEnglish || language < 0 || language >= kLanguageCount)
        return false;
    const QString locale = languageCode(language);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale, qtTranslationsFolder()))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

void StandardTexts::remove()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

} // namespace velinor
