#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace brodelia {

// The time of day as the clock panel shows it: the locale's long time format,
// which has hours, minutes and seconds, without its time-zone name.
QString ClockText(const QTime& time, const QLocale& locale);

}  // namespace brodelia
