// velinor: the installer's command line, on the same core as the window.
#include "Commands.h"
#include "GlobalOptions.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A standard stream the caller closed (velinor status >&-) would become the first file the
// program opens, and the results would land in it. A read-only /dev/null holds its place, so
// that writing to the stream fails, and velinor says so and exits 8.
void holdClosedStandardStreams()
{
    for (int stream = 0; stream <= 2; ++stream) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", O_RDONLY); // takes the lowest free number: this stream's
    }
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // velinor writes exactly the bytes it means; in text mode Windows would put "\r" before each "\n",
    // and a saved settings file or JSON piped through stdout would change.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
#ifdef Q_OS_UNIX
    holdClosedStandardStreams();
#endif
    QCoreApplication application(argc, argv);
    return velinor::cli::runVelinor(application.arguments().mid(1), velinor::cli::messagesLocale());
}
