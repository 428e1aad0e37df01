#pragma once

#include <QObject>

// The about, help, USB-cable and version-check windows.
class InfoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Addresses and the version check's query
    void updateCheckAsksInTheScriptsLanguage_data();
    void updateCheckAsksInTheScriptsLanguage();
    void captionCarriesTheFileVersion_data();
    void captionCarriesTheFileVersion();
    void shippedAddressesAreSafeAndKeepTheirPaths();
};
