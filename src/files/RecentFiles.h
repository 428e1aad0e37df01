#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velinor {

// The settings files opened or saved last, newest first, and the folder the file dialogs used
// last, kept across starts in a small text file of our own in the user's configuration folder:
// UTF-8, one "folder=" line and up to eight "file=" lines. The file is outside input: it is read
// only up to a cap, and lines that are not absolute paths are left out.
class RecentFiles {
public:
    static constexpr int kMostFiles = 8;

    // The file beside the INI file in the user's configuration folder.
    static QString storagePath(const QString& userConfigDir);

    explicit RecentFiles(QString storagePath);

    // Takes in what the file holds; a missing or unreadable file means no recent files.
    void load();

    const QStringList& files() const { return files_; }
    const QString& lastFolder() const { return lastFolder_; }

    // The folder the dialogs start in: the one used last while it is still there, else fallback.
    QString startFolder(const QString& fallback) const;

    // Puts file first (once), drops the oldest beyond eight, takes its folder as the last one
    // and keeps the list. The system's reason when the list could not be kept.
    std::optional<QString> add(const QString& file);
    // Takes file off the list and keeps the list.
    std::optional<QString> remove(const QString& file);

    // The file's content for the lists as they stand, and the lists a content holds.
    QByteArray content() const;
    void takeContent(const QByteArray& content);

private:
    std::optional<QString> save() const;

    QString storagePath_;
    QStringList files_;
    QString lastFolder_;
};

} // namespace velinor
