#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "pdf/exportformat.h"
#include "store/recipetable.h"

class QRadioButton;

namespace brodelia {

class MessageBox;
class ModalRunner;

// Whether `fileName` names the collection's own files, "brodelia.dat" or its
// exit copy "brodback.dat" in the working folder, which an export or a print
// to a file never writes over.
bool IsCollectionFile(const QString& fileName);

// The first step of 書き出し: the format, one of five, JSON first.
class ExportFormatDialog : public QDialog {
public:
    ExportFormatDialog(int recipeCount, QWidget* parent);

    ExportFormat format() const;

private:
    std::array<QRadioButton*, kExportFormats.size()> m_choices{};  // one for each format
};

// 書き出し: the whole collection written in the format the user picks to the
// file the user names, with the exporters of the command line, through the
// crash-safe writer. A file that is there is replaced only when the user says
// so; the collection's own files never are. A failed write leaves the old file
// as it was and says why. Long work runs off the window's thread (LongWork).
class CollectionExport {
public:
    CollectionExport(QWidget* window, MessageBox& messageBox, ModalRunner& modalRunner)
        : m_window(window), m_messageBox(messageBox), m_modalRunner(modalRunner) {}

    void run(const RecipeStore& store);

private:
    std::optional<QString> askTarget(ExportFormat format);
    bool mayWrite(const QString& target);
    void write(ExportFormat format, const RecipeStore& store, const QString& target);

    QWidget* m_window;
    MessageBox& m_messageBox;
    ModalRunner& m_modalRunner;
};

}  // namespace brodelia
