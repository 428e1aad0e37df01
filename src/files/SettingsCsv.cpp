#include "files/SettingsCsv.h"

#include <QRegularExpression>

#include <optional>

namespace velinor {

namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ',';
constexpr int kFieldsPerLine = 3;
const QString kOff = QStringLiteral("off");
const QString kActivePanelKey = QStringLiteral("activePanel");

QString quoted(const QString& field)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\r\n]|^\\s|\\s$"));
    if (!needsQuotes.match(field).hasMatch())
        return field;
    QString escaped = field;
    escaped.replace(QLatin1Char(kQuote), QStringLiteral("\"\""));
    return QLatin1Char(kQuote) + escaped + QLatin1Char(kQuote);
}

struct Record {
    QStringList fields;
    int line = 0;
};

struct Records {
    QList<Record> records;
    std::optional<int> unclosedQuoteLine;
};

// Splits the text into records of fields; a quoted field may hold separators, doubled quotes
// and line breaks. Blank lines are no records.
Records splitRecords(const QString& text)
{
    Records result;
    Record record;
    QString field;
    bool inQuotes = false;
    bool fieldStarted = false;
    int line = 1;
    record.line = line;
    const auto endRecord = [&] {
        if (fieldStarted || !record.fields.isEmpty())
            result.records.append({record.fields + QStringList{field}, record.line});
        record = Record{{}, line};
        field.clear();
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char(kQuote) && i + 1 < text.size() && text[i + 1] == QLatin1Char(kQuote)) {
                field += c;
                ++i;
            } else if (c == QLatin1Char(kQuote)) {
                inQuotes = false;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char(kQuote)) {
            inQuotes = true;
            fieldStarted = true;
        } else if (c == QLatin1Char(kSeparator)) {
            record.fields.append(field);
            field.clear();
            fieldStarted = true;
        } else if (c == QLatin1Char('\n')) {
            ++line;
            endRecord();
        } else if (c != QLatin1Char('\r')) {
            field += c;
            fieldStarted = true;
        }
    }
    if (inQuotes)
        result.unclosedQuoteLine = record.line;
    else
        endRecord();
    return result;
}

// A button's value: "off", a whole number (judged for its range later), or text that is neither.
QJsonValue buttonValue(const QString& text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    if (text == kOff)
        return QJsonValue();
    if (wholeNumber.match(text).hasMatch())
        return text.toDouble();
    return text;
}

QJsonValue fieldValue(const QString& key, const QString& text)
{
    if (key.contains(QLatin1Char('.')))
        return buttonValue(text);
    if (key == kActivePanelKey && text.isEmpty())
        return QJsonValue();
    return text;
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
        const QString text = key.contains(QLatin1Char('.')) || !value.isNull() ? valueText(value) : QString();
        csv += field + QLatin1Char(kSeparator) + button + QLatin1Char(kSeparator) + quoted(text) + QLatin1Char('\n');
    }
    return csv.toUtf8();
}

ParsedSettings settingsFromCsv(const QByteArray& csv)
{
    QString text = QString::fromUtf8(csv);
    if (text.startsWith(QChar(0xFEFF))) // the mark some spreadsheets put first
        text.remove(0, 1);
    const Records split = splitRecords(text);
    if (split.unclosedQuoteLine)
        return failed(SettingsFieldProblem::kUnreadable, {}, *split.unclosedQuoteLine, QStringLiteral("unclosed quote"));
    if (split.records.isEmpty() || split.records.first().fields.join(QLatin1Char(kSeparator)) != QLatin1String(kSettingsCsvHeader))
        return failed(SettingsFieldProblem::kUnreadable, {}, 1, QString::fromLatin1(kSettingsCsvHeader));

    SettingsFields fields;
    for (const Record& record : split.records.mid(1)) {
        if (record.fields.size() != kFieldsPerLine)
            return failed(SettingsFieldProblem::kUnreadable, {}, record.line, record.fields.join(QLatin1Char(kSeparator)));
        const QString& button = record.fields[1];
        const QString key = button.isEmpty() ? record.fields[0] : record.fields[0] + QLatin1Char('.') + button;
        if (fields.values.contains(key))
            return failed(SettingsFieldProblem::kTwiceGiven, key, record.line);
        fields.values.insert(key, fieldValue(key, record.fields[2]));
        fields.lines.insert(key, record.line);
    }
    return settingsFromFields(fields);
}

} // namespace velinor
