// Unsaved changes: a star in the caption from the first edit until the settings are saved,
// opened from a file, or set back by New.
#include "files/window/FileCommandsView.h"

#include "files/SettingsDocument.h"
#include "files/SettingsFileQuestions.h"
#include "lang/window/MessageBoxFlags.h"
#include "main/window/MainFrame.h"
#include "settings/CallNumberModel.h"
#include "settings/ModuleKinds.h"
#include "settings/window/ModuleEditorPage.h"

#include <QLineEdit>
#include <QRadioButton>

namespace velinor {

void FileCommandsView::watchEdits()
{
    const auto edited = [this] { setUnsavedChanges(true); };
    connect(&callNumbers_, &CallNumberModel::callNumberChanged, this, edited);
    connect(frame_.control<QLineEdit>(QStringLiteral("Edit_Krotki_opis")), &QLineEdit::textChanged, this, edited);
    // The module chosen is kept in the file as well.
    for (int panel : kPanels)
        connect(frame_.control<QRadioButton>(panelNames(panel).radioButton), &QRadioButton::toggled, this, edited);
}

void FileCommandsView::setUnsavedChanges(bool unsaved)
{
    // The flag behind isWindowModified(), without Qt's "[*]" mark in the title, which would stay in
    // windowTitle(); the caption writes the star itself.
    frame_.frameWindow()->setAttribute(Qt::WA_WindowModified, unsaved);
    showCaption();
}

bool FileCommandsView::unsavedChanges() const
{
    return frame_.frameWindow()->isWindowModified();
}

bool FileCommandsView::unsavedChangesSettled()
{
    if (!unsavedChanges())
        return true;
    switch (frame_.MessageBox(saveChangesQuestion(document_.Nazwa_Pliku, frame_.texts().Nr_Jezyka), QString(),
                              kButtonsSaveDiscardCancel | kIconQuestion)) {
    case kAnswerYes:
        // The answer named the file: it is written without the overwrite question. Settings
        // without a file go through the save dialog.
        saveSettings(OverwriteQuestion::kAlreadyAnswered);
        return !unsavedChanges();
    case kAnswerNo:
        return true;
    default:
        return false;
    }
}

} // namespace velinor
