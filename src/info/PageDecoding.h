#pragma once

#include <QByteArray>
#include <QString>

namespace velinor {

// The text of a web page as its server sent it. The character set is the one that the HTTP
// Content-Type header names, else the one that the page's <meta> tag names (charset, or
// http-equiv Content-Type), else UTF-8 (unless a byte-order mark says otherwise). A name
// that the program does not know counts as none given.
QString decodedPage(const QByteArray& page, const QByteArray& contentType);

} // namespace velinor
