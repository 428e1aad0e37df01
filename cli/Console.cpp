#include "Console.h"

#include <cstdio>

namespace velinor::cli {

namespace {

void write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QString systemReason(const QString& reason)
{
    QString words = reason.trimmed();
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

Console::Console(int language, bool json) : json_(json)
{
    table_.Wczytaj_WJ_do_tablicy();
    table_.Nr_Jezyka = language;
}

void Console::print(const QString& text) const
{
    write(stdout, text.toUtf8());
}

void Console::printBytes(const QByteArray& bytes) const
{
    write(stdout, bytes);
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
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    write(stderr, (QStringLiteral("velinor: ") + line + QLatin1Char('\n')).toUtf8());
}

ExitCode Console::usageError(const QString& what) const
{
    return fail(ExitCode::kUsage, what, text(CliText::kSeeHelp));
}

} // namespace velinor::cli
