#include "recipetextfile.h"

#include <QFile>
#include <array>

#include "common/boxtitles.h"
#include "common/regularfile.h"
#include "common/safefilewriter.h"

namespace brodelia {

namespace {

const QString kWriteErrorPrompt = QStringLiteral("レシピファイル 'cooking.txt' に書き込めません。");
const QString kMissingPrompt = QStringLiteral("レシピファイル 'cooking.txt' はまだありません。");
const QString kReadErrorPrompt = QStringLiteral("レシピファイル 'cooking.txt' を読み込めません。");
const QString kFolderNotFlushedPrompt = QStringLiteral(
    "レシピファイル 'cooking.txt' "
    "に書き込みましたが、フォルダの変更をディスクに書き出せませんでした。\n"
    "停電などがあると、書き込む前の内容に戻ることがあります。");

// Name, genre, calories, salt and units: the boxes the export trims.
constexpr std::array<ScreenBox, 5> kShortBoxes = {
    ScreenBox::Name, ScreenBox::Genre, ScreenBox::Calories, ScreenBox::Salt, ScreenBox::Units,
};

}  // namespace

QString RecipeTextForViewing(QByteArrayView bytes) {
    Cp932Codec codec;
    QStringList lines = codec.decode(bytes).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == u' ') --end;
        line.truncate(end);
    }
    return lines.join(u'\n');
}

RecipeTextFile::RecipeTextFile(ScreenText& screen, MessageBox& box, RecipeTextViewer& viewer)
    : m_screen(screen), m_box(box), m_viewer(viewer) {}

void RecipeTextFile::exportRecipe() {
    trimShortBoxes();
    const QByteArray bytes = m_codec.encode(FormatRecipeBlock(screenRecipe()));
    switch (appendToFile(bytes)) {
        case Appended::Yes:
            break;
        case Appended::FolderNotFlushed:
            m_box.ask(kFolderNotFlushedPrompt, kNoticeTitle, MessageButtons::Ok,
                      MessageIcon::Exclamation);
            break;
        case Appended::No:
            m_box.ask(kWriteErrorPrompt, kWriteErrorTitle, MessageButtons::Ok,
                      MessageIcon::Exclamation);
            break;
    }
}

void RecipeTextFile::openRecipeText() {
    const FileContents contents = ReadRegularFile(kRecipeTextFileName);
    if (contents.status != FileContents::Status::Read) {
        m_box.ask(
            contents.status == FileContents::Status::Missing ? kMissingPrompt : kReadErrorPrompt,
            kNoticeTitle, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    m_viewer.showRecipeText(RecipeTextForViewing(contents.bytes));
}

void RecipeTextFile::deleteRecipeText() { QFile::remove(kRecipeTextFileName); }

void RecipeTextFile::trimShortBoxes() {
    for (ScreenBox box : kShortBoxes) m_screen.setBoxText(box, TrimSpaces(m_screen.boxText(box)));
}

RecipeBlock RecipeTextFile::screenRecipe() const {
    return {
        .name = m_screen.boxText(ScreenBox::Name),
        .genre = m_screen.boxText(ScreenBox::Genre),
        .calories = m_screen.boxText(ScreenBox::Calories),
        .salt = m_screen.boxText(ScreenBox::Salt),
        .units = m_screen.boxText(ScreenBox::Units),
        .ingredients = m_screen.boxText(ScreenBox::Ingredients),
        .method = m_screen.boxText(ScreenBox::Method),
        .memo = m_screen.boxText(ScreenBox::Memo),
    };
}

// The file is written anew with the block after its old bytes, as they are at
// that moment (so whatever another program wrote to it stays), and put in its
// place only when all of it is on the disk, so a full disk or a crash leaves
// the old file whole; a FIFO or a folder under its name is refused. The new
// files that earlier runs cut short left beside it go before the first write.
RecipeTextFile::Appended RecipeTextFile::appendToFile(const QByteArray& bytes) {
    if (!m_leftoversRemoved) {
        for (const QString& leftover : LeftoverNewFiles(kRecipeTextFileName))
            QFile::remove(leftover);
        m_leftoversRemoved = true;
    }
    SafeFileWriter file;
    if (!file.open(kRecipeTextFileName)) return Appended::No;
    const qint64 end = file.size();
    if (file.writeAt(end, bytes.constData(), bytes.size()) && file.close()) return Appended::Yes;
    if (file.replacedTarget()) return Appended::FolderNotFlushed;
    file.discard();
    return Appended::No;
}

}  // namespace brodelia
