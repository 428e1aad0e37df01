#include "files/window/SettingsFileDialog.h"

#include "files/FileDialogChoices.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace velinor {

namespace {

// The settings as velinor and spreadsheets keep them, listed after the settings files.
const QString kJsonFilter = QStringLiteral("JSON (*.json)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");

} // namespace

SettingsFileDialog::SettingsFileDialog(QWidget* parent) : QFileDialog(parent)
{
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        if (acceptMode() != AcceptSave)
            return;
        if (filter == kJsonFilter)
            setDefaultSuffix(QStringLiteral("json"));
        else if (filter == kCsvFilter)
            setDefaultSuffix(QStringLiteral("csv"));
        else
            setDefaultSuffix(settingsSuffix_);
    });
    // After Qt's own check of the typed name, which runs first.
    if (QLineEdit* box = nameBox())
        connect(box, &QLineEdit::textChanged, this, &SettingsFileDialog::allowTypedFile);
}

void SettingsFileDialog::listSettingsFiles(const QString& filterText)
{
    setNameFilters({nameFilter(filterText), kJsonFilter, kCsvFilter});
    suffixes_ = listedSuffixes(filterText);
    settingsSuffix_ = velinor::defaultSuffix(filterText);
    if (acceptMode() == AcceptSave)
        setDefaultSuffix(settingsSuffix_);
}

QString SettingsFileDialog::chooseFile()
{
    // Qt keeps the list's selection from one use to the next, and puts it before a name typed
    // while the name box lacks the focus.
    if (auto* list = findChild<QListView*>(QStringLiteral("listView")))
        list->selectionModel()->clearSelection();
    if (exec() != Accepted)
        return {};
    return selectedFiles().value(0);
}

void SettingsFileDialog::accept()
{
    QLineEdit* box = nameBox();
    if (box && !box->text().isEmpty()) {
        QString typed = box->text();
        if (acceptMode() == AcceptOpen) {
            if (const QString meant = typedFileToOpen(directory().absolutePath(), typed, suffixes_); !meant.isEmpty())
                typed = meant;
        }
        selectFile(typed);   // drops the list's selection
        box->setText(typed); // which a name box with the focus keeps as it was
    }
    QFileDialog::accept();
}

// Qt's own list, name box and buttons; a platform dialog has none and keeps its own choice.
QLineEdit* SettingsFileDialog::nameBox() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QPushButton* SettingsFileDialog::openButton() const
{
    const auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
}

void SettingsFileDialog::allowTypedFile()
{
    if (acceptMode() != AcceptOpen)
        return;
    QPushButton* button = openButton();
    if (button && !typedFileToOpen(directory().absolutePath(), nameBox()->text(), suffixes_).isEmpty())
        button->setEnabled(true);
}

} // namespace velinor
