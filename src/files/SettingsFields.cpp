/*
 * Translates between the settings block and a flat map of named values, the form that the CSV code
 * reads and writes. settingsFieldKeys is the one list of names: fieldsOfSettings fills them, and
 * settingsFromFields accepts exactly those, no more and no fewer. Reading checks the keys first
 * and then the values in a fixed order, and stops at the first fault. The content is complete only
 * when error is empty.
 */
#include "files/SettingsFields.h"

#include "files/SettingsFileEditing.h"
#include "settings/BlockTransfers.h"
#include "settings/CallNumberModel.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace velinor {

namespace {

const QString kSchemaKey = QStringLiteral("schema");
const QString kDescriptionKey = QStringLiteral("description");
const QString kActivePanelKey = QStringLiteral("activePanel");
const QString kUnusedBytesKey = QStringLiteral("unusedBytes");

// The block bytes outside the active-panel byte and the panels' tables.
std::vector<int> unusedBlockBytes()
{
    // Marks what is in use and returns the rest. A panel's table takes panel + 1 bytes, offset 0
    // and one for each button, so a 2-button panel uses three.
    std::vector<bool> used(kBlockSize, false);
    used[kActivePanelByte] = true;
    for (int panel : kPanels) {
        for (int offset = 0; offset <= panel; ++offset)
            used[fileViewTableStart(panel) + offset] = true;
    }
    std::vector<int> unused;
    for (int index = 0; index < kBlockSize; ++index) {
        if (!used[index])
            unused.push_back(index);
    }
    // The indexes rise, and this order fixes which pair of hex digits belongs to which byte, in
    // writing and reading alike.
    return unused;
}

SettingsFieldError fault(SettingsFieldProblem problem, const SettingsFields& fields, const QString& key,
                         const QString& detail = {})
{
    // A key that has no line recorded, such as a missing one, gets the default value of lines.
    return {problem, key, fields.lines.value(key), detail, std::nullopt};
}

QString shown(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isNull())
        return QStringLiteral("null");
    // The other kinds are named by their kind, as JSON calls them.
    if (value.isBool())
        return (value.toBool() ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(" (a boolean)");
    if (value.isArray())
        return QStringLiteral("an array");
    if (value.isObject())
        return QStringLiteral("an object");
    return QStringLiteral("?");
}

// A key that looks like a button of a known panel: its panel, or none.
std::optional<int> buttonKeyPanel(const QString& key)
{
    // Called for keys that are not expected ones, to tell their faults apart: deka.99 names a
    // known panel but no button of it, while a key of another shape is simply extra.
    static const QRegularExpression pattern(QStringLiteral("^([a-z]+)\\.([0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    return panelFromKey(match.captured(1));
}

std::optional<SettingsFieldError> checkKeys(const SettingsFields& fields)
{
    const QStringList expected = settingsFieldKeys();
    // Unexpected keys are looked for before missing ones, so a misspelt key is reported as it was
    // written and not as the absence of the right one.
    for (auto it = fields.values.cbegin(); it != fields.values.cend(); ++it) {
        if (expected.contains(it.key()))
            continue;
        const SettingsFieldProblem problem =
            buttonKeyPanel(it.key()) ? SettingsFieldProblem::kNoSuchButton : SettingsFieldProblem::kExtraKey;
        return fault(problem, fields, it.key());
    }
    for (const QString& key : expected) {
        if (!fields.values.contains(key))
            return fault(SettingsFieldProblem::kMissingKey, fields, key);
    }
    return std::nullopt;
}

// Sets byte only on success; on a fault the caller's value stays.
std::optional<SettingsFieldError> takeCallNumber(const SettingsFields& fields, const QString& key,
                                                 std::uint8_t& byte)
{
    const QJsonValue value = fields.values.value(key);
    if (value.isNull()) {
        byte = kCallNumberOff;
        return std::nullopt;
    }
    // Fractions are refused before the range is looked at, so 1.5 is a bad value and 0 is out of
    // range. The cast below relies on both checks.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number != std::floor(number))
        return fault(SettingsFieldProblem::kBadValue, fields, key, shown(value));
    if (number < 1 || number > kHighestCallNumber)
        return fault(SettingsFieldProblem::kOutOfRange, fields, key, shown(value));
    byte = std::uint8_t(number);
    return std::nullopt;
}

std::optional<SettingsFieldError> takeUnusedBytes(const SettingsFields& fields, BasicDataBlock& block)
{
    const QJsonValue value = fields.values.value(kUnusedBytesKey);
    const QString text = value.toString();
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    const std::vector<int> unused = unusedBlockBytes();
    // An empty text is allowed and leaves these bytes as the block has them. A null or a number
    // also reads as empty text, hence the question whether it is a string.
    if (text.isEmpty() && value.isString())
        return std::nullopt;
    // The length must be exactly two digits for each unused byte: three bytes would need six. The
    // pattern matters too, as fromHex skips characters that are not hex instead of failing.
    if (!value.isString() || !hex.match(text).hasMatch() || text.size() != qsizetype(unused.size()) * 2)
        return fault(SettingsFieldProblem::kBadValue, fields, kUnusedBytesKey, shown(value));
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    for (std::size_t i = 0; i < unused.size(); ++i)
        block[unused[i]] = std::uint8_t(bytes[qsizetype(i)]);
    return std::nullopt;
}

} // namespace

QString buttonKey(int panel, int button)
{
    return panelKey(panel) + QLatin1Char('.') + QString::number(button);
}

// The order here is the order of the lines in a written CSV file, with the buttons grouped by
// panel.
QStringList settingsFieldKeys()
{
    QStringList keys{kSchemaKey, kDescriptionKey, kActivePanelKey};
    for (int panel : kPanels) {
        for (int button = 1; button <= panel; ++button)
            keys.append(buttonKey(panel, button));
    }
    keys.append(kUnusedBytesKey);
    return keys;
}

SettingsFields fieldsOfSettings(const SettingsFileContent& content)
{
    SettingsFields fields;
    fields.values.insert(kSchemaKey, kSettingsSchema);
    fields.values.insert(kDescriptionKey, content.description);
    // A block that records no panel gives a null, which settingsFromFields takes back as no panel.
    const std::optional<int> active = recordedActivePanel(content.block);
    fields.values.insert(kActivePanelKey, active ? QJsonValue(panelKey(*active)) : QJsonValue());
    for (int panel : kPanels) {
        for (int button = 1; button <= panel; ++button) {
            // Buttons count from 1, so button n lies n bytes after the table's start.
            const int number = content.block[fileViewTableStart(panel) + button];
            fields.values.insert(buttonKey(panel, button), number == kCallNumberOff ? QJsonValue() : QJsonValue(number));
        }
    }
    QByteArray unused;
    for (int index : unusedBlockBytes())
        unused.append(char(content.block[index]));
    fields.values.insert(kUnusedBytesKey, QString::fromLatin1(unused.toHex()));
    return fields;
}

ParsedSettings settingsFromFields(const SettingsFields& fields)
{
    ParsedSettings parsed;
    // The assignment inside the condition is meant. Once it passes, each expected key is present,
    // and the lookups below cannot meet an absent one.
    if ((parsed.error = checkKeys(fields)))
        return parsed;

    const QJsonValue schema = fields.values.value(kSchemaKey);
    // A value that is not a string reads as empty text here, so it is refused as another schema.
    if (schema.toString() != kSettingsSchema) {
        parsed.error = fault(SettingsFieldProblem::kOtherSchema, fields, kSchemaKey, shown(schema));
        return parsed;
    }

    const QJsonValue description = fields.values.value(kDescriptionKey);
    if (!description.isString()) {
        parsed.error = fault(SettingsFieldProblem::kBadValue, fields, kDescriptionKey, shown(description));
        return parsed;
    }
    const CheckedDescription checked = checkedDescription(description.toString());
    if (checked.problem) {
        parsed.error = fault(SettingsFieldProblem::kBadDescription, fields, kDescriptionKey, description.toString());
        parsed.error->description = checked.problem;
        return parsed;
    }
    // The text kept is the one checkedDescription returns, not the one from the file.
    parsed.content.description = checked.text;

    const QJsonValue active = fields.values.value(kActivePanelKey);
    const std::optional<int> activePanel = panelFromKey(active.toString());
    // Null is a valid answer, no panel; other values must be the key of a known one.
    if (!active.isNull() && !activePanel) {
        parsed.error = fault(SettingsFieldProblem::kBadValue, fields, kActivePanelKey, shown(active));
        return parsed;
    }
    // The numbers are gathered in an editor model first, and refreshFileView then lays them out in
    // the block.
    CallNumberModel editor;
    for (int panel : kPanels) {
        for (int button = 1; button <= panel; ++button) {
            std::uint8_t number = kCallNumberOff;
            if ((parsed.error = takeCallNumber(fields, buttonKey(panel, button), number)))
                return parsed;
            editor.setCallNumber(panel, button, number);
        }
    }
    // No panel recorded: the byte holds no module code, as in such a settings file.
    refreshFileView(editor, activePanel.value_or(0), parsed.content.block);
    // Comes after refreshFileView, so the bytes given in the file have the last word in the places
    // outside the tables. A fault here leaves the rest of the content filled in, so error must be
    // looked at first.
    parsed.error = takeUnusedBytes(fields, parsed.content.block);
    return parsed;
}

} // namespace velinor
