/*
 * Turns the bytes of a web page into text by trying sources of a character set name in turn: the
 * HTTP header, the page's own <meta> tag, then the byte-order mark with UTF-8 as the last resort.
 * Each name goes through one lookup, whose empty optional means "not known, try the next source".
 */
#include "info/PageDecoding.h"

#include "lang/AnsiCodePage.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace velinor {

namespace {

// Browsers look for the <meta> tag in the first 1024 bytes only, and so does this.
constexpr qsizetype kMetaSearchLength = 1024;

// The names under which browsers know the two code pages of Polish pages.
struct CodePageName {
    const char* name;
    CodePage codePage;
};

// Compared with a lower-cased name, character for character, so an entry must be in lower case and
// each spelling needs its own row.
constexpr CodePageName kCodePageNames[] = {
    {"windows-1250", CodePage::Windows1250}, {"cp1250", CodePage::Windows1250},
    {"x-cp1250", CodePage::Windows1250},     {"iso-8859-2", CodePage::Iso8859_2},
    {"iso8859-2", CodePage::Iso8859_2},      {"iso88592", CodePage::Iso8859_2},
    {"iso_8859-2", CodePage::Iso8859_2},     {"iso_8859-2:1987", CodePage::Iso8859_2},
    {"iso-ir-101", CodePage::Iso8859_2},     {"latin2", CodePage::Iso8859_2},
    {"l2", CodePage::Iso8859_2},             {"csisolatin2", CodePage::Iso8859_2},
};

QByteArray unquoted(const QByteArray& value)
{
    const QByteArray trimmed = value.trimmed();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') && trimmed.back() == trimmed.front())
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return trimmed;
}

// The charset parameter of a Content-Type value, as in "text/html; charset=windows-1250".
QByteArray charsetParameter(const QByteArray& contentType)
{
    for (const QByteArray& parameter : contentType.split(';')) {
        const qsizetype equals = parameter.indexOf('=');
        // For "text/html; charset=windows-1250" the first part has no equals sign (-1) and is
        // passed over; the second gives "windows-1250".
        if (equals > 0 && parameter.left(equals).trimmed().toLower() == "charset")
            return unquoted(parameter.mid(equals + 1));
    }
    return {};
}

// The character set that a <meta> tag near the start of the page names.
QByteArray metaCharset(const QByteArray& page)
{
    const QRegularExpression metaTag(QStringLiteral(R"(<meta\s([^>]*)>)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression attribute(QStringLiteral(R"(([^\s=/>]+)\s*=\s*("[^"]*"|'[^']*'|[^\s>]+))"));
    // Latin-1 maps every byte to one character, so the cut cannot spoil a multi-byte sequence, and
    // toLatin1() below gives the same bytes back.
    const QString start = QString::fromLatin1(page.left(kMetaSearchLength));
    for (const QRegularExpressionMatch& tag : metaTag.globalMatch(start)) {
        QString attributeText = tag.captured(1);
        // In <meta charset=utf-8/> the unquoted value would otherwise take in the slash and become
        // "utf-8/", a name that no lookup knows.
        if (attributeText.endsWith(QLatin1Char('/')))
            attributeText.chop(1);
        QHash<QString, QByteArray> attributes;
        for (const QRegularExpressionMatch& found : attribute.globalMatch(attributeText))
            attributes.insert(found.captured(1).toLower(), unquoted(found.captured(2).toLatin1()));
        if (attributes.contains(QStringLiteral("charset")))
            return attributes.value(QStringLiteral("charset"));
        // A tag without http-equiv, such as a viewport one, yields an empty value here and the
        // search goes on to the next tag.
        if (attributes.value(QStringLiteral("http-equiv")).toLower() == "content-type")
            return charsetParameter(attributes.value(QStringLiteral("content")));
    }
    return {};
}

// An empty page in a known character set gives an empty text, not nullopt, so the caller stops
// there.
std::optional<QString> decodedAs(const QByteArray& charset, const QByteArray& page)
{
    const QByteArray name = charset.toLower();
    if (name.isEmpty())
        return std::nullopt;
    // Searched first because Qt's encodingForName() below does not cover these two code pages.
    for (const CodePageName& known : kCodePageNames) {
        if (name == known.name)
            return fromCodePage(known.codePage, page);
    }
    // UTF-8, UTF-16, Latin-1 and their kin.
    if (const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForName(name.constData())) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(page);
    }
    return std::nullopt;
}

} // namespace

QString decodedPage(const QByteArray& page, const QByteArray& contentType)
{
    // With "charset=x-unknown" in the header and iso-8859-2 in the <meta> tag, this yields nothing
    // and the next step decodes the page as ISO 8859-2.
    if (std::optional<QString> text = decodedAs(charsetParameter(contentType), page))
        return *text;
    if (std::optional<QString> text = decodedAs(metaCharset(page), page))
        return *text;
    // Reached only when neither name was usable: a page starting with the bytes FF FE is then read
    // as UTF-16, one without a mark as UTF-8.
    QStringDecoder decoder(QStringConverter::encodingForData(page).value_or(QStringConverter::Utf8));
    return decoder.decode(page);
}

} // namespace velinor
