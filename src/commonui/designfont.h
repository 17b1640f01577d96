#pragma once

#include <QFont>
#include <QString>

namespace brodelia {

// A font of the windows' design: its family, served straight by the installed
// face that stands in for it (InstalledFamily), its point size (fractions
// allowed: the windows were designed with sizes such as 10.2 points), weight
// and slant.
QFont DesignFont(const QString& family, double points, QFont::Weight weight = QFont::Normal,
                 bool italic = false);

}  // namespace brodelia
