// velinor: the installer's command line, on the same core as the window.
#include "Commands.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return velinor::cli::runVelinor(application.arguments().mid(1), qEnvironmentVariable("LANG"));
}
