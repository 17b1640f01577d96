#include "recipetextfile.h"

#include <QFile>
#include <array>

namespace brodelia {

namespace {

const QString kWriteErrorPrompt =
    QString::fromUtf16(u"レシピファイル 'cooking.txt' に書き込めません。");
const QString kWriteErrorTitle = QStringLiteral("Write ERROR");
const QString kViewerErrorPrompt =
    QString::fromUtf16(u"レシピファイルを開くプログラムを起動できません。");
const QString kViewerErrorTitle = QString::fromUtf16(u"お知らせ");

// Name, genre, calories, salt and units: the boxes the export trims.
constexpr std::array<ScreenBox, 5> kShortBoxes = {
    ScreenBox::CookMain0, ScreenBox::CookMain1, ScreenBox::CookMain2,
    ScreenBox::CookMain3, ScreenBox::CookMain4,
};

}  // namespace

ViewerCommand RecipeViewerCommand() {
#ifdef Q_OS_WIN
    return {QStringLiteral("notepad.exe"), {kRecipeTextFileName}};
#else
    return {QStringLiteral("xdg-open"), {kRecipeTextFileName}};
#endif
}

RecipeTextFile::RecipeTextFile(ScreenText& screen, MessageBox& box, Launcher& launcher)
    : m_screen(screen), m_box(box), m_launcher(launcher) {}

void RecipeTextFile::ExportRecipe() {
    trimShortBoxes();
    const QByteArray bytes = m_codec.encode(FormatRecipeBlock(screenRecipe()));
    if (!appendToFile(bytes)) {
        m_box.ask(kWriteErrorPrompt, kWriteErrorTitle, MessageButtons::Ok,
                  MessageIcon::Exclamation);
    }
}

void RecipeTextFile::OpenRecipeText() {
    const ViewerCommand viewer = RecipeViewerCommand();
    if (!m_launcher.startDetached(viewer.program, viewer.arguments)) {
        m_box.ask(kViewerErrorPrompt, kViewerErrorTitle, MessageButtons::Ok,
                  MessageIcon::Exclamation);
    }
}

void RecipeTextFile::DeleteRecipeText() { QFile::remove(kRecipeTextFileName); }

void RecipeTextFile::trimShortBoxes() {
    for (ScreenBox box : kShortBoxes) m_screen.setBoxText(box, TrimSpaces(m_screen.boxText(box)));
}

RecipeBlock RecipeTextFile::screenRecipe() const {
    return {
        .name = m_screen.boxText(ScreenBox::CookMain0),
        .genre = m_screen.boxText(ScreenBox::CookMain1),
        .calories = m_screen.boxText(ScreenBox::CookMain2),
        .salt = m_screen.boxText(ScreenBox::CookMain3),
        .units = m_screen.boxText(ScreenBox::CookMain4),
        .ingredients = m_screen.boxText(ScreenBox::Zairyou),
        .method = m_screen.boxText(ScreenBox::Make),
        .memo = m_screen.boxText(ScreenBox::Memo),
    };
}

// The whole block goes out in one write, so a file that cannot be opened gets
// nothing at all. The flush and the close are checked too: a full disk shows
// itself only there when the write was buffered.
bool RecipeTextFile::appendToFile(const QByteArray& bytes) const {
    QFile file(kRecipeTextFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}  // namespace brodelia
