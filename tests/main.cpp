/*
 * Keeps an IsolatedEnvironment alive around the whole run of the tests.
 */
#include "support/TestMain.h"

int main(int argc, char** argv)
{
    const quillory::IsolatedEnvironment environment;
    return quillory::runTests(argc, argv);
}
