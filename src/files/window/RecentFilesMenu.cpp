// File > Recent files: the settings files opened or saved last, newest first.
#include "files/window/FileCommandsView.h"

#include "files/window/SettingsFileDialog.h"
#include "lang/OwnTexts.h"
#include "lang/window/MessageBoxFlags.h"
#include "main/window/MainFrame.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <cstdio>

namespace velinor {

namespace {

// The list is a convenience: a configuration folder that takes no files must not stop the
// command, so the reason goes to the developers' stderr.
void reportListNotKept(const std::optional<QString>& reason)
{
    if (reason)
        std::fprintf(stderr, "mod-velinor: the recent files cannot be kept: %s\n", qPrintable(*reason));
}

} // namespace

void FileCommandsView::loadRecentFiles()
{
    recentFiles_.load();
    fillRecentFilesMenu();
}

void FileCommandsView::fillRecentFilesMenu()
{
    auto* RecentFilesMenu = frame_.control<QMenu>(QStringLiteral("RecentFilesMenu"));
    RecentFilesMenu->clear();
    int number = 0;
    for (const QString& path : recentFiles_.files()) {
        // "&1 /path/name.kesto": the number is the item's key; an "&" of the path stays an "&".
        const QString shown = QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = RecentFilesMenu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(shown));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(number));
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    RecentFilesMenu->setEnabled(number > 0);
}

void FileCommandsView::openRecentFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        reportListNotKept(recentFiles_.remove(path));
        fillRecentFilesMenu();
        frame_.MessageBox(
            ownText(OwnText::kRecentFileGone, frame_.texts().Nr_Jezyka).arg(QDir::toNativeSeparators(path)), QString(),
            kButtonsOk | kIconWarning);
        return;
    }
    openSettingsFile(path);
}

void FileCommandsView::keepRecentFile(const QString& path)
{
    reportListNotKept(recentFiles_.add(path));
    fillRecentFilesMenu();
    for (SettingsFileDialog* dialog : {OpenDialog, SaveDialog}) {
        if (dialog)
            dialog->setDirectory(fileDialogFolder());
    }
}

} // namespace velinor
