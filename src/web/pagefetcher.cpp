/*
 * Fetches a page synchronously on top of Qt's asynchronous network classes. PageFetcher::fetch
 * refuses unsuitable addresses, sends the request and hands the reply to a Transfer, whose event
 * loop runs until the reply finishes or is refused. Signals gather the bytes, check the size and
 * note certificate errors along the way. Afterwards page() decides between the bytes and one
 * message, a refusal made here coming before what Qt or the server reported. The calls must come
 * in that order: construct, wait, page.
 */
#include "pagefetcher.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace brodelia {

namespace {

const ImportMessage kCancelled{QStringLiteral("cancelled"), QStringLiteral("取りやめました")};
// How often a fetch asks whether it was cancelled.
constexpr int kCancelPollMs = 50;

const ImportMessage kNotHttp{QStringLiteral("only http and https addresses are fetched"),
                             QStringLiteral("取ってくるのは http と https のアドレスだけです")};
const ImportMessage kNotValid{QStringLiteral("not a valid web address"),
                              QStringLiteral("ウェブのアドレスとして正しくありません")};
const ImportMessage kTooLarge{
    QStringLiteral("larger than the %1 MB a page may be").arg(kMaxPageBytes / (1024 * 1024)),
    QStringLiteral("ページの大きさの上限 %1 MB を超えています").arg(kMaxPageBytes / (1024 * 1024))};

// A message of the same words in either language, such as Qt's own error text.
ImportMessage Untranslated(const QString& text) { return {text, text}; }

bool IsHttpScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Why an address is not fetched at all: empty when it is.
ImportMessage AddressRefusal(const QUrl& address) {
    if (!IsHttpScheme(address.scheme())) return kNotHttp;
    // A URL can be valid to QUrl without a host, and there would be no server to ask.
    if (!address.isValid() || address.host().isEmpty()) return kNotValid;
    return {};
}

// The charset parameter of a Content-Type value, its quotes removed.
QString CharsetOf(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type, so the search starts at 1. For text/html; Charset="utf-8" the
    // second part gives utf-8; the name is compared without regard to case, the value keeps its
    // own.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.first(equals).trimmed().toLower() != "charset") continue;
        QByteArray value = parameter.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.sliced(1, value.size() - 2);
        }
        return QString::fromLatin1(value.trimmed());
    }
    return {};
}

QString Seconds(std::chrono::milliseconds timeout) {
    // 15000 ms reads as 15 and 1500 ms as 1.5.
    return QString::number(double(timeout.count()) / 1000.0);
}

// Gives 0 when no HTTP answer arrived, because the missing attribute is an invalid QVariant.
int StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSuccess(int status) { return status >= 200 && status < 300; }

// One request and its answer, gathered as it arrives; refused as soon as it
// is too large.
class Transfer {
public:
    // The reply is kept by reference and read again in page(), so it must live until then.
    // Connecting here, before the event loop runs, lets the handlers see the answer from its
    // start.
    Transfer(QNetworkReply& reply, std::chrono::milliseconds timeout)
        : m_reply(reply), m_timeout(timeout) {
        QObject::connect(&reply, &QNetworkReply::metaDataChanged, [this] { checkLength(); });
        QObject::connect(&reply, &QNetworkReply::readyRead, [this] { take(); });
        QObject::connect(&reply, &QNetworkReply::finished, &m_loop, &QEventLoop::quit);
        // The errors are only noted for the message. Nothing tells the reply to ignore them, so Qt
        // still fails the handshake.
        QObject::connect(&reply, &QNetworkReply::sslErrors, [this](const QList<QSslError>& errors) {
            for (const QSslError& error : errors) m_sslErrors.append(error.errorString());
        });
    }

    void wait(const std::function<bool()>& cancelled) {
        // A reply that has already finished will not signal again, and the loop below would have
        // nothing to end it.
        if (m_reply.isFinished()) return;
        QTimer asking;
        if (cancelled) {
            // The reference to the callback holds because wait() does not return while the loop
            // runs. The timer is local, so the asking stops with the wait.
            QObject::connect(&asking, &QTimer::timeout, [this, &cancelled] {
                if (cancelled()) refuse(kCancelled);
            });
            asking.start(kCancelPollMs);
        }
        // Ends on the reply's finished signal or on a call to refuse().
        m_loop.exec();
    }

    FetchedPage page() {
        // Collects what is still buffered. It comes before problem() because these last bytes can
        // push the page over the limit and cause a refusal.
        take();
        FetchedPage page;
        page.address = m_reply.url();
        page.problem = problem();
        // A failed transfer may have gathered part of a page; it is left out, so bytes and a
        // problem are not returned together.
        if (!page.problem.isEmpty()) return page;
        page.bytes = std::move(m_bytes);
        page.charset = CharsetOf(m_reply.rawHeader("Content-Type"));
        return page;
    }

private:
    void checkLength() {
        // The length of a redirect or an error answer says nothing about the page wanted.
        if (!IsSuccess(StatusOf(m_reply))) return;
        const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader);
        // Refuses before the body is read when the server announces its size. An answer without a
        // length is caught by the count in take().
        if (length.isValid() && length.toLongLong() > kMaxPageBytes) {
            refuse({QStringLiteral("%1 bytes, %2").arg(length.toLongLong()).arg(kTooLarge.english),
                    QStringLiteral("%1 バイトあり、%2")
                        .arg(length.toLongLong())
                        .arg(kTooLarge.japanese)});
        }
    }

    void take() {
        // After a refusal nothing more is gathered, so m_bytes stays empty. A reply that Qt has
        // closed can no longer be read.
        if (!m_refusal.isEmpty() || !m_reply.isOpen()) return;
        m_bytes += m_reply.readAll();
        // Exactly 10485760 bytes pass; one more is refused.
        if (m_bytes.size() > kMaxPageBytes)
            refuse(
                {QStringLiteral("more than %1 bytes, %2").arg(kMaxPageBytes).arg(kTooLarge.english),
                 QStringLiteral("%1 バイトより多く、%2")
                     .arg(kMaxPageBytes)
                     .arg(kTooLarge.japanese)});
    }

    // Stops waiting and leaves the reply to be deleted, which ends its
    // request: aborting it from within its own signals makes Qt report the
    // abort twice.
    void refuse(const ImportMessage& why) {
        // The first reason stands: a cancel noticed after a size refusal does not replace it.
        if (!m_refusal.isEmpty()) return;
        m_refusal = why;
        m_bytes.clear();
        m_loop.quit();
    }

    ImportMessage problem() const {
        // Comes first because a refused reply was left unfinished, and its own error and status do
        // not tell why.
        if (!m_refusal.isEmpty()) return m_refusal;
        if (const ImportMessage failure = networkFailure(); !failure.isEmpty()) return failure;
        const int status = StatusOf(m_reply);
        // Checked before the general error below, since Qt also sets an error for an answer such
        // as 404, and the server's status and reason say more than Qt's text. Status 0 means there
        // was no answer to quote.
        if (status != 0 && !IsSuccess(status)) {
            const QString reason =
                m_reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            const QString answer = reason.isEmpty()
                                       ? QString::number(status)
                                       : QStringLiteral("%1 %2").arg(status).arg(reason);
            return {QStringLiteral("the server answered %1").arg(answer),
                    QStringLiteral("サーバーの答えは %1 でした").arg(answer)};
        }
        // What is left are failures without a message of their own, such as a connection closed
        // partway through a page with status 200.
        if (m_reply.error() != QNetworkReply::NoError) return Untranslated(m_reply.errorString());
        return {};
    }

    // The failures before any answer, and the redirects refused.
    ImportMessage networkFailure() const {
        switch (m_reply.error()) {
            case QNetworkReply::HostNotFoundError:
                return {QStringLiteral("host %1 not found").arg(m_reply.url().host()),
                        QStringLiteral("ホスト %1 が見つかりません").arg(m_reply.url().host())};
            case QNetworkReply::ConnectionRefusedError:
                return {QStringLiteral("connection refused"), QStringLiteral("接続を断られました")};
            case QNetworkReply::TimeoutError:
            case QNetworkReply::OperationCanceledError:
                // Only the transfer timeout cancels a reply that was not refused.
                return {
                    QStringLiteral("timed out: nothing arrived for %1 s").arg(Seconds(m_timeout)),
                    QStringLiteral("%1 秒なにも届かなかったので、やめました")
                        .arg(Seconds(m_timeout))};
            case QNetworkReply::SslHandshakeFailedError:
                // Without noted certificate errors the handshake failed for another reason, so
                // Qt's own text is given rather than blaming the certificate.
                if (m_sslErrors.isEmpty()) {
                    return {QStringLiteral("the secure connection failed: %1")
                                .arg(m_reply.errorString()),
                            QStringLiteral("安全な接続ができませんでした: %1")
                                .arg(m_reply.errorString())};
                }
                return {QStringLiteral("the server's certificate is not trusted: %1")
                            .arg(m_sslErrors.join(QStringLiteral("; "))),
                        QStringLiteral("サーバーの証明書を信頼できません: %1")
                            .arg(m_sslErrors.join(QStringLiteral("; ")))};
            case QNetworkReply::TooManyRedirectsError:
                return {QStringLiteral("more than %1 redirects").arg(kMaxRedirects),
                        QStringLiteral("リダイレクトが %1 回を超えました").arg(kMaxRedirects)};
            case QNetworkReply::InsecureRedirectError:
                return {QStringLiteral("redirected from https to http, which is refused"),
                        QStringLiteral("https から http へのリダイレクトは受けつけません")};
            // The scheme of the address given was checked before the request, so an unknown
            // protocol here comes from a redirect, and Location names its target.
            case QNetworkReply::ProtocolUnknownError: {
                const QString location = QString::fromUtf8(m_reply.rawHeader("Location"));
                return {
                    QStringLiteral("redirected to %1: %2").arg(location, kNotHttp.english),
                    QStringLiteral("%1 へのリダイレクトです: %2").arg(location, kNotHttp.japanese)};
            }
            default:
                // Empty means not decided here: problem() goes on to the status and then to Qt's
                // error text.
                return {};
        }
    }

    QNetworkReply& m_reply;
    std::chrono::milliseconds m_timeout;
    QEventLoop m_loop;
    QByteArray m_bytes;
    // Empty until refuse() sets it; being non-empty is also the mark that the transfer was given
    // up.
    ImportMessage m_refusal;
    QStringList m_sslErrors;
};

}  // namespace

PageFetcher::PageFetcher(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

FetchedPage PageFetcher::fetch(const QUrl& address, const std::function<bool()>& cancelled) const {
    // Refused before a manager or request exists, so nothing goes out on the network.
    if (const ImportMessage refusal = AddressRefusal(address); !refusal.isEmpty()) {
        return {{}, address, {}, refusal};
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // Qt restarts this timer whenever data moves, so a slow page may take longer in all. A timeout
    // of 0 would turn it off.
    request.setTransferTimeout(int(m_timeout.count()));
    // Declared after the manager so that it is deleted first. The manager is the parent of its
    // replies and, destroyed earlier, would delete this one before the unique_ptr did.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    Transfer transfer(*reply, m_timeout);
    transfer.wait(cancelled);
    return transfer.page();
}

}  // namespace brodelia
