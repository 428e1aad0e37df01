#pragma once

// The simulated module as velinor and the window meet it in these tests.
#include "CliTest.h"

#include "MainWindowFixture.h"
#include "MessageBoxLog.h"
#include "settings/ModuleKinds.h"
#include "settings/window/ModuleEditorPage.h"

#include <QRadioButton>

#include <QStringList>

// The in-process simulator's trace of driver calls since it was last cleared.
inline QByteArray simulatorTrace()
{
    QByteArray text(1 << 20, '\0');
    text.resize(static_cast<qsizetype>(kesto_sim_trace(text.data(), text.size())));
    return text;
}

// The data bytes of every block write in a simulator trace: the writes of one byte.
inline QByteArray dataBytesIn(const QByteArray& trace)
{
    QByteArray data;
    for (const QByteArray& line : trace.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 5 && words[1] == "FT_Write" && words[3] == "->")
            data += QByteArray::fromHex(words[2]);
    }
    return data;
}

inline QByteArray dataBytesWritten(const QString& traceFile)
{
    return dataBytesIn(contentOf(traceFile));
}

// The module codes of the kinds, as the simulator's KESTO_SIM_MODULE names them.
inline const QList<std::pair<const char*, int>> kSimulatedKinds = {
    {"duo", 2}, {"hexa", 6}, {"nona", 9}, {"deka", 8}, {"deka-s", 10}};

// The window, freshly started, on the simulated module of this code, after one poll of the cable.
inline void connectWindowToModule(velinor::TForm_Main& form, int code)
{
    pauseOnSimulatorClock(form.connection.link);
    resetSimulatorOnVirtualClock();
    kesto_sim_set_identity(code);
    form.Timer_USBTimer();
}

// The window on the module of this code opens the file and shows the module's panel, as an
// installer does before a write; false when the file did not open.
inline bool openOnModule(velinor::TForm_Main& form, const QString& path, int code)
{
    connectWindowToModule(form, code);
    form.document.Nazwa_Pliku = path;
    if (!form.Odczyt_danych_podstawowych_z_pliku())
        return false;
    if (const std::optional<velinor::ModuleKind> kind = velinor::findModuleKind(code))
        form.findChild<QRadioButton*>(velinor::panelNames(kind->panel).radioButton)->click();
    return true;
}

// The window's write; how many boxes it showed.
inline qsizetype writeFromWindow(velinor::TForm_Main& form)
{
    MessageBoxLog boxes;
    form.D1_Vantor_Zapisz_ustawienia();
    return boxes.texts().size();
}
