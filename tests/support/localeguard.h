#pragma once

#include <QLocale>

namespace brodelia::test {

// Makes `locale` the default locale for the lifetime of the object and puts
// the previous default back afterwards.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : m_previous(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleGuard() { QLocale::setDefault(m_previous); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_previous;
};

}  // namespace brodelia::test
