/*
 * Converts settings to and from CSV by way of SettingsFields, the flat map of named values.
 * Reading decodes the bytes, finds the separator from the header line, splits the text into
 * records and turns each into a key and a value; settingsFromFields then judges the keys and
 * values. Writing walks settingsFieldKeys and gives each key a line. The pairs guardedFromFormula
 * and unguarded, quoted and splitRecords, valueText and fieldValue undo each other, so a change to
 * one needs the same change in its partner.
 */
#include "files/SettingsCsv.h"

#include "lang/AnsiCodePage.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <optional>

namespace velinor {

namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ',';
// What spreadsheets write: a comma, a semicolon where the comma is the decimal sign (Polish,
// German), or a tab.
constexpr std::array kSeparators = {',', ';', '\t'};
constexpr int kFieldsPerLine = 3;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
const QString kOff = QStringLiteral("off");
const QString kActivePanelKey = QStringLiteral("activePanel");
const QString kDescriptionKey = QStringLiteral("description");
// A spreadsheet runs a cell that starts with one of these as a formula; an apostrophe before it
// keeps it text, and is taken off again on reading.
const QString kFormulaStarts = QStringLiteral("=+-@");
constexpr QChar kFormulaGuard = u'\'';

// A text that already looks guarded gets one more apostrophe, or reading would take off one that
// belongs to it. So =1 becomes '=1, '=1 becomes ''=1, and 'a stays 'a.
QString guardedFromFormula(const QString& text)
{
    const bool guardNeeded = !text.isEmpty()
                             && (kFormulaStarts.contains(text[0])
                                 || (text[0] == kFormulaGuard && text.size() > 1
                                     && (kFormulaStarts.contains(text[1]) || text[1] == kFormulaGuard)));
    return guardNeeded ? kFormulaGuard + text : text;
}

// Takes off one apostrophe, and only where guardedFromFormula could have put it: ''=1 gives '=1,
// while 'a and a lone apostrophe stay.
QString unguarded(const QString& text)
{
    const bool guarded = text.size() > 1 && text[0] == kFormulaGuard
                         && (kFormulaStarts.contains(text[1]) || text[1] == kFormulaGuard);
    return guarded ? text.mid(1) : text;
}

// UTF-8, with or without its byte-order mark; bytes that are no UTF-8 are Windows-1250, as a
// spreadsheet on a Polish or Czech Windows saves them.
QString csvText(const QByteArray& csv)
{
    const QByteArray bytes = csv.startsWith(kByteOrderMark) ? csv.mid(3) : csv;
    // Stateless makes a character cut off at the end of the bytes an error too, instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromAnsi(bytes) : text;
}

QString quoted(const QString& field)
{
    // All three separators count, not only the comma that is written. Blanks at either end need
    // quotes because splitRecords trims unquoted fields.
    static const QRegularExpression needsQuotes(QStringLiteral("[\",;\t\r\n]|^\\s|\\s$"));
    if (!needsQuotes.match(field).hasMatch())
        return field;
    QString escaped = field;
    escaped.replace(QLatin1Char(kQuote), QStringLiteral("\"\""));
    return QLatin1Char(kQuote) + escaped + QLatin1Char(kQuote);
}

// One record and the line it starts on, which is the line an error names even when a quoted field
// runs over several.
struct Record {
    QStringList fields;
    int line = 0;
};

struct Records {
    QList<Record> records;
    std::optional<int> unclosedQuoteLine;
};

// Splits the text into records of fields; a quoted field may hold separators, doubled quotes
// and line breaks. Blanks around a field are no part of it; blank lines are no records.
Records splitRecords(const QString& text, QChar separator)
{
    Records result;
    Record record;
    QString field;
    bool inQuotes = false;
    bool fieldStarted = false;
    bool fieldQuoted = false;
    int line = 1;
    record.line = line;
    // Blanks inside quotes belong to the field, so only an unquoted one is trimmed.
    const auto fieldText = [&] { return fieldQuoted ? field : field.trimmed(); };
    // An empty line has started no field and holds none, so it adds no record.
    const auto endRecord = [&] {
        if (fieldStarted || !record.fields.isEmpty())
            result.records.append({record.fields + QStringList{fieldText()}, record.line});
        record = Record{{}, line};
        field.clear();
        fieldStarted = false;
        fieldQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            // Two quotes inside a quoted field stand for one; the second is skipped so that it
            // does not close the field.
            if (c == QLatin1Char(kQuote) && i + 1 < text.size() && text[i + 1] == QLatin1Char(kQuote)) {
                field += c;
                ++i;
            } else if (c == QLatin1Char(kQuote)) {
                // fieldQuoted stays set after the closing quote, so the field is not trimmed and
                // blanks before the next separator are dropped.
                inQuotes = false;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only when nothing but blanks came before it, and those are
        // thrown away. Later in an unquoted field it is an ordinary character, as in 5" pipe.
        if (c == QLatin1Char(kQuote) && !fieldQuoted && field.trimmed().isEmpty()) {
            inQuotes = true;
            fieldStarted = true;
            fieldQuoted = true;
            field.clear();
        } else if (c == separator) {
            record.fields.append(fieldText());
            field.clear();
            fieldStarted = true;
            fieldQuoted = false;
        } else if (c == QLatin1Char('\n')) {
            // Counted before endRecord, which stamps the next record with the current line.
            ++line;
            endRecord();
        } else if (c != QLatin1Char('\r') && !(fieldQuoted && c.isSpace())) {
            field += c;
            fieldStarted = true;
        }
    }
    // An open quote has swallowed the rest of the text, so the line where its record began is
    // reported. Otherwise the last record is closed here, as the text may end without a line
    // break.
    if (inQuotes)
        result.unclosedQuoteLine = record.line;
    else
        endRecord();
    return result;
}

// A button's value: "off", a whole number (judged for its range later), or text that is neither.
QJsonValue buttonValue(const QString& text)
{
    // 0 and -3 pass as numbers, so they are later refused as out of range, while 1.5 stays text
    // and is refused as a bad value.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    if (text == kOff)
        return QJsonValue();
    if (wholeNumber.match(text).hasMatch())
        return text.toDouble();
    return text;
}

QJsonValue fieldValue(const QString& key, const QString& text)
{
    // Only button keys hold a dot, as in deka.1.
    if (key.contains(QLatin1Char('.')))
        return buttonValue(text);
    if (key == kActivePanelKey && text.isEmpty())
        return QJsonValue();
    if (key == kDescriptionKey)
        return unguarded(text);
    return text;
}

// The header's separator: the one of the three that splits it into field, button and value.
std::optional<QChar> headerSeparator(const QString& firstLine)
{
    // The comma has to be tried first: split at semicolons or tabs, a comma header stays whole and
    // would equal the expected header as well.
    for (const char separator : kSeparators) {
        QStringList names;
        for (const QString& name : firstLine.split(QLatin1Char(separator)))
            names.append(name.trimmed().remove(QLatin1Char(kQuote)));
        if (names.join(QLatin1Char(kSeparator)) == QLatin1String(kSettingsCsvHeader))
            return QLatin1Char(separator);
    }
    return std::nullopt;
}

QString firstLineOf(const QString& text)
{
    // Without a line break indexOf gives -1, and left then returns the whole text.
    return text.left(text.indexOf(QLatin1Char('\n'))).remove(QLatin1Char('\r'));
}

QString valueText(const QJsonValue& value)
{
    if (value.isNull())
        return kOff;
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}

ParsedSettings failed(SettingsFieldProblem problem, const QString& key, int line, const QString& detail = {})
{
    ParsedSettings parsed;
    parsed.error = SettingsFieldError{problem, key, line, detail, std::nullopt};
    return parsed;
}

} // namespace

QByteArray settingsToCsv(const SettingsFileContent& content)
{
    const SettingsFields fields = fieldsOfSettings(content);
    QString csv = QLatin1String(kSettingsCsvHeader) + QLatin1Char('\n');
    for (const QString& key : settingsFieldKeys()) {
        const QJsonValue value = fields.values.value(key);
        const QString field = key.section(QLatin1Char('.'), 0, 0);
        const QString button = key.section(QLatin1Char('.'), 1);
        // A null is written as off for a button only. For activePanel it becomes an empty value,
        // which fieldValue reads back as null.
        QString text = key.contains(QLatin1Char('.')) || !value.isNull() ? valueText(value) : QString();
        if (key == kDescriptionKey)
            text = guardedFromFormula(text);
        // The guard goes on before the quoting, as reading removes the quotes first and the
        // apostrophe after.
        csv += field + QLatin1Char(kSeparator) + button + QLatin1Char(kSeparator) + quoted(text) + QLatin1Char('\n');
    }
    // The mark tells spreadsheets that the file is UTF-8.
    return QByteArray(kByteOrderMark) + csv.toUtf8();
}

bool startsWithSettingsCsvHeader(const QByteArray& csv)
{
    return headerSeparator(firstLineOf(csvText(csv))).has_value();
}

ParsedSettings settingsFromCsv(const QByteArray& csv)
{
    const QString text = csvText(csv);
    const std::optional<QChar> separator = headerSeparator(firstLineOf(text));
    if (!separator)
        return failed(SettingsFieldProblem::kUnreadable, {}, 1, firstLineOf(text));
    const Records split = splitRecords(text, *separator);
    if (split.unclosedQuoteLine)
        return failed(SettingsFieldProblem::kUnreadable, {}, *split.unclosedQuoteLine, QStringLiteral("unclosed quote"));

    SettingsFields fields;
    // The first record is the header, already matched above.
    for (const Record& record : split.records.mid(1)) {
        // An unquoted separator in a value shows up here: with commas, the line
        // description,,Klatka A, B splits into four fields.
        if (record.fields.size() != kFieldsPerLine)
            return failed(SettingsFieldProblem::kUnreadable, {}, record.line, record.fields.join(*separator));
        const QString& button = record.fields[1];
        const QString key = button.isEmpty() ? record.fields[0] : record.fields[0] + QLatin1Char('.') + button;
        // Checked before inserting, which would silently replace the earlier value.
        if (fields.values.contains(key))
            return failed(SettingsFieldProblem::kTwiceGiven, key, record.line);
        fields.values.insert(key, fieldValue(key, record.fields[2]));
        fields.lines.insert(key, record.line);
    }
    // Missing and unknown keys, ranges and the description are judged there; the lines gathered
    // above let its errors name a place.
    return settingsFromFields(fields);
}

} // namespace velinor
