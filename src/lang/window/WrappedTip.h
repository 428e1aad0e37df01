#pragma once

#include <QString>
#include <QStringList>

namespace velinor {

// Paragraphs that Qt wraps to a tool tip's width, where a long plain line would run off the screen.
inline QString wrappedTip(const QStringList& paragraphs)
{
    QString tip;
    for (const QString& paragraph : paragraphs)
        tip += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    return tip;
}

} // namespace velinor
