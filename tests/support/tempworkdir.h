#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace brodelia::test {

// A fresh temporary directory made the current working directory for the
// lifetime of the object; the previous one is restored and the directory removed.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    bool exists(const QString& name) const;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

}  // namespace brodelia::test
