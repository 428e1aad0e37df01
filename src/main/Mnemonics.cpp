#include "main/Mnemonics.h"

#include <optional>

namespace velinor {

namespace {

bool isLatinLetter(QChar c)
{
    return c.isLetter() && c.unicode() < 0x80;
}

// The position of the caption's key: word starts first, then any letter; Latin letters, which
// every keyboard has, in both rounds before the others.
std::optional<qsizetype> keyPosition(const QString& caption, const QString& taken)
{
    const auto free = [&taken](QChar c) { return !taken.contains(c.toLower()); };
    for (bool latinOnly : {true, false}) {
        for (bool wordStartsOnly : {true, false}) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const QChar c = caption[i];
                const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
                if (c.isLetter() && (!latinOnly || isLatinLetter(c)) && (!wordStartsOnly || wordStart) && free(c))
                    return i;
            }
        }
    }
    return std::nullopt;
}

} // namespace

QStringList withMnemonics(const QStringList& captions, QString taken)
{
    QStringList marked;
    for (const QString& caption : captions) {
        QString escaped = caption;
        escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const std::optional<qsizetype> key = keyPosition(caption, taken);
        if (!key) {
            marked.append(escaped);
            continue;
        }
        taken.append(caption[*key].toLower());
        // Positions move by one for every "&" doubled before the key.
        const qsizetype at = *key + caption.left(*key).count(QLatin1Char('&'));
        marked.append(escaped.insert(at, QLatin1Char('&')));
    }
    return marked;
}

QString withoutMnemonic(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&x" shows x, "&&" shows one "&"
        plain.append(caption[i]);
    }
    return plain;
}

} // namespace velinor
