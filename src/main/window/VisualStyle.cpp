#include "main/window/VisualStyle.h"

#include "settings/window/PanelColours.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace velinor {

namespace {

const QString kStyleResource = QStringLiteral(":/styles/ICEBERGCLASSICO");
const QString kCarriedFonts = QStringLiteral(":/fonts");

// The fonts the program carries: on Windows DejaVu Sans, which the system lacks and in which the
// captions were measured; elsewhere none, the system has it.
bool addCarriedFonts()
{
    bool added = true;
    const QDir fonts(kCarriedFonts);
    for (const QString& name : fonts.entryList(QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0) {
            qWarning().noquote() << "Mod Velinor: cannot load the font" << fonts.filePath(name);
            added = false;
        }
    }
    return added;
}

} // namespace

bool applyVisualStyle(QApplication& application)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);
    const bool fontsAdded = addCarriedFonts();
    application.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));

    QFile sheet(kStyleResource);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Mod Velinor: cannot load the visual style" << kStyleResource << "-" << sheet.errorString();
        return false;
    }
    application.setStyleSheet(QString::fromUtf8(sheet.readAll()) + panelColourRules());
    return fontsAdded;
}

} // namespace velinor
