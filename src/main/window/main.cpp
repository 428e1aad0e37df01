/*
 * Hands the command line to runProgram and returns its exit code.
 */
#include "main/window/ProgramEntry.h"

int main(int argc, char* argv[])
{
    return velinor::runProgram(argc, argv);
}
