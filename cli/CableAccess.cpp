#include "CableAccess.h"

#include "Interruption.h"

#include "link/DriverLocation.h"

#include <QCoreApplication>
#include <QDir>

namespace velinor::cli {

namespace {

constexpr int kInstallDriverSlot = 151;

} // namespace

std::optional<ExitCode> CableAccess::bind(const Console& console, const ParsedArguments& arguments)
{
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
                            console.slot(kInstallDriverSlot) + QLatin1Char(' ') + console.text(CliText::kNameDriver));
    case DriverLoadStatus::kLoadFailed:
        return console.fail(ExitCode::kNoCable, console.text(CliText::kDriverNotLoaded).arg(shown, load.detail),
                            console.slot(kInstallDriverSlot) + QLatin1Char(' ') + console.text(CliText::kNameDriver));
    case DriverLoadStatus::kEntryPointMissing:
        return console.fail(ExitCode::kNoCable, console.text(CliText::kDriverIncomplete).arg(shown, load.detail),
                            console.text(CliText::kNameDriver));
    }
    return std::nullopt;
}

} // namespace velinor::cli
