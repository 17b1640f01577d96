#pragma once

#include <QString>
#include <map>

#include "common/screentext.h"

namespace brodelia::test {

// The main window's boxes as a map of texts, for commands tested without the
// window. A box never set holds the empty text.
class MapScreen : public ScreenText {
public:
    QString boxText(ScreenBox box) const override {
        const auto it = m_texts.find(box);
        return it == m_texts.end() ? QString() : it->second;
    }
    void setBoxText(ScreenBox box, const QString& text) override { m_texts[box] = text; }

private:
    std::map<ScreenBox, QString> m_texts;
};

}  // namespace brodelia::test
