// The program runs its own style with the design palette whatever the desktop
// asks for: the main window on each tab page, the calculator, the About
// window, the exit confirmation, a message box and the help window come out
// pixel for pixel as under Fusion, with the clock masked, under the Adwaita
// styles, the -style argument and GTK's platform theme, light and dark. Each
// look is a run of its own of a renderer set up as the program is; GTK's
// theme needs an X display, which an Xvfb of the test's own provides.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "casename.h"

namespace brodelia::test {
namespace {

const QStringList kPictures = {
    u"main-0.png"_qs, u"main-1.png"_qs,  u"main-2.png"_qs,  u"main-3.png"_qs, u"calculator.png"_qs,
    u"about.png"_qs,  u"confirm.png"_qs, u"message.png"_qs, u"help.png"_qs,
};

// An X server on a display number it picks itself, for as long as it lives.
class OwnXServer {
public:
    OwnXServer() {
        m_server.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs,
                                    u"1280x1024x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
        if (!m_server.waitForStarted(5000)) return;
        while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) {
        }
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty()) m_display = u':' + QString::fromLatin1(number);
    }
    ~OwnXServer() {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    const QString& display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

struct Look {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;
    QStringList arguments = {};
    // QT_SCALE_FACTOR of this look and of the Fusion run it is compared with.
    const char* scale = "1";
};

const Look kFusion = {"Fusion", {{"QT_STYLE_OVERRIDE", "Fusion"}}};

const Look kLooks[] = {
    {"Adwaita", {{"QT_STYLE_OVERRIDE", "Adwaita"}}},
    {"AdwaitaDark", {{"QT_STYLE_OVERRIDE", "Adwaita-Dark"}}},
    {"StyleArgumentAdwaitaDark", {}, {u"-style"_qs, u"Adwaita-Dark"_qs}},
    {"Gtk3Light", {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita"}}},
    {"Gtk3Dark", {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}}},
    {"Gtk3DarkAdwaitaDark",
     {{"QT_QPA_PLATFORMTHEME", "gtk3"},
      {"GTK_THEME", "Adwaita:dark"},
      {"QT_STYLE_OVERRIDE", "Adwaita-Dark"}}},
    {"AdwaitaDarkAtScale2", {{"QT_STYLE_OVERRIDE", "Adwaita-Dark"}}, {}, "2"},
    {"Gtk3DarkAtScale1_5",
     {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}},
     {},
     "1.5"},
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class StylePixels : public ::testing::TestWithParam<Look> {
protected:
    static void SetUpTestSuite() { server = std::make_unique<OwnXServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    // Renders the pictures of one look into a folder of its own.
    static QString render(const Look& look, const char* scale, const QTemporaryDir& into) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "GTK_THEME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        environment.insert(u"DISPLAY"_qs, server->display());
        environment.insert(u"QT_SCALE_FACTOR"_qs, QString::fromLatin1(scale));
        // Under the sanitizers: what the desktop's libraries keep to the end
        // is not the renderer's leak.
        const QString leaks = environment.value(u"LSAN_OPTIONS"_qs);
        environment.insert(u"LSAN_OPTIONS"_qs, (leaks.isEmpty() ? QString() : leaks + u':') +
                                                   u"suppressions="_qs +
                                                   QString::fromUtf8(BRODELIA_LEAK_SUPPRESSIONS));
        for (const auto& [name, value] : look.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        const QString folder = into.filePath(QString::fromLatin1(look.name));
        QProcess renderer;
        renderer.setProcessEnvironment(environment);
        renderer.start(QString::fromUtf8(BRODELIA_STYLE_RENDER),
                       look.arguments + QStringList{folder});
        EXPECT_TRUE(renderer.waitForFinished(60000)) << look.name;
        EXPECT_EQ(renderer.exitStatus(), QProcess::NormalExit) << look.name;
        EXPECT_EQ(renderer.exitCode(), 0)
            << look.name << ": " << renderer.readAllStandardError().toStdString();
        return folder;
    }

    static inline std::unique_ptr<OwnXServer> server;
};

TEST_P(StylePixels, EveryWindowLooksAsUnderFusion) {
    ASSERT_FALSE(server->display().isEmpty()) << "Xvfb did not start";
    QTemporaryDir dir;
    const QDir fusion(render(kFusion, GetParam().scale, dir));
    const QDir other(render(GetParam(), GetParam().scale, dir));
    for (const QString& picture : kPictures) {
        SCOPED_TRACE(picture.toStdString());
        const QImage expected(fusion.filePath(picture));
        const QImage drawn(other.filePath(picture));
        ASSERT_FALSE(expected.isNull());
        ASSERT_FALSE(drawn.isNull());
        ASSERT_EQ(drawn.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != expected.pixel(x, y)) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, StylePixels, ::testing::ValuesIn(kLooks),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia::test
