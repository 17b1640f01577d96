#pragma once

#include <QString>
#include <QStringList>

#include "textfile/recipetextviewer.h"

namespace brodelia::test {

// A viewer that shows nothing: it records each text it is given.
class RecordingTextViewer : public RecipeTextViewer {
public:
    void showRecipeText(const QString& text) override { m_shown.append(text); }

    const QStringList& shown() const { return m_shown; }

private:
    QStringList m_shown;
};

}  // namespace brodelia::test
