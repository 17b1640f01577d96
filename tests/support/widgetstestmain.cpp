/*
 * Gives a test binary its main, with widgets available to the tests.
 */
#include <QApplication>

#include "testmain.h"

int main(int argc, char** argv) { return brodelia::test::RunTests<QApplication>(argc, argv); }
