#pragma once

#include <QFile>

namespace brodelia::test {

// Whether Qt has loaded any image format plugin into this process.
inline bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace brodelia::test
