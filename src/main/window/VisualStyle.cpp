#include "main/window/VisualStyle.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

namespace velinor {

namespace {

const QString kStyleResource = QStringLiteral(":/styles/ICEBERGCLASSICO");

} // namespace

bool applyVisualStyle(QApplication& application)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);
    application.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));

    QFile sheet(kStyleResource);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Mod Velinor: cannot load the visual style" << kStyleResource << "-" << sheet.errorString();
        return false;
    }
    application.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace velinor
