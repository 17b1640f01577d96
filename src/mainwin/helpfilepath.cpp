/*
 * Joins the two as plain text; an empty folder gives "/brodelia.hlp".
 */
#include "helpfilepath.h"

namespace brodelia {

QString HelpFilePathIn(const QString& programFolder) {
    QString path = programFolder;
    if (!path.endsWith(u'/')) path += u'/';
    return path + kHelpFileName;
}

}  // namespace brodelia
