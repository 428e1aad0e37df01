#pragma once

#include "SimulatedCable.h"
#include "main/window/FormMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// An INI file that holds only the language.
inline QByteArray iniWithLanguage(int language)
{
    return "[Mod_Velinor]\nJezyk=" + QByteArray::number(language) + "\n";
}

// The main window started in a folder of its own, so that every test has its own INI file.
class MainWindowFixture {
public:
    // An empty content means no INI file at all.
    explicit MainWindowFixture(const QByteArray& iniContent = {}, const QString& driverLibrary = simulatorLibrary())
        : driverLibrary_(driverLibrary)
    {
        if (!iniContent.isEmpty()) {
            QFile ini(iniPath());
            if (!ini.open(QIODevice::WriteOnly) || ini.write(iniContent) != iniContent.size())
                qFatal("cannot lay the INI file of the test");
        }
        restart();
    }

    velinor::TForm_Main& form() { return *form_; }

    // A new start of the program in the same folder.
    void restart()
    {
        form_.reset();
        form_ = std::make_unique<velinor::TForm_Main>(velinor::ProgramFolders{folder_.path(), folder_.filePath("user"),
                                                                                folder_.filePath("documents")},
                                                        driverLibrary_);
    }

    QString folder() const { return folder_.path(); }
    QString iniPath() const { return folder_.filePath(QStringLiteral("Mod_Velinor.ini")); }

    QByteArray iniContent() const
    {
        QFile ini(iniPath());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
    QString driverLibrary_;
    std::unique_ptr<velinor::TForm_Main> form_;
};
