#pragma once

#include "MainWindowFixture.h"

#include "info/window/InformationWindows.h"

#include <QAction>

// Addresses of the test's own, so that what a link opens is told apart from the program's.
inline velinor::MakerAddresses testAddresses(const QString& updateScript = QStringLiteral("https://update.maker.example/update/chkupdate.php"))
{
    return {
        QStringLiteral("https://www.maker.example/"),
        QStringLiteral("https://wsparcie.maker.example/"),
        QStringLiteral("https://support.maker.example/"),
        QStringLiteral("https://serwis.maker.example/logowanie"),
        QStringLiteral("sprzedaz@maker.example"),
        QStringLiteral("obsluga@maker.example"),
        updateScript,
    };
}

// The main window in a language, with the windows of its Info menu.
class InfoWindowsFixture {
public:
    explicit InfoWindowsFixture(int language, const velinor::MakerAddresses& addresses = testAddresses())
        : start_(iniWithLanguage(language))
    {
        delete form().splash(); // gone, as after its fade, so that it lies over no window here
        velinor::createInformationWindows(&form(), form().texts(), addresses);
    }

    velinor::TForm_Main& form() { return start_.form(); }

    // As the user does it, through the Language menu.
    void switchLanguage(int language)
    {
        form().findChild<QAction*>(QStringLiteral("Jezyk%1").arg(language))->trigger();
    }

    template <typename T = QWidget>
    T* window(const char* name)
    {
        T* found = form().findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!found)
            qFatal("no window %s", name);
        return found;
    }

    // A control of one window, looked for in that window alone: names repeat across windows.
    template <typename T>
    T* control(const char* windowName, const char* name)
    {
        T* found = window(windowName)->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no %s in %s", name, windowName);
        return found;
    }

private:
    MainWindowFixture start_;
};
