#pragma once

#include "lang/TextTable.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

namespace velinor {

// One text of our own, beside the text table, in the six languages in the order of their
// numbers. A row written with Polish, English and German alone leaves the other three null:
// they show the English text until the row is translated.
template <typename Id>
struct TranslatedText {
    Id id;
    const char* polish;
    const char* english;
    const char* german;
    const char* russian = nullptr;
    const char* czech = nullptr;
    const char* slovak = nullptr;

    const char* in(int Nr_Jezyka) const
    {
        const char* const texts[kLanguageCount] = {polish, english, german, russian, czech, slovak};
        const bool known = Nr_Jezyka >= 0 && Nr_Jezyka < kLanguageCount && texts[Nr_Jezyka] != nullptr;
        return known ? texts[Nr_Jezyka] : english;
    }
};

template <typename Id, std::size_t Count>
QString textIn(const std::array<TranslatedText<Id>, Count>& rows, Id id, int Nr_Jezyka)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& each) { return each.id == id; });
    Q_ASSERT_X(row != rows.end(), "textIn", "a text without its row");
    return QString::fromUtf8(row->in(Nr_Jezyka));
}

// One line for each row that lacks a language: the table's name, the row's number, its English
// text and the languages it lacks, for whoever translates it.
template <typename Id, std::size_t Count>
QStringList rowsLackingLanguages(const std::array<TranslatedText<Id>, Count>& rows, const QString& table)
{
    static const char* const kNames[kLanguageCount] = {"Polish", "English", "German", "Russian", "Czech", "Slovak"};
    QStringList lines;
    for (const TranslatedText<Id>& row : rows) {
        const char* const texts[kLanguageCount] = {row.polish, row.english, row.german,
                                                   row.russian, row.czech, row.slovak};
        QStringList lacking;
        for (int language = 0; language < kLanguageCount; ++language) {
            if (texts[language] == nullptr || *texts[language] == '\0')
                lacking.append(QLatin1String(kNames[language]));
        }
        if (!lacking.isEmpty())
            lines.append(QStringLiteral("%1 row %2 \"%3\" lacks %4")
                             .arg(table)
                             .arg(static_cast<int>(row.id))
                             .arg(QString::fromUtf8(row.english ? row.english : ""), lacking.join(QStringLiteral(", "))));
    }
    return lines;
}

} // namespace velinor
