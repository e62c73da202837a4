/*
 * Hands the command line to the test runner and returns its exit code.
 */
#include "support/PrivateDesktop.h"

int main(int argc, char** argv)
{
    return quillory::runTestsOnPrivateDesktop(argc, argv);
}
