#include "clocktext.h"

namespace brodelia {

namespace {

// The format with every unquoted "t" (time-zone name) removed, then trimmed.
QString WithoutTimeZone(const QString& format) {
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        kept += c;
    }
    return kept.trimmed();
}

}  // namespace

QString ClockText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

}  // namespace brodelia
