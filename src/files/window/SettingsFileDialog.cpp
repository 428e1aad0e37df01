#include "files/window/SettingsFileDialog.h"

#include "files/FileDialogChoices.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace velinor {

SettingsFileDialog::SettingsFileDialog(QWidget* parent) : QFileDialog(parent)
{
    // After Qt's own check of the typed name, which runs first.
    if (QLineEdit* box = nameBox())
        connect(box, &QLineEdit::textChanged, this, &SettingsFileDialog::allowTypedFile);
}

void SettingsFileDialog::listSettingsFiles(const QString& filterText)
{
    setNameFilter(nameFilter(filterText));
    suffixes_ = listedSuffixes(filterText);
    if (acceptMode() == AcceptSave)
        setDefaultSuffix(velinor::defaultSuffix(filterText));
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
