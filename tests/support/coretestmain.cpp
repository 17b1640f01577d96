/*
 * Hands main's arguments to RunTests, with QCoreApplication as the application type.
 */
#include <QCoreApplication>

#include "testmain.h"

int main(int argc, char** argv) { return brodelia::test::RunTests<QCoreApplication>(argc, argv); }
