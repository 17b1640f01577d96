/*
 * Gives a test its own working directory, so that code using relative file names works on files
 * that read() and write() reach.
 */
#include "tempworkdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace brodelia::test {

TempWorkDir::TempWorkDir() : m_previous(QDir::currentPath()) {
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path())) {
        throw std::runtime_error("cannot make a temporary working directory");
    }
}

// This body runs before m_dir is destroyed, so the directory is no longer the current one when it
// is removed.
TempWorkDir::~TempWorkDir() { QDir::setCurrent(m_previous); }

QByteArray TempWorkDir::read(const QString& name) const {
    QFile file(filePath(name));
    // A missing file reads as empty; exists() tells it from an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void TempWorkDir::write(const QString& name, const QByteArray& bytes) const {
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write a test file");
    }
}

bool TempWorkDir::exists(const QString& name) const { return QFileInfo::exists(filePath(name)); }

}  // namespace brodelia::test
