#pragma once

#include <QByteArray>
#include <QString>

namespace velinor {

// Settings files carry their description in the Windows code page of the Polish systems they
// come from, Windows-1250, which holds every Polish, Czech, Slovak and German letter.

// A character the code page lacks becomes its plain letter when it has one ("ñ" gives "n"),
// otherwise "?".
QByteArray toAnsi(const QString& text);

// A byte the code page leaves undefined becomes "?".
QString fromAnsi(const QByteArray& bytes);

} // namespace velinor
