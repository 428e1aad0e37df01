#pragma once

#include "lang/TextTable.h"

#include <QString>
#include <QStringList>

// A message box's text as tables of cases describe it: text slots, each maybe followed by what
// trails it, joined by line breaks; an empty part is an empty line ("143  |145" is text 143,
// two blanks, a break, text 145).
inline QString boxText(const velinor::TextTable& texts, const QString& description)
{
    QStringList parts;
    for (const QString& part : description.split(QLatin1Char('|')))
        parts.append(part.isEmpty() ? QString() : texts.text(part.left(3).toInt()) + part.mid(3));
    return parts.join(QStringLiteral("\r\n"));
}
