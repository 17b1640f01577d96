#include "jsonldscript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "doubleencoding.h"

namespace brodelia {

namespace {

// The script's JSON text, without the HTML comment and CDATA markers old pages
// wrap it in.
QString Unwrapped(QString text) {
    text = text.trimmed();
    for (const QLatin1String open : {QLatin1String("<!--"), QLatin1String("<![CDATA[")}) {
        if (text.startsWith(open)) text = text.sliced(open.size());
    }
    for (const QLatin1String close : {QLatin1String("-->"), QLatin1String("]]>")}) {
        if (text.endsWith(close)) text.chop(close.size());
    }
    return text;
}

// Whether only white space stands between `at` and a closing bracket.
bool ClosesNext(const QString& text, qsizetype at) {
    while (at < text.size() && text[at].isSpace()) ++at;
    return at < text.size() && (text[at] == u'}' || text[at] == u']');
}

// A raw control character inside a string, as JSON writes it.
QString Escaped(QChar c) {
    if (c == u'\n') return QStringLiteral("\\n");
    if (c == u'\r') return QStringLiteral("\\r");
    if (c == u'\t') return QStringLiteral("\\t");
    return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

// The text as strict JSON: outside the strings, comments and the commas
// before a closing bracket are left out; inside them, control characters are
// escaped. CDATA markers left after a "//" comment go with the comment.
QString Repaired(const QString& text) {
    QString json;
    json.reserve(text.size());
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inString) {
            if (c == u'\\' && i + 1 < text.size()) {
                json += c;
                json += text[++i];
            } else if (c.unicode() < 0x20) {
                json += Escaped(c);
            } else {
                inString = c != u'"';
                json += c;
            }
        } else if (c == u'/' && text.mid(i, 2) == QLatin1String("//")) {
            while (i < text.size() && text[i] != u'\n') ++i;
        } else if (c == u'/' && text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
        } else if (c == u',' && ClosesNext(text, i + 1)) {
            continue;
        } else {
            inString = c == u'"';
            json += c;
        }
    }
    return json;
}

QJsonValue ValueOf(const QJsonDocument& document) {
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// What follows a value: white space, and the semicolons some pages put
// between values written one after another, are passed over.
QByteArrayView NextValue(QByteArrayView json) {
    while (!json.isEmpty() && (json.front() == ';' || QChar::isSpace(json.front()))) {
        json = json.sliced(1);
    }
    return json;
}

}  // namespace

JsonLdScript ReadJsonLdScript(const QString& script) {
    JsonLdScript read;
    const QByteArray repaired = Repaired(Unwrapped(WithoutDoubleEncoding(script))).toUtf8();
    for (QByteArrayView json = NextValue(repaired); !json.isEmpty();) {
        QJsonParseError error;
        QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
        qsizetype used = json.size();
        if (error.error == QJsonParseError::GarbageAtEnd && error.offset > 0) {
            used = error.offset;
            document = QJsonDocument::fromJson(json.first(used).toByteArray());
        }
        if (document.isNull()) {
            read.error = error.errorString();
            return read;
        }
        read.values.append(ValueOf(document));
        json = NextValue(json.sliced(used));
    }
    return read;
}

}  // namespace brodelia
