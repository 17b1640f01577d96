#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "textfile/launcher.h"

namespace brodelia::test {

// A launcher that starts nothing: it records each request and answers as told.
class RecordingLauncher : public Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString& program, const QStringList& arguments) override {
        m_starts.push_back({program, arguments});
        return m_succeeds;
    }

    void failStarts() { m_succeeds = false; }
    const std::vector<Start>& starts() const { return m_starts; }

private:
    bool m_succeeds = true;
    std::vector<Start> m_starts;
};

}  // namespace brodelia::test
