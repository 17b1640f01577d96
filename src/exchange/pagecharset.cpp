#include "pagecharset.h"

#include <iconv.h>

#include <QStringList>
#include <algorithm>
#include <cerrno>

#include "htmldocument.h"

namespace brodelia {

namespace {

// The <meta> declaring the charset is in the head, at the page's start.
constexpr qsizetype kCharsetScanBytes = 64 * 1024;
constexpr qsizetype kMaxCharsetName = 40;
const QString kUtf8 = QStringLiteral("UTF-8");
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");

// A charset label as pages write it, to the iconv name it is read with and the
// name the report gives. Labels for ASCII and Latin-1 mean Windows-1252, as
// browsers read them.
struct Charset {
    QString iconvName;
    QString name;
};

Charset CharsetOf(const QString& label) {
    const QString key = label.trimmed().toLower();
    static const struct {
        QStringList labels;
        const char* iconvName;
        const char* name;
    } kKnown[] = {
        {{QStringLiteral("utf-8"), QStringLiteral("utf8"), QStringLiteral("unicode-1-1-utf-8")},
         "UTF-8",
         "UTF-8"},
        {{QStringLiteral("shift_jis"), QStringLiteral("shift-jis"), QStringLiteral("sjis"),
          QStringLiteral("x-sjis"), QStringLiteral("ms_kanji"), QStringLiteral("csshiftjis"),
          QStringLiteral("windows-31j"), QStringLiteral("cp932"), QStringLiteral("ms932"),
          QStringLiteral("x-ms-cp932")},
         "CP932",
         "CP932"},
        {{QStringLiteral("euc-jp"), QStringLiteral("eucjp"), QStringLiteral("x-euc-jp"),
          QStringLiteral("cseucpkdfmtjapanese")},
         "EUC-JP-MS",
         "EUC-JP"},
        {{QStringLiteral("iso-8859-1"), QStringLiteral("latin1"), QStringLiteral("l1"),
          QStringLiteral("us-ascii"), QStringLiteral("ascii"), QStringLiteral("windows-1252"),
          QStringLiteral("cp1252")},
         "CP1252",
         "CP1252"},
    };
    for (const auto& known : kKnown) {
        if (known.labels.contains(key)) {
            return {QString::fromLatin1(known.iconvName), QString::fromLatin1(known.name)};
        }
    }
    return {key.toUpper(), key.toUpper()};
}

// Only a plain name goes to iconv: "//" suffixes would change how it converts.
bool IsCharsetName(QStringView name) {
    return !name.isEmpty() && name.size() <= kMaxCharsetName &&
           std::all_of(name.begin(), name.end(), [](QChar c) {
               return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'-' || c == u'_' ||
                      c == u'.' || c == u':';
           });
}

// The charset named in a Content-Type value: "text/html; charset=Shift_JIS".
QString CharsetParameter(const QString& contentType) {
    const qsizetype at = contentType.indexOf(QStringLiteral("charset"), 0, Qt::CaseInsensitive);
    if (at < 0) return {};
    QStringView rest = QStringView(contentType).sliced(at + 7).trimmed();
    if (!rest.startsWith(u'=')) return {};
    rest = rest.sliced(1).trimmed();
    if (rest.startsWith(u'"') || rest.startsWith(u'\'')) rest = rest.sliced(1);
    qsizetype end = 0;
    while (end < rest.size() && !QStringView(u";\"' ").contains(rest[end])) ++end;
    return rest.first(end).toString();
}

QString MetaCharset(const xmlNode* node) {
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (IsElement(node, "meta")) {
            const QString charset = Attribute(node, "charset");
            if (!charset.isNull()) return charset.trimmed();
            if (Attribute(node, "http-equiv")
                    .trimmed()
                    .compare(QStringLiteral("content-type"), Qt::CaseInsensitive) == 0) {
                const QString declared = CharsetParameter(Attribute(node, "content"));
                if (!declared.isEmpty()) return declared;
            }
        }
        const QString inner = MetaCharset(node->children);
        if (!inner.isEmpty()) return inner;
    }
    return {};
}

// The encoding an XHTML page's XML declaration names:
// <?xml version="1.0" encoding="EUC-JP"?>.
QString XmlDeclaredEncoding(QByteArrayView bytes) {
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    const QString declaration = QString::fromLatin1(bytes.first(end));
    const qsizetype at = declaration.indexOf(QStringLiteral("encoding"));
    if (at < 0) return {};
    QStringView rest = QStringView(declaration).sliced(at + 8).trimmed();
    if (!rest.startsWith(u'=')) return {};
    rest = rest.sliced(1).trimmed();
    if (rest.isEmpty() || (rest[0] != u'"' && rest[0] != u'\'')) return {};
    const qsizetype close = rest.indexOf(rest[0], 1);
    return close < 0 ? QString() : rest.sliced(1, close - 1).toString();
}

// The charset the page's markup declares, read from its start as Latin-1 so
// the ASCII markup reads the same whatever the charset; a <meta> wins over the
// XML declaration, as in browsers.
QString DeclaredCharset(QByteArrayView bytes) {
    const HtmlDocument head =
        HtmlDocument::fromBytesAsLatin1(bytes.first(std::min(bytes.size(), kCharsetScanBytes)));
    const QString meta = head.root() ? MetaCharset(head.root()) : QString();
    return meta.isEmpty() ? XmlDeclaredEncoding(bytes) : meta;
}

ImportMessage UnknownCharset(const QString& label) {
    return {QStringLiteral("the charset \"%1\" is not one this program can read").arg(label),
            QStringLiteral("文字コード「%1」は、このプログラムでは読めません").arg(label)};
}

// Decodes with iconv, a byte it cannot take as U+FFFD, so one bad byte loses
// one character and not the page.
std::optional<QByteArray> Iconv(QByteArrayView bytes, const QString& from) {
    const QByteArray fromName = from.toLatin1();
    iconv_t cd = iconv_open("UTF-8", fromName.constData());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    QByteArray out(bytes.size() * 3 + 16, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    auto inLeft = size_t(bytes.size());
    char* outPtr = out.data();
    auto outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
        if (errno == E2BIG) {
            const qsizetype written = outPtr - out.data();
            out.resize(out.size() * 2);
            outPtr = out.data() + written;
            outLeft = size_t(out.size() - written);
            continue;
        }
        // EILSEQ or, at the end, EINVAL: one byte that starts no character.
        ++in;
        --inLeft;
        if (outLeft < 3) {
            const qsizetype written = outPtr - out.data();
            out.resize(out.size() + 64);
            outPtr = out.data() + written;
            outLeft = size_t(out.size() - written);
        }
        std::copy_n("\xEF\xBF\xBD", 3, outPtr);
        outPtr += 3;
        outLeft -= 3;
    }
    iconv_close(cd);
    out.truncate(outPtr - out.data());
    return out;
}

}  // namespace

PageText DecodePage(QByteArrayView bytes, const QString& charset) {
    QString label = charset;
    if (label.isEmpty()) {
        if (bytes.startsWith(kUtf8Bom)) {
            label = kUtf8;
        } else if (bytes.startsWith(kUtf16LeBom) || bytes.startsWith(kUtf16BeBom)) {
            label = QStringLiteral("UTF-16");
        } else {
            label = DeclaredCharset(bytes);
            // A page whose markup could be read as ASCII is not in UTF-16,
            // whatever it says: browsers read it as UTF-8.
            if (label.startsWith(QStringLiteral("utf-16"), Qt::CaseInsensitive)) label = kUtf8;
        }
    }
    const Charset known = CharsetOf(label.isEmpty() ? kUtf8 : label);
    if (!IsCharsetName(known.iconvName)) return {{}, {}, UnknownCharset(label)};
    std::optional<QByteArray> utf8;
    if (known.iconvName == kUtf8) {
        const QByteArrayView text = bytes.startsWith(kUtf8Bom) ? bytes.sliced(3) : bytes;
        utf8 = text.isValidUtf8() ? QByteArray::fromRawData(text.data(), text.size())
                                  : QString::fromUtf8(text).toUtf8();
    } else {
        utf8 = Iconv(bytes, known.iconvName);
    }
    if (!utf8) return {{}, {}, UnknownCharset(label)};
    return {std::move(*utf8), known.name, std::nullopt};
}

}  // namespace brodelia
