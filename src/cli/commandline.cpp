#include "commandline.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstring>
#include <memory>

#include "commands.h"
#include "common/programname.h"
#include "common/programversion.h"
#include "console.h"
#include "usage.h"

namespace brodelia::cli {

namespace {

struct Command {
    const char* name;
    int (*run)(const QStringList& arguments);
};

constexpr Command kCommands[] = {
    {"check", RunCheck},
    {"salvage", RunSalvage},
    {"export", RunExport},
    {"import", RunImport},
};

const Command* FindCommand(const char* name) {
    for (const Command& command : kCommands) {
        if (std::strcmp(command.name, name) == 0) return &command;
    }
    return nullptr;
}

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

// The PDF cookbook lays its text out with Qt Gui; everything else needs Qt Core.
bool NeedsGui(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--format=pdf") == 0) return true;
        if (std::strcmp(argv[i], "--format") == 0 && i + 1 < argc &&
            std::strcmp(argv[i + 1], "pdf") == 0) {
            return true;
        }
    }
    return false;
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
        if (argc > 2) return ProgramUsageError(QStringLiteral("--version takes no arguments"));
        PrintOut(kProgramName + u' ' + kProgramVersion);
        return Finished(kExitOk);
    }
    const Command* command = FindCommand(argv[1]);
    if (!command) {
        return ProgramUsageError((first.startsWith(u'-') ? QStringLiteral("unknown option \"%1\"")
                                                         : QStringLiteral("unknown command \"%1\""))
                                     .arg(first));
    }
    const auto app = MakeApplication(argc, argv, NeedsGui(argc, argv));
    return Finished(command->run(QCoreApplication::arguments().mid(1)));
}

std::optional<int> RejectWindowArguments(const QStringList& arguments) {
    if (arguments.size() < 2) return std::nullopt;
    return ProgramUsageError(
        QStringLiteral("the window takes no argument \"%1\"").arg(arguments.at(1)));
}

}  // namespace brodelia::cli
