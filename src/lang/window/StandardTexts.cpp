/*
 * Swaps the translators installed in QCoreApplication when the program's language changes. apply
 * first takes down what it installed before, then loads and installs anew, so a failed load leaves
 * Qt's English texts rather than the old language.
 */
#include "lang/window/StandardTexts.h"

#include "lang/LanguageCodes.h"
#include "lang/TextTable.h"
#include "lang/window/ButtonTexts.h"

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
    // Installed first, asked last.
    if (ButtonTexts::cover(language)) {
        buttonTexts_ = std::make_unique<ButtonTexts>(language);
        QCoreApplication::installTranslator(buttonTexts_.get());
    }
    // Qt asks the translator installed last first. It keeps only a pointer, so translator_ takes
    // ownership to keep the object alive.
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

void StandardTexts::remove()
{
    // Each is uninstalled before it is destroyed, so that Qt holds no pointer to a deleted
    // translator.
    for (std::unique_ptr<QTranslator>* installed : {&translator_, &buttonTexts_}) {
        if (*installed)
            QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
}

} // namespace velinor
