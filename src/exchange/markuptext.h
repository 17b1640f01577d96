#pragma once

#include <QString>
#include <QStringView>

namespace brodelia {

// The plain text of a web page's text value, which may hold HTML: the tags
// left out (a line break for <br> and between blocks such as <p> and <li>),
// the character references decoded. Sites that escape their markup once more
// ("&lt;p&gt;") are read through twice. A text without "<" or "&" is given
// back as it is.
QString PlainTextOfMarkup(QStringView text);

}  // namespace brodelia
