/*
 * Turns the main window into a plain value that can be compared, and fills the window as a user
 * would. A test takes stateOf before and after a command, so one that should change nothing is
 * caught touching a box, the caption or the document. Widgets are looked up by object name, and
 * findChild gives null for an unknown one, so the names here must match the form's.
 */
#pragma once

#include "main/window/FormMain.h"
#include "settings/window/ModuleEditorPage.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>

// Everything a settings file can change in the main window, as the user sees it.
struct EditorState {
    QMap<int, QList<int>> panels; // each panel's boxes from button 1 upwards
    int activePanel = 0;
    QString description;
    velinor::BasicDataBlock block{};
    QString caption;
    QString fileName;
    QString moduleStatus;

    // Compares member by member, so a field added above joins each comparison of two states
    // without further code.
    bool operator==(const EditorState&) const = default;
};

inline QComboBox* callNumberBox(velinor::TForm_Main& form, int panel, int button)
{
    // The two numbers run together: panel 10, button 1 is ComboBox101.
    return form.findChild<QComboBox*>(QStringLiteral("ComboBox%1%2").arg(panel).arg(button));
}

inline QLineEdit* descriptionBox(velinor::TForm_Main& form)
{
    return form.findChild<QLineEdit*>(QStringLiteral("Edit_Krotki_opis"));
}

inline EditorState stateOf(velinor::TForm_Main& form)
{
    EditorState state;
    for (int panel : velinor::kPanels) {
        for (int button = 1; button <= panel; ++button)
            state.panels[panel].append(callNumberBox(form, panel, button)->currentIndex());
        if (form.findChild<QRadioButton*>(velinor::panelNames(panel).radioButton)->isChecked())
            state.activePanel = panel;
    }
    state.description = descriptionBox(form)->text();
    state.block = form.document.Dane_Podstawowe;
    state.caption = form.windowTitle();
    state.fileName = form.document.Nazwa_Pliku;
    state.moduleStatus = form.findChild<QLabel*>(QStringLiteral("Label2_statusbar1"))->text();
    return state;
}

// Puts values into the boxes and the description as the user would, and makes a panel active.
inline void setEditor(velinor::TForm_Main& form, const QMap<int, QList<int>>& panels, int activePanel,
                      const QString& description)
{
    for (auto it = panels.begin(); it != panels.end(); ++it) {
        // Each list needs at least as many values as its panel has buttons; button 1 takes entry
        // 0.
        for (int button = 1; button <= it.key(); ++button)
            callNumberBox(form, it.key(), button)->setCurrentIndex(it.value()[button - 1]);
    }
    // click() sends the clicked signal, which setChecked() would not.
    form.findChild<QRadioButton*>(velinor::panelNames(activePanel).radioButton)->click();
    descriptionBox(form)->setText(description);
}

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // The marker keeps a missing file apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

inline bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
