// velinor: the installer's command line, on the same core as the window.
#include "Commands.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace {

// The locale that names the language of messages, as POSIX programs look it up: LC_ALL over
// LC_MESSAGES over LANG, the first one set.
QString messagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // velinor writes exactly the bytes it means; in text mode Windows would put "\r" before each "\n",
    // and a saved settings file or JSON piped through stdout would change.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication application(argc, argv);
    return velinor::cli::runVelinor(application.arguments().mid(1), messagesLocale());
}
