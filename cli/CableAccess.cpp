/*
 * Prepares the link of a device command: starts the clock, opens the trace when one is asked for,
 * picks and loads the driver library, then hooks the link up to interruption. Each failure becomes
 * one console message and an exit code, while nullopt means the command may go on. The trace
 * callback refers to this object and to the console, so both must stay in place while the link can
 * still call it.
 */
#include "CableAccess.h"

#include "Interruption.h"
#include "SettingsOutcomes.h"

#include "lang/TextSlots.h"
#include "link/DriverLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velinor::cli {

CableAccess::CableAccess()
{
    started_.start();
}

std::optional<ExitCode> CableAccess::bind(const Console& console, const ParsedArguments& arguments)
{
    // The trace comes before the driver, so that the callback is in place when the library is
    // loaded.
    if (arguments.has(QStringLiteral("--trace"))) {
        if (const std::optional<ExitCode> failure = startTrace(console, arguments.value(QStringLiteral("--trace"))))
            return failure;
    }
    // value() gives an empty text for an absent option, so has() is asked first and nullopt keeps
    // "not named" apart from a name.
    const std::optional<QString> named =
        arguments.has(QStringLiteral("--driver")) ? std::optional(arguments.value(QStringLiteral("--driver"))) : std::nullopt;
    const QString library = chosenDriverLibrary(named, QCoreApplication::applicationDirPath());
    const DriverLoad load = link.Wczytaj_Sterownik(library);
    const QString shown = QDir::toNativeSeparators(library);
    switch (load.status) {
    case DriverLoadStatus::kLoaded:
        stopLinkOnInterrupt(link);
        return std::nullopt;
    case DriverLoadStatus::kNotFound:
        return console.fail(ExitCode::kNoCable, console.text(CliText::kDriverNotFound).arg(shown),
                            console.slot(TextSlot::kInstallDriver) + QLatin1Char(' ')
                                + console.text(CliText::kNameDriver));
    case DriverLoadStatus::kLoadFailed:
        return console.fail(ExitCode::kNoCable, console.text(CliText::kDriverNotLoaded).arg(shown, load.detail),
                            console.slot(TextSlot::kInstallDriver) + QLatin1Char(' ')
                                + console.text(CliText::kNameDriver));
    case DriverLoadStatus::kEntryPointMissing:
        return console.fail(ExitCode::kNoCable, console.text(CliText::kDriverIncomplete).arg(shown, load.detail),
                            console.text(CliText::kNameDriver));
    }
    return std::nullopt;
}

std::optional<ExitCode> CableAccess::startTrace(const Console& console, const QString& path)
{
    // A trace adds to a file of its own, never to one that holds settings. It only appends, so
    // it may also go to a pipe or a terminal, which are not read: a pipe would wait for a writer.
    if (QFileInfo(path).isFile() && holdsSettings(path))
        return console.usageError(console.text(CliText::kTraceHoldsSettings).arg(QDir::toNativeSeparators(path)));
    std::variant<DriverTrace, FileFailure> created = DriverTrace::create(path, started_);
    if (const auto* failure = std::get_if<FileFailure>(&created))
        return failSaving(console, path, *failure);
    // Stored before the callback is set, since the callback dereferences trace_.
    trace_.emplace(std::move(std::get<DriverTrace>(created)));
    link.setCallTrace([this, &console, path](const DriverCall& call) {
        const bool failedBefore = trace_->failure().has_value();
        trace_->record(call);
        // Compares the state before and after the record, so a trace whose failure stays set is
        // told once, not at each driver call.
        if (!failedBefore && trace_->failure())
            console.warn(console.text(CliText::kCannotWrite).arg(QDir::toNativeSeparators(path), systemReason(trace_->failure()->reason)));
    });
    return std::nullopt;
}

} // namespace velinor::cli
