#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace brodelia {
namespace {

const QString kHelpFile = QStringLiteral(BRODELIA_HELP_FILE);

QByteArray HelpBytes() {
    QFile file(kHelpFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QString HelpText() { return QString::fromUtf8(HelpBytes()); }

QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) found << it.next().captured(1);
    return found;
}

// A document resource as an image: the document keeps what it has laid out as an image
// or a pixmap, and what it has only loaded as the file's bytes.
QImage AsImage(const QVariant& resource) {
    if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
    return QImage::fromData(resource.toByteArray());
}

// The anchor names that the rich-text engine itself found in a document.
QSet<QString> DocumentAnchors(const QTextDocument& document) {
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames()) anchors << name;
    return anchors;
}

TEST(HelpFileTest, StandsBesideTheProgramAsUtf8HtmlThatDeclaresItsCharset) {
    const QByteArray bytes = HelpBytes();
    ASSERT_FALSE(bytes.isEmpty()) << kHelpFile.toStdString();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    EXPECT_FALSE(decoder.hasError());
    EXPECT_TRUE(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
}

// Topics are numbered 1, 2, 3 ... in file order, the contents page (topic 1) links to
// every other topic, and every link inside the file leads to a topic that exists.
TEST(HelpFileTest, TopicsAreNumberedFromOneAndEveryLinkLeadsToOne) {
    const QString text = HelpText();
    const QStringList topics = Captures(text, QStringLiteral("<a name=\"context-(\\d+)\"></a>"));
    ASSERT_GE(topics.size(), 2);
    for (int i = 0; i < topics.size(); ++i) EXPECT_EQ(topics[i].toInt(), i + 1);

    const QStringList links = Captures(text, QStringLiteral("href=\"#([^\"]*)\""));
    for (const QString& link : links)
        EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"%1\"></a>").arg(link)))
            << link.toStdString();

    const qsizetype contentsEnd = text.indexOf(QStringLiteral("<a name=\"context-2\">"));
    const QStringList contentsLinks =
        Captures(text.left(contentsEnd), QStringLiteral("href=\"#context-(\\d+)\""));
    for (int topic = 2; topic <= topics.size(); ++topic)
        EXPECT_TRUE(contentsLinks.contains(QString::number(topic))) << "topic " << topic;
}

// The help window shows the file with QTextBrowser: it must read it as HTML, decode the
// Japanese text and know every topic's anchor.
TEST(HelpFileTest, BrowserShowsItInJapaneseWithEveryTopicAnchor) {
    QTextBrowser browser;
    QUrl url = QUrl::fromLocalFile(kHelpFile);
    url.setFragment(QStringLiteral("context-1"));
    browser.setSource(url, QTextDocument::HtmlResource);

    EXPECT_EQ(browser.documentTitle(), QStringLiteral("Brodelia ヘルプ"));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Brodelia ヘルプ 目次")));
    const QSet<QString> anchors = DocumentAnchors(*browser.document());
    const int topics = int(Captures(HelpText(), QStringLiteral("name=\"(context-\\d+)\"")).size());
    for (int topic = 1; topic <= topics; ++topic)
        EXPECT_TRUE(anchors.contains(QStringLiteral("context-%1").arg(topic))) << "topic " << topic;
}

// Opening the file at a topic scrolls to that topic: later topics stand further down.
TEST(HelpFileTest, OpeningATopicScrollsToIt) {
    QTextBrowser browser;
    browser.resize(480, 320);
    browser.show();
    int previous = -1;
    for (const char* topic : {"context-1", "context-7", "context-13"}) {
        QUrl url = QUrl::fromLocalFile(kHelpFile);
        url.setFragment(QString::fromUtf8(topic));
        browser.setSource(url, QTextDocument::HtmlResource);
        const int position = browser.verticalScrollBar()->value();
        EXPECT_GT(position, previous) << topic;
        previous = position;
    }
}

// The toolbar table shows the toolbar's own pictures, taken from the program's resources
// when the help window lays out the page.
TEST(HelpFileTest, PicturesOfTheToolbarTableLoadFromTheProgramsResources) {
    const QStringList sources = Captures(HelpText(), QStringLiteral("<img src=\"([^\"]+)\""));
    EXPECT_EQ(sources.size(), 12);
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(kHelpFile), QTextDocument::HtmlResource);
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        const QVariant data =
            browser.document()->resource(QTextDocument::ImageResource, QUrl(source));
        EXPECT_FALSE(AsImage(data).isNull());
    }
}

// Every command of the menus and the toolbar, and every file the program uses, is
// explained somewhere in the help.
TEST(HelpFileTest, ExplainsEveryCommandAndFile) {
    const char* const terms[] = {
        "クリア(C)",
        "登録(R)",
        "更新(N)",
        "削除(D)",
        "前のレシピ(F)",
        "次のレシピ(L)",
        "レシピファイル出力(T)",
        "レシピファイル開く(O)",
        "レシピファイル削除(K)",
        "まずクリア(U)",
        "レシピ検索(S)",
        "電卓(X)",
        "ヘルプ(H)",
        "バージョン情報(A)",
        "終了(Q)",
        "画面データのクリア",
        "レシピの登録",
        "レシピの更新",
        "レシピの削除",
        "レシピの検索",
        "レシピをファイルへ出力",
        "レシピ・ファイルのオープン",
        "レシピ・ファイルの削除",
        "[0001/0003]",
        "時計",
        "料理名リスト",
        "該当料理名",
        "該当件数",
        "材料キーワード",
        "熱量・塩分・単位/検索",
        "DM単位",
        "80kcal",
        "熱 量",
        "塩 分",
        "単 位",
        "CE",
        "brodelia.dat",
        "brodback.dat",
        "cooking.txt",
        "1000品",
        "Read ERROR",
        "Write ERROR",
    };
    const QString text = HelpText();
    for (const char* term : terms) EXPECT_TRUE(text.contains(QString::fromUtf8(term))) << term;
}

}  // namespace
}  // namespace brodelia
