#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace brodelia::manpage {

// The manual page's own texts in one language, around what the help gives.
struct PageTexts {
    struct Item {
        QString term;
        QString text;
    };
    struct Status {
        int code;
        QString text;
    };
    QString summary;
    QString nameHeading;
    QString synopsisHeading;
    QString descriptionHeading;
    QString commandsHeading;
    QString exitStatusHeading;
    QString filesHeading;
    QStringList description;
    QList<Status> exitStatuses;
    QList<Item> files;
};

const PageTexts& JapanesePage();
const PageTexts& EnglishPage();

// brodelia(1) in roff: the page's own texts, the program's forms and every
// command as `usage` (the program's overview, `brodelia --help`) gives them.
// Nothing when the overview cannot be taken apart.
std::optional<QString> ManualPage(const PageTexts& texts, const QString& usage,
                                  const QString& version);

}  // namespace brodelia::manpage
