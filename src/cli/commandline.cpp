#include "commandline.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstring>
#include <memory>

#include "clitexts.h"
#include "commandentry.h"
#include "commandparser.h"
#include "common/programname.h"
#include "common/programversion.h"
#include "console.h"
#include "language.h"
#include "pdf/exportformat.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

bool IsHelp(const char* argument) {
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}

bool IsVersion(const char* argument) { return std::strcmp(argument, "--version") == 0; }

// The options QApplication takes itself (Qt's own, its platform plugins' and
// X11's), with which the window is started; "-style=fusion" is one too. Qt
// takes out of the arguments those it knows: what it leaves is refused by
// RejectWindowArguments.
constexpr const char* kQtOptions[] = {
    "-platform",      "-platformpluginpath",
    "-platformtheme", "-plugin",
    "-qmljsdebugger", "-qwindowgeometry",
    "-qwindowicon",   "-qwindowtitle",
    "-reverse",       "-session",
    "-style",         "-stylesheet",
    "-widgetcount",   "-display",
    "-geometry",      "-title",
    "-icon",          "-name",
    "-visual",        "-nograb",
    "-dograb",        "-sync",
    "-testability",
};

bool IsQtOption(const char* argument) {
    for (const char* option : kQtOptions) {
        const std::size_t length = std::strlen(option);
        if (std::strncmp(argument, option, length) == 0 &&
            (argument[length] == '\0' || argument[length] == '=')) {
            return true;
        }
    }
    return false;
}

// Qt Gui for a command whose format is laid out with it (the PDF cookbook);
// everything else needs Qt Core.
bool NeedsGui(const CommandParser& parser) {
    if (!parser.command().guiByFormat) return false;
    const std::optional<ExportFormat> format = ExportFormatNamed(parser.value(kFormatOption));
    return format && ExportFormatOf(*format).needsGui;
}

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, bool needsGui) {
    if (!needsGui) return std::make_unique<QCoreApplication>(argc, argv);
    // No window is shown, so no display is needed either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// A usage error of the program as a whole: what is wrong, then the usage, on
// standard error.
int ProgramUsageError(const QString& what) {
    PrintError(QStringLiteral("brodelia: ") + what);
    PrintError(ProgramUsage());
    return kExitUsage;
}

// The status to end with once a command is done: a command that succeeded
// but whose output did not all reach standard output failed.
int Finished(int status) { return FlushOut() || status != kExitOk ? status : kExitFailed; }

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (argc < 2 || IsQtOption(argv[1])) return std::nullopt;
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (IsHelp(argv[1])) {
        PrintOut(ProgramUsage());
        return Finished(kExitOk);
    }
    if (IsVersion(argv[1])) {
        if (argc > 2) return ProgramUsageError(Local(texts::kVersionAlone));
        PrintOut(kProgramName + u' ' + kProgramVersion);
        return Finished(kExitOk);
    }
    const CommandEntry* command = FindCommand(first);
    if (!command) {
        return ProgramUsageError(
            Local(first.startsWith(u'-') ? texts::kUnknownOption : texts::kUnknownCommand)
                .arg(first));
    }
    // The command line is read before the application is made: which one
    // depends on it.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandParser parser(*command);
    if (const std::optional<int> status = parser.parse(arguments)) return Finished(*status);
    const auto app = MakeApplication(argc, argv, NeedsGui(parser));
    return Finished(command->run(parser));
}

std::optional<int> RejectWindowArguments(const QStringList& arguments) {
    if (arguments.size() < 2) return std::nullopt;
    return ProgramUsageError(Local(texts::kWindowArgument).arg(arguments.at(1)));
}

}  // namespace brodelia::cli
