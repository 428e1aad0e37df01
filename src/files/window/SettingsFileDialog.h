#pragma once

#include <QFileDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace velinor {

// The open and save dialogs of the settings files, and the save dialog of the installation
// sheet's PDF.
//
// The name typed into the dialog's name box is the file chosen, never a file still selected in
// the list from an earlier use of the same dialog.
//
// The open dialog has no default suffix of Qt's, which Qt would add to every typed name without
// one, even when a file of that very name exists. It opens a name typed exactly as typed when such
// a file exists, and otherwise a name without a suffix with the first listed suffix it exists
// under; Qt's own rule would grey its Open button for any file its filter does not list.
class SettingsFileDialog : public QFileDialog {
public:
    explicit SettingsFileDialog(QWidget* parent);

    // Lists the settings files by a filter text of the text table, then JSON and CSV files of
    // settings; a name saved without a suffix gets the first one the chosen filter lists.
    void listSettingsFiles(const QString& filterText);

    // Runs the dialog: the file chosen, or nothing when it was cancelled.
    QString chooseFile();

    void accept() override;

private:
    QLineEdit* nameBox() const;
    QPushButton* openButton() const;
    void allowTypedFile();

    QStringList suffixes_;
    QString settingsSuffix_; // what a name saved without a suffix gets under the settings files' filter
};

} // namespace velinor
