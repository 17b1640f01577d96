#include "helpfilepath.h"

namespace brodelia {

QString HelpFilePathIn(const QString& programFolder) {
    QString path = programFolder;
    if (!path.endsWith(u'/')) path += u'/';
    return path + QString::fromUtf16(kHelpFileName);
}

}  // namespace brodelia
