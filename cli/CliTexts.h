#pragma once

#include <QString>
#include <QStringList>

namespace velinor::cli {

// velinor's own messages, in the six languages of the text table; %1, %2 and %3 take names and
// numbers.
// Texts the program's text table has are taken from there instead.
enum class CliText {
    // usage
    kSeeHelp,
    kUnknownOption,
    kMissingValue,
    kUnwantedValue,
    kEmptyValue,
    kOptionNotForCommand,
    kGivenTwice,
    kNoCommand,
    kUnknownCommand,
    kMissingArgument,
    kUnexpectedArgument,
    kUnknownLanguage,
    kUnknownPanel,
    kNotAButtonSetting,
    kNumberOutOfRange,
    kNotANumber,
    kButtonNotOnPanel,
    kDownWithoutFrom,
    kUnknownSuffix,
    kDescriptionWithoutOutput,
    kSameFile,
    kBackupExists,
    kTraceHoldsSettings,
    // files
    kCannotRead,
    kCheckReadable,
    kCannotWrite,
    kCheckWritable,
    kNotRegularFile,
    kNameOrdinaryFile,
    kChooseSettingsFile,
    kTooLarge,
    kNoJsonObject,
    kNotCsvLine,
    kMissingKey,
    kExtraKey,
    kKeyTwice,
    kNoSuchButton,
    kCallNumberOutOfRange,
    kBadValue,
    kOtherSchema,
    kCorrectFile,
    kAtLine,
    kOutputFailed,
    // output
    kActivePanel,
    kActivePanelMeaning,
    kNoActivePanel,
    kActive,
    kSaved,
    // the cable and the module
    kDriverNotFound,
    kDriverNotLoaded,
    kDriverIncomplete,
    kNameDriver,
    kPlugCable,
    kCableHeld,
    kCableHeldNow,
    kModuleWithoutPanel,
    kTryAgain,
    kWriteAgain,
    kReadToCheck,
    kWarning,
    kCableLine,
    kCablePresent,
    kCableAbsent,
    kModuleLine,
    kNoModuleAnswered,
    kWritten,
    kWrittenVerified,
    kWrittenUnchecked,
    kOtherPanelNeedsYes,
    kShortFileNeedsForce,
    kWriteWithYes,
    kWriteWithForce,
    kStepWithoutEach,
    kBackupInSeries,
    kStepOutOfRange,
    kSeriesWaiting,
    kSeriesPast255,
    kSeriesEnds,
    kSeriesEnded,
    kResetNeedsYes,
    kResetSent,
    kModuleWithCode,
};

// A text not yet translated into the language is given in English.
QString cliText(CliText text, int language);

// One line for each text that lacks one of the six languages.
QStringList cliTextsLackingLanguages();

} // namespace velinor::cli
