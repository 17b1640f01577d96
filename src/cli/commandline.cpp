#include "commandline.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstring>
#include <memory>

#include "commands.h"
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

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    if (IsHelp(argv[1])) {
        PrintOut(ProgramUsage());
        return kExitOk;
    }
    const Command* command = FindCommand(argv[1]);
    if (!command) return std::nullopt;
    const auto app = MakeApplication(argc, argv, NeedsGui(argc, argv));
    return command->run(QCoreApplication::arguments().mid(1));
}

}  // namespace brodelia::cli
