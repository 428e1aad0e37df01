/*
 * Turns settings into JSON text and back by way of SettingsFields, whose flat keys such as
 * "deka.3" become nested objects under "panels". Writing joins the text by hand, because
 * QJsonObject sorts its keys and would put "10" before "2". Reading checks only the nesting here,
 * flattens the buttons again and leaves keys and values to settingsFromFields.
 */
#include "files/SettingsJson.h"

#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velinor {

namespace {

const QString kPanelsKey = QStringLiteral("panels");

// One value as JSON writes it, strings escaped.
QByteArray jsonText(const QJsonValue& value)
{
    // QJsonDocument takes only an array or an object, so the value is wrapped in an array and the
    // brackets are cut off: 5 becomes [5] and then 5 again.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray member(const QString& key, const QByteArray& value)
{
    return jsonText(key) + ": " + value;
}

QByteArray panelObject(const SettingsFields& fields, int panel)
{
    QByteArrayList buttons;
    // A panel's number is also its count of buttons, so panel 6 writes "1" to "6".
    for (int button = 1; button <= panel; ++button)
        buttons.append(member(QString::number(button), jsonText(fields.values.value(buttonKey(panel, button)))));
    return '{' + buttons.join(", ") + '}';
}

// The line stays 0, since only CSV errors carry one.
ParsedSettings unreadable(SettingsFieldProblem problem, const QString& key, const QString& detail = {})
{
    ParsedSettings parsed;
    parsed.error = SettingsFieldError{problem, key, 0, detail, std::nullopt};
    return parsed;
}

} // namespace

QByteArray settingsToJson(const SettingsFileContent& content)
{
    const SettingsFields fields = fieldsOfSettings(content);
    QByteArrayList panels;
    for (int panel : kPanels)
        panels.append("    " + member(panelKey(panel), panelObject(fields, panel)));

    QByteArrayList members;
    for (const QString& key : settingsFieldKeys()) {
        if (!key.contains(QLatin1Char('.')))
            members.append("  " + member(key, jsonText(fields.values.value(key))));
        // The button keys are skipped above; the last button of the last panel marks the place
        // where the whole "panels" object goes in, so it keeps the buttons' position among the
        // other keys.
        if (key == buttonKey(kPanels.back(), kPanels.back()))
            members.append("  " + member(kPanelsKey, "{\n" + panels.join(",\n") + "\n  }"));
    }
    return "{\n" + members.join(",\n") + "\n}\n";
}

ParsedSettings settingsFromJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return unreadable(SettingsFieldProblem::kUnreadable, {},
                          QStringLiteral("%1 (byte %2)").arg(parseError.errorString()).arg(parseError.offset));
    if (!document.isObject())
        return unreadable(SettingsFieldProblem::kUnreadable, {}, QStringLiteral("not a JSON object"));

    const QJsonObject object = document.object();
    SettingsFields fields;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == kPanelsKey)
            continue;
        // Buttons have their place under "panels" only.
        if (it.key().contains(QLatin1Char('.')))
            return unreadable(SettingsFieldProblem::kExtraKey, it.key());
        fields.values.insert(it.key(), it.value());
    }

    if (!object.contains(kPanelsKey))
        return unreadable(SettingsFieldProblem::kMissingKey, kPanelsKey);
    if (!object.value(kPanelsKey).isObject())
        return unreadable(SettingsFieldProblem::kBadValue, kPanelsKey);
    const QJsonObject panels = object.value(kPanelsKey).toObject();
    for (auto it = panels.begin(); it != panels.end(); ++it) {
        // Errors name the nested place, such as "panels.deka", while the fields below use the flat
        // key without the prefix.
        const QString key = kPanelsKey + QLatin1Char('.') + it.key();
        if (!panelFromKey(it.key()))
            return unreadable(SettingsFieldProblem::kExtraKey, key);
        if (!it.value().isObject())
            return unreadable(SettingsFieldProblem::kBadValue, key);
        const QJsonObject buttons = it.value().toObject();
        // Button names are not checked here: "11" under "deka" goes in as "deka.11" for
        // settingsFromFields to judge.
        for (auto button = buttons.begin(); button != buttons.end(); ++button)
            fields.values.insert(it.key() + QLatin1Char('.') + button.key(), button.value());
    }
    return settingsFromFields(fields);
}

bool isForeignJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return false;
    // Only the presence of a schema counts, not its value, so an object with another schema is not
    // foreign and is left to settingsFromJson.
    return !document.isObject() || !document.object().contains(QStringLiteral("schema"));
}

} // namespace velinor
