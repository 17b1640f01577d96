/*
 * Tests the page fetcher against a local server that gives prepared answers by path. Fetch() makes
 * one request and returns a page: on success its problem text is empty and it holds the bytes, the
 * charset and the final address; on failure the problem text says why and the bytes are empty.
 * Tables of cases cover redirects, error answers, size limits and refused addresses. The https
 * tests make a self-signed certificate and skip where that is impossible.
 */
#include "web/pagefetcher.h"

#include <gtest/gtest.h>

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <optional>

#include "localhttpserver.h"
#include "qstringprinter.h"

namespace brodelia {
namespace {

using test::HttpAnswer;
using test::HttpRedirect;
using test::HttpResponse;
using test::HttpRoutes;
using test::LocalHttpServer;

// Short enough that a server that never answers holds a test a moment only.
constexpr std::chrono::milliseconds kShortTimeout{300};

// The tests compare this body byte for byte and do not parse it, so it can be served under
// different content types.
const QByteArray kRecipe = R"({"@type": "Recipe", "name": "Curry"})";

// Each call uses a new fetcher, so no state passes from one fetch to the next.
FetchedPage Fetch(const QString& address) {
    return PageFetcher(kShortTimeout).fetch(QUrl(address));
}

// /r1 → /r2 → … → /rN → /page.
HttpRoutes RedirectChain(int redirects) {
    HttpRoutes routes{{"/page", HttpResponse("200 OK", "application/ld+json", kRecipe)}};
    for (int k = 1; k <= redirects; ++k) {
        // For three redirects, k = 1 and k = 2 lead to /r2 and /r3, and k = 3, the last, leads to
        // /page. With none, the routes hold only /page.
        const QByteArray next = k == redirects ? "/page" : "/r" + QByteArray::number(k + 1);
        routes.insert("/r" + QByteArray::number(k), HttpRedirect(next));
    }
    return routes;
}

TEST(PageFetcher, GivesThePageAndTheCharsetItsServerNames) {
    // The parameter is written with a capital C and its value in quotes: the name must match in
    // either case, and the quotes must not be part of the charset returned.
    const LocalHttpServer server(
        {{"/recipe", HttpResponse("200 OK", "text/html; Charset=\"Shift_JIS\"", kRecipe)}});
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/recipe"));
    EXPECT_EQ(page.problem.english, QString());
    EXPECT_EQ(page.bytes, kRecipe);
    EXPECT_EQ(page.charset, QStringLiteral("Shift_JIS"));
    EXPECT_EQ(page.address, QUrl(server.origin() + QStringLiteral("/recipe")));
}

TEST(PageFetcher, NamesNoCharsetWhereTheServerNamesNone) {
    const LocalHttpServer server({{"/recipe", HttpResponse("200 OK", "text/html", kRecipe)}});
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/recipe"));
    EXPECT_EQ(page.bytes, kRecipe);
    // An empty charset means the server gave none; the fetcher does not put a default in its
    // place.
    EXPECT_EQ(page.charset, QString());
}

TEST(PageFetcher, TakesAPageOfExactlyTheLargestSize) {
    // The limit is inclusive: 10485760 bytes, 10 times 1024 times 1024, still pass, and the
    // failure table below has the case with one byte more.
    const QByteArray body(kMaxPageBytes, 'x');
    const LocalHttpServer server({{"/big", HttpResponse("200 OK", "text/html", body)}});
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/big"));
    EXPECT_EQ(page.problem.english, QString());
    EXPECT_EQ(page.bytes.size(), kMaxPageBytes);
}

class Redirects : public ::testing::TestWithParam<int> {};

TEST_P(Redirects, AreFollowedToThePageUpToFive) {
    const LocalHttpServer server(RedirectChain(GetParam()));
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/r1"));
    EXPECT_EQ(page.problem.english, QString());
    EXPECT_EQ(page.bytes, kRecipe);
    // The address returned is the one the page came from at the end of the chain, not the /r1 that
    // was asked for.
    EXPECT_EQ(page.address, QUrl(server.origin() + QStringLiteral("/page")));
}

// Five is the largest number of redirects that is followed; the cases past it are among the
// failures.
INSTANTIATE_TEST_SUITE_P(Chains, Redirects, ::testing::Values(1, 3, 5));

// What the server answers and the exact message that must come of it. The name also becomes part
// of the test's name, so it must be unique and hold only letters, digits and underscores.
struct FailureCase {
    const char* name;
    HttpRoutes routes;
    QString message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, GiveNoPageAndSayWhy) {
    const LocalHttpServer server(GetParam().routes);
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/start"));
    EXPECT_EQ(page.problem.english, GetParam().message);
    // Must hold even where part of a body had arrived before the fetch was given up.
    EXPECT_TRUE(page.bytes.isEmpty());
}

HttpRoutes Start(const HttpAnswer& response) { return {{"/start", response}}; }

HttpRoutes SixRedirects() {
    // With /start in front, the chain has seven redirects. The first five lead to /r5, and the
    // sixth, from /r5 to /r6, is the one refused, so /page is not reached.
    HttpRoutes routes = RedirectChain(6);
    routes.insert("/start", HttpRedirect("/r1"));
    return routes;
}

// Every case is fetched from /start; NotFound has no routes, so the server answers 404. Some
// messages depend on the constants: 0.3 s is kShortTimeout, and 10485761 is kMaxPageBytes plus
// one. Without a length header the full size is unknown when the limit is passed, so that message
// says "more than 10485760 bytes" instead of giving a size.
INSTANTIATE_TEST_SUITE_P(
    Answers, Failures,
    ::testing::Values(
        FailureCase{"NotFound", {}, QStringLiteral("the server answered 404 Not Found")},
        FailureCase{"ServerError",
                    Start(HttpResponse("503 Service Unavailable", "text/html", "busy")),
                    QStringLiteral("the server answered 503 Service Unavailable")},
        FailureCase{"RedirectLoop", Start(HttpRedirect("/start")),
                    QStringLiteral("more than 5 redirects")},
        FailureCase{"SixRedirects", SixRedirects(), QStringLiteral("more than 5 redirects")},
        FailureCase{"RedirectToFtp", Start(HttpRedirect("ftp://127.0.0.1/recipe.mmf")),
                    QStringLiteral("redirected to ftp://127.0.0.1/recipe.mmf: only http and "
                                   "https addresses are fetched")},
        FailureCase{"RedirectToAFile", Start(HttpRedirect("file:///etc/passwd")),
                    QStringLiteral("redirected to file:///etc/passwd: only http and https "
                                   "addresses are fetched")},
        FailureCase{"NeverAnswers", Start(test::HttpSilence()),
                    QStringLiteral("timed out: nothing arrived for 0.3 s")},
        FailureCase{"BodyOverTheLargestSize",
                    Start(HttpResponse("200 OK", "text/html", QByteArray(kMaxPageBytes + 1, 'x'))),
                    QStringLiteral("10485761 bytes, larger than the 10 MB a page may be")},
        FailureCase{
            "BodyOverTheLargestSizeWithoutALength",
            Start({"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" +
                   QByteArray(kMaxPageBytes + 1, 'x')}),
            QStringLiteral("more than 10485760 bytes, larger than the 10 MB a page may be")},
        FailureCase{"LengthOverTheLargestSize",
                    // The rest of the page is never sent: the length alone refuses it.
                    Start({"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                           "Content-Length: 52428800\r\n\r\n<html>",
                           false}),
                    QStringLiteral("52428800 bytes, larger than the 10 MB a page may be")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PageFetcher, SaysTheConnectionWasRefusedWhereNothingListens) {
    EXPECT_EQ(Fetch(test::ClosedOrigin() + QStringLiteral("/recipe")).problem.english,
              QStringLiteral("connection refused"));
}

struct RefusedAddressCase {
    const char* name;
    const char* address;
    const char* message;
};

void PrintTo(const RefusedAddressCase& c, std::ostream* out) { *out << c.name; }

class RefusedAddresses : public ::testing::TestWithParam<RefusedAddressCase> {};

// No server is started here: the address itself must be enough for the refusal.
TEST_P(RefusedAddresses, AreRefusedBeforeAnyRequest) {
    EXPECT_EQ(Fetch(QString::fromUtf8(GetParam().address)).problem.english,
              QString::fromUtf8(GetParam().message));
}

// A redirect to such an address ends in the same words, but its message names the target first.
constexpr const char* kOnlyHttp = "only http and https addresses are fetched";

// The last two addresses have an accepted scheme, so they fail for another reason: one has no
// host, the other a space in it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedAddresses,
    ::testing::Values(RefusedAddressCase{"Ftp", "ftp://127.0.0.1/recipe.mmf", kOnlyHttp},
                      RefusedAddressCase{"File", "file:///etc/passwd", kOnlyHttp},
                      RefusedAddressCase{"Data", "data:text/plain,recipe", kOnlyHttp},
                      RefusedAddressCase{"NoHost", "http://", "not a valid web address"},
                      RefusedAddressCase{"SpaceInTheHost", "https://exa mple.org/",
                                         "not a valid web address"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PageFetcher, RefusesAServerWhoseCertificateIsNotTrusted) {
    const QTemporaryDir folder;
    const std::optional<QSslConfiguration> tls = test::SelfSignedTls(folder.path());
    // GTEST_SKIP() returns from the test, so the server below is started only with a certificate
    // at hand.
    if (!tls) GTEST_SKIP() << "no certificate: openssl or Qt's TLS backend is missing";
    const LocalHttpServer server(
        {{"/recipe", HttpResponse("200 OK", "application/ld+json", kRecipe)}}, tls);
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/recipe"));
    // Only the start is compared; the reason after the colon is left open and is printed if the
    // check fails.
    EXPECT_TRUE(page.problem.english.startsWith(
        QStringLiteral("the server's certificate is not trusted: ")))
        << page.problem.english.toStdString();
    EXPECT_TRUE(page.bytes.isEmpty());
}

// Makes this process trust a certificate, as a system would whose store
// holds it, and puts the store back afterwards.
class TrustedCertificate {
public:
    // The default configuration belongs to the whole process and is taken up by connections made
    // later, so this object must exist before the fetch. The old configuration is saved first,
    // then a copy with the certificate added is installed.
    explicit TrustedCertificate(const QSslCertificate& certificate)
        : m_previous(QSslConfiguration::defaultConfiguration()) {
        QSslConfiguration trusting = m_previous;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(m_previous); }
    // A copy would put the store back a second time, perhaps while the certificate is still
    // needed.
    TrustedCertificate(const TrustedCertificate&) = delete;
    TrustedCertificate& operator=(const TrustedCertificate&) = delete;

private:
    QSslConfiguration m_previous;
};

// Members are destroyed in reverse order, so the old trust store is back before the certificate's
// configuration and folder go. The trust is optional because there is no certificate until SetUp()
// has made one.
class TrustedServer : public ::testing::Test {
protected:
    void SetUp() override {
        m_tls = test::SelfSignedTls(m_folder.path());
        // A skip in SetUp() also keeps the test body from running, so the tests can rely on m_tls
        // and m_trust being set.
        if (!m_tls) GTEST_SKIP() << "no certificate: openssl or Qt's TLS backend is missing";
        m_trust.emplace(m_tls->localCertificate());
    }

    QTemporaryDir m_folder;
    std::optional<QSslConfiguration> m_tls;
    std::optional<TrustedCertificate> m_trust;
};

// The counterpart of the refusal above: the same kind of certificate and the same request, with
// trust as the only difference.
TEST_F(TrustedServer, GivesThePageOverHttps) {
    const LocalHttpServer server(
        {{"/recipe", HttpResponse("200 OK", "application/ld+json", kRecipe)}}, m_tls);
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/recipe"));
    EXPECT_EQ(page.problem.english, QString());
    EXPECT_EQ(page.bytes, kRecipe);
}

TEST_F(TrustedServer, IsNotFollowedToPlainHttp) {
    // Started first, because its address goes into the redirect of the https server. It would
    // answer with a page, so the empty bytes below come from the refusal alone.
    const LocalHttpServer plain({{"/recipe", HttpResponse("200 OK", "text/html", kRecipe)}});
    const LocalHttpServer server(
        {{"/recipe", HttpRedirect((plain.origin() + QStringLiteral("/recipe")).toUtf8())}}, m_tls);
    const FetchedPage page = Fetch(server.origin() + QStringLiteral("/recipe"));
    EXPECT_EQ(page.problem.english,
              QStringLiteral("redirected from https to http, which is refused"));
    EXPECT_TRUE(page.bytes.isEmpty());
}

}  // namespace
}  // namespace brodelia
