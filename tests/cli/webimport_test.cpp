/*
 * Runs the import command on web addresses and checks the report and the database file. A local
 * server answers from a table of routes, so no test needs the network outside the machine. The
 * fixture shortens the fetch timeout through the environment, which the program inherits when it
 * is started. One test follows redirects to a recipe, a list of failures must leave the collection
 * as it was, and the last meets a self-signed certificate.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "databasebytes.h"
#include "exchangefixtures.h"
#include "localhttpserver.h"
#include "programrun.h"
#include "tempworkdir.h"
#include "web/pagefetcher.h"

namespace brodelia {
namespace {

using test::HttpRedirect;
using test::HttpResponse;
using test::HttpRoutes;
using test::LocalHttpServer;
using test::RunProgram;
using test::U;
using test::Utf8;

// JSON-LD with a name and two ingredients, enough for the import to add it as one recipe.
QByteArray RecipePage() {
    return Utf8(
        uR"({"@context": "https://schema.org", "@type": "Recipe", "name": "肉じゃが",
                     "recipeIngredient": ["じゃがいも 3個", "牛肉 200g"]})");
}

// The program's fetches give up after half a second without data, so a server
// that never answers holds a test a moment only.
class WebImport : public ::testing::Test {
protected:
    // Has to be set before RunProgram, which copies the environment of the test process for the
    // child.
    void SetUp() override { qputenv("BRODELIA_FETCH_TIMEOUT_MS", "500"); }
    void TearDown() override { qunsetenv("BRODELIA_FETCH_TIMEOUT_MS"); }
};

TEST_F(WebImport, AddsTheRecipesOfAPageAtTheEndOfItsRedirects) {
    test::TempWorkDir dir;
    // Three redirects, which stay within the limit of 5 that the RedirectLoop case goes over.
    const LocalHttpServer server(
        {{"/r1", HttpRedirect("/r2")},
         {"/r2", HttpRedirect("/r3")},
         {"/r3", HttpRedirect("/nikujaga")},
         {"/nikujaga", HttpResponse("200 OK", "application/ld+json", RecipePage())}});
    const QString address = server.origin() + QStringLiteral("/r1");
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), address});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The report names the address that was asked for, /r1, not the page where the redirects
    // ended.
    EXPECT_TRUE(run.out.contains(address + U(u": recipe 1 肉じゃが: added at position 1")))
        << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("1 added, 0 skipped: brodelia.dat holds 1 recipe")));
    // The two-byte count and one record: 2 + 2276 = 2278 bytes.
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")).size(), 2 + test::kRecordBytes);
}

struct FailureCase {
    const char* name;
    HttpRoutes routes;
    // The address imported: {server} stands for the local server's origin,
    // {closed} for one where nothing listens.
    const char* address;
    // The reason alone; the test adds "; nothing imported" and checks the address at the start of
    // the message separately.
    QString message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// Takes the short timeout from WebImport, which the NeverAnswers case waits for.
class WebImportFailures : public WebImport, public ::testing::WithParamInterface<FailureCase> {};

// The origin is known only once the server is up, so a case holds a pattern that is filled in
// here. An address without a placeholder, such as the ftp one, passes through unchanged.
QString Address(const char* pattern, const LocalHttpServer& server) {
    return QString::fromUtf8(pattern)
        .replace(QStringLiteral("{server}"), server.origin())
        .replace(QStringLiteral("{closed}"), test::ClosedOrigin());
}

TEST_P(WebImportFailures, NameTheAddressAndWriteNothing) {
    test::TempWorkDir dir;
    // A collection that exists beforehand, so that a failed import which emptied or rewrote it
    // would be noticed.
    const QByteArray collection =
        test::DatabaseBytes(1, {test::RecordBytes({{RecipeField::Name, "kept"}})});
    dir.write(QStringLiteral("brodelia.dat"), collection);
    const LocalHttpServer server(GetParam().routes);
    const QString address = Address(GetParam().address, server);

    const test::ProgramRun run = RunProgram({QStringLiteral("import"), address});
    // Checked apart from the exit code, as a crash is a different failure from an import that is
    // refused.
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("brodelia: %1: ").arg(address)))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().message + QStringLiteral("; nothing imported")))
        << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), collection);
    // Hidden entries are listed too, so a temporary file left next to the database also fails the
    // test.
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("brodelia.dat")});
}

// The page over the limit is kMaxPageBytes + 1 = 10485761 bytes, one too many. The other large
// page only announces 52428800 bytes and sends "<html>", so the size in its message can come from
// nothing but the Content-Length header. The silent server is given up after the fixture's 500 ms,
// reported as 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WebImportFailures,
    ::testing::Values(
        FailureCase{
            "NotFound", {}, "{server}/gone", QStringLiteral("the server answered 404 Not Found")},
        FailureCase{"RedirectLoop",
                    {{"/loop", HttpRedirect("/loop")}},
                    "{server}/loop",
                    QStringLiteral("more than 5 redirects")},
        FailureCase{"NeverAnswers",
                    {{"/slow", test::HttpSilence()}},
                    "{server}/slow",
                    QStringLiteral("timed out: nothing arrived for 0.5 s")},
        FailureCase{
            "PageOverTheLargestSize",
            {{"/big", HttpResponse("200 OK", "text/html", QByteArray(kMaxPageBytes + 1, ' '))}},
            "{server}/big",
            QStringLiteral("10485761 bytes, larger than the 10 MB a page may be")},
        FailureCase{"LengthOverTheLargestSize",
                    {{"/big",
                      {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                       "Content-Length: 52428800\r\n\r\n<html>",
                       false}}},
                    "{server}/big",
                    QStringLiteral("52428800 bytes, larger than the 10 MB a page may be")},
        FailureCase{"NothingListens", {}, "{closed}/recipe", QStringLiteral("connection refused")},
        FailureCase{"Ftp",
                    {},
                    "ftp://127.0.0.1/recipes.mmf",
                    QStringLiteral("only http and https addresses are fetched")},
        FailureCase{"File",
                    {},
                    "file:///etc/passwd",
                    QStringLiteral("only http and https addresses are fetched")},
        FailureCase{"NoRecipeInThePage",
                    {{"/page", HttpResponse("200 OK", "application/json", "[1, 2]")}},
                    "{server}/page",
                    QStringLiteral("no schema.org Recipe in the JSON")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(WebImport, RefusesAServerWhoseCertificateIsNotTrusted) {
    test::TempWorkDir dir;
    const std::optional<QSslConfiguration> tls = test::SelfSignedTls(dir.path());
    // The test is skipped, not failed, where no certificate can be made.
    if (!tls) GTEST_SKIP() << "no certificate: openssl or Qt's TLS backend is missing";
    // The same recipe page that imports over plain http, so that only the certificate can be the
    // reason for the failure.
    const LocalHttpServer server(
        {{"/recipe", HttpResponse("200 OK", "application/ld+json", RecipePage())}}, tls);
    const QString address = server.origin() + QStringLiteral("/recipe");
    const test::ProgramRun run = RunProgram({QStringLiteral("import"), address});
    EXPECT_EQ(run.exitCode, 1);
    // The text ends at the colon; the detail that follows is left unchecked.
    EXPECT_TRUE(
        run.err.contains(address + QStringLiteral(": cannot be read: the server's certificate is "
                                                  "not trusted: ")))
        << run.err.toStdString();
    // There was no database before, and the refused import must not create one.
    EXPECT_FALSE(dir.exists(QStringLiteral("brodelia.dat")));
}

}  // namespace
}  // namespace brodelia
