/*
 * Sends results to standard output, messages and progress to standard error, and remembers whether
 * either failed. The printing methods are const, so the state they share is mutable: the first
 * failure of standard output is kept and later output dropped, while progressShown_ says that a
 * progress line must be erased before anything else is written. A command's code goes through
 * finish() last, since only there do the remembered failures change it.
 */
#include "Console.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velinor::cli {

namespace {

// The system's reason when the bytes did not all reach the stream.
std::optional<QString> write(std::FILE* stream, const QByteArray& bytes)
{
    // Cleared first, so that an older error is not taken for this write's.
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size());
    int error = errno; // the first failure's reason; a flush after it may say another
    // The flush stands first in the test, so it runs even after a short write; it also brings out
    // errors of bytes that were only buffered.
    if (std::fflush(stream) == 0 && written)
        return std::nullopt;
    if (error == 0)
        error = errno;
    std::clearerr(stream);
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isTerminal(std::FILE* stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

// Back to the line's start, and the rest of the line erased.
constexpr char kClearLine[] = "\r\x1b[K";

} // namespace

QString systemReason(const QString& reason)
{
    QString words = reason.trimmed();
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

// The backslash itself is left alone, so the result is for showing and cannot be turned back for
// certain. The two digits are padded: code 7 gives \x07 and escape gives \x1b.
QString escapedControls(const QString& text)
{
    QString shown;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == u'\n')
            shown += QStringLiteral("\\n");
        else if (code == u'\r')
            shown += QStringLiteral("\\r");
        else if (code == u'\t')
            shown += QStringLiteral("\\t");
        else if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            shown += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    return shown;
}

Console::Console(int language, bool json) : json_(json), errorOutputIsTerminal_(isTerminal(stderr))
{
    table_.Wczytaj_WJ_do_tablicy();
    table_.Nr_Jezyka = language;
}

void Console::print(const QString& text) const
{
    printBytes(text.toUtf8());
}

void Console::printBytes(const QByteArray& bytes) const
{
    if (outputFailure_)
        return;
    if (progressShown_) {
        progressShown_ = false;
        if (write(stderr, kClearLine))
            errorOutputFailed_ = true;
    }
    outputFailure_ = write(stdout, bytes);
}

ExitCode Console::fail(ExitCode code, const QString& what, const QString& whatToDo) const
{
    // One line, whatever the parts hold; texts of the table may end without a full stop.
    QString failed = what.trimmed();
    if (!failed.endsWith(QLatin1Char('.')) && !failed.endsWith(QLatin1Char('!')) && !failed.endsWith(QLatin1Char('?')))
        failed += QLatin1Char('.');
    QString line = failed;
    if (!whatToDo.trimmed().isEmpty())
        line += QLatin1Char(' ') + whatToDo.trimmed();
    writeLine(line);
    return code;
}

void Console::note(const QString& what) const
{
    writeLine(what.trimmed());
}

void Console::warn(const QString& what) const
{
    writeLine(text(CliText::kWarning) + what.trimmed());
}

void Console::writeLine(QString line) const
{
    // A line break inside a name or a reason would split the message, so each becomes a space.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray start = progressShown_ ? QByteArray(kClearLine) : QByteArray();
    progressShown_ = false;
    if (write(stderr, start + (QStringLiteral("velinor: ") + line + QLatin1Char('\n')).toUtf8()))
        errorOutputFailed_ = true;
}

ExitCode Console::usageError(const QString& what) const
{
    return fail(ExitCode::kUsage, what, text(CliText::kSeeHelp));
}

void Console::progress(const QString& step) const
{
    // Returning here also keeps progressShown_ false, so no erase sequence reaches a file or pipe.
    if (!errorOutputIsTerminal_)
        return;
    progressShown_ = true;
    if (write(stderr, kClearLine + escapedControls(step).toUtf8()))
        errorOutputFailed_ = true;
}

ExitCode Console::finish(ExitCode code) const
{
    if (progressShown_ && write(stderr, kClearLine))
        errorOutputFailed_ = true;
    progressShown_ = false;
    if (outputFailure_) {
        fail(ExitCode::kFileError, text(CliText::kOutputFailed).arg(systemReason(*outputFailure_)), {});
        return ExitCode::kFileError;
    }
    // A failed standard error replaces the code given, even that of a command that had failed
    // already.
    return errorOutputFailed_ ? ExitCode::kFileError : code;
}

} // namespace velinor::cli
