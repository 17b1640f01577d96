/*
 * Hands the test run to RunTests with QGuiApplication as application type.
 */
#include <QGuiApplication>

#include "testmain.h"

int main(int argc, char** argv) { return brodelia::test::RunTests<QGuiApplication>(argc, argv); }
