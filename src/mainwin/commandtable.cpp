/*
 * Finds a toolbar key's command by walking kToolbarButtons from the top.
 */
#include "commandtable.h"

namespace brodelia {

std::optional<Command> ToolbarCommand(QStringView key) {
    for (const ToolbarEntry& button : kToolbarButtons) {
        if (key == button.key) return button.command;
    }
    return std::nullopt;
}

}  // namespace brodelia
