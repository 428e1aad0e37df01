/*
 * Saves a settings file into a folder its owner may only read and enter, over a writable file,
 * over a read-only one and where no file exists. The rows name the starting state and the expected
 * start of the error; the body prepares that state, saves, gives the folder its permissions back
 * and only then compares the error text and the bytes left on disk.
 */
#include "FilesTest.h"

#include "EditorState.h"
#include "WithoutFileAccessOverride.h"

#include "files/FileErrorText.h"
#include "files/SettingsFileCodec.h"
#include "lang/FileStorage.h"

#include <QtTest>

using namespace velinor;

void FilesTest::savingInReadOnlyFolder_data()
{
    QTest::addColumn<QString>("existing"); // "writable", "read-only" or "none"
    QTest::addColumn<QString>("told");     // the start of the error text; empty when saved

    QTest::newRow("writable file is saved in place") << "writable" << "";
    QTest::newRow("read-only file cannot be written") << "read-only" << "Cannot write file";
    QTest::newRow("new file cannot be created") << "none" << "Cannot create file";
}

void FilesTest::savingInReadOnlyFolder()
{
#ifndef Q_OS_LINUX
    QSKIP(kNoOwnerPermissions);
#else
    QFETCH(QString, existing);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.velinor"));
    const QByteArray old(kSettingsFileSize, '\1');
    const QByteArray edited(kSettingsFileSize, '\2');
    if (existing != QLatin1String("none")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
        file.close();
        if (existing == QLatin1String("read-only"))
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    }
    const QFileDevice::Permissions openFolder = QFile::permissions(folder.path());
    // Without write permission no entry can be added to the folder or replaced in it, yet an
    // existing file can still be opened for writing, so the "writable" row passes only when the
    // save writes in place.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    std::optional<FileFailure> failure;
    {
        const WithoutFileAccessOverride asAnyUser;
        failure = saveWholeFile(path, edited);
    }
    // Done before the checks: a failed one returns at once, and QTemporaryDir could not empty a
    // folder that is still locked.
    QFile::setPermissions(folder.path(), openFolder);

    if (told.isEmpty()) {
        QVERIFY2(!failure, qPrintable(failure->reason));
        QCOMPARE(contentOf(path), edited);
        return;
    }
    QVERIFY(failure);
    const QString text = fileErrorText(failure->operation, path, failure->reason);
    QVERIFY2(text.startsWith(told + QStringLiteral(" \"") + path + QStringLiteral("\". ")), qPrintable(text));
    QCOMPARE(contentOf(path), existing == QLatin1String("none") ? QByteArray("<no file>") : old);
#endif
}
