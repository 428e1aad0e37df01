// The language: read from and kept in the INI file, chosen in the Language menu.
#include "main/window/FormMain.h"

#include "lang/OwnTexts.h"
#include "lang/window/MessageBoxFlags.h"

#include <QAction>
#include <QDebug>
#include <QDir>

namespace velinor {

void TForm_Main::Odczytaj_Nr_Jezyka_z_INI()
{
    Teksty.Nr_Jezyka = languageSetting.read();
    languageItem(Teksty.Nr_Jezyka)->setChecked(true);
    if (Teksty.Nr_Jezyka != kEnglish)
        languageItem(kEnglish)->setChecked(false);
}

void TForm_Main::Zapisz_Nr_Jezyka_do_INI()
{
    // A folder the user cannot write to must not stop the program: it goes on in the
    // language it has, and tells the user once why the choice will not be kept.
    languageNotSaved = languageSetting.write(Teksty.Nr_Jezyka);
    if (languageNotSaved)
        qWarning().noquote() << "Mod Velinor: cannot save the language in" << languageSetting.path() << "-"
                             << *languageNotSaved;
}

void TForm_Main::tellLanguageNotSaved()
{
    if (!languageNotSaved || languageNotSavedTold)
        return;
    languageNotSavedTold = true;
    const QString message = ownText(OwnText::kLanguageNotSaved, Teksty.Nr_Jezyka) + QStringLiteral("\n\n")
                            + QDir::toNativeSeparators(languageSetting.path()) + QLatin1Char('\n') + *languageNotSaved;
    MessageBox(message, QString(), kButtonsOk | kIconWarning);
}

void TForm_Main::chooseLanguage(int language)
{
    for (int other = 0; other < kLanguageCount; ++other)
        languageItem(other)->setChecked(other == language);
    Teksty.Nr_Jezyka = language;
    Ustaw_WJ_na_komponentach();
    standardTexts.apply(language);
    Zapisz_Nr_Jezyka_do_INI();
    tellLanguageNotSaved();
}

void TForm_Main::Jezyk0Click() { chooseLanguage(kPolish); }
void TForm_Main::Jezyk1Click() { chooseLanguage(kEnglish); }
void TForm_Main::Jezyk2Click() { chooseLanguage(kGerman); }
void TForm_Main::Jezyk3Click() { chooseLanguage(kRussian); }
void TForm_Main::Jezyk4Click() { chooseLanguage(kCzech); }
void TForm_Main::Jezyk5Click() { chooseLanguage(kSlovak); }

} // namespace velinor
