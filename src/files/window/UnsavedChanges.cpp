// Unsaved changes: a star in the caption from the first edit until the settings are saved,
// opened from a file, or set back by New.
#include "main/window/FormMain.h"

#include "files/SettingsFileQuestions.h"
#include "lang/window/MessageBoxFlags.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/ModuleKinds.h"

#include <QLineEdit>
#include <QRadioButton>

namespace velinor {

void TForm_Main::watchEdits()
{
    const auto edited = [this] { setUnsavedChanges(true); };
    connect(&callNumbers, &CallNumberModel::callNumberChanged, this, edited);
    connect(control<QLineEdit>(QStringLiteral("Edit_Krotki_opis")), &QLineEdit::textChanged, this, edited);
    // The module chosen is kept in the file as well.
    for (int panel : kPanels)
        connect(control<QRadioButton>(panelNames(panel).radioButton), &QRadioButton::toggled, this, edited);
}

void TForm_Main::setUnsavedChanges(bool unsaved)
{
    // The flag behind isWindowModified(), without Qt's "[*]" mark in the title, which would stay in
    // windowTitle(); the caption writes the star itself.
    setAttribute(Qt::WA_WindowModified, unsaved);
    showCaption();
}

bool TForm_Main::unsavedChangesSettled()
{
    if (!isWindowModified())
        return true;
    switch (MessageBox(saveChangesQuestion(Nazwa_Pliku, Teksty.Nr_Jezyka), QString(),
                       kButtonsSaveDiscardCancel | kIconQuestion)) {
    case kAnswerYes:
        // The answer named the file: it is written without the overwrite question. Settings
        // without a file go through the save dialog.
        saveSettings(OverwriteQuestion::kAlreadyAnswered);
        return !isWindowModified();
    case kAnswerNo:
        return true;
    default:
        return false;
    }
}

} // namespace velinor
