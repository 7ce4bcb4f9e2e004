#include "app/PrinterDialog.h"

#include "app/FileName.h"
#include "printer/routes/RouteName.h"
#include "ui/ProgramTexts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QVBoxLayout>

namespace morvanta {
namespace {

// On Linux the value is the bytes of a path or a queue's name, which the
// system names as file names are named.
QString shownText(const PrinterChoice& choice) {
    return QFile::decodeName(choice.shown.c_str()) + (choice.current ? QString::fromLatin1(CurrentPrinterMark) : QString());
}

QListWidget* makeList(const std::vector<PrinterChoice>& choices) {
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("PrinterList1"));
    for (const PrinterChoice& choice : choices) {
        auto* item = new QListWidgetItem(shownText(choice), list);
        if (choice.current) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            list->setCurrentItem(item);
        }
    }
    new QListWidgetItem(QString::fromLatin1(PrinterFileEntry), list);
    return list;
}

// The file to print into; a file that is there is written over without a
// question, as a printer port always was.
std::optional<std::string> chooseFile(QWidget* parent, const std::vector<PrinterChoice>& choices) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PrinterFileDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (const PrinterChoice& choice : choices) {
        if (choice.current && parseRouteName(choice.route).kind == RouteKind::path) {
            dialog.selectFile(QFile::decodeName(choice.route.c_str()));
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return routeForFile(fileSystemName(dialog.selectedFiles().constFirst()));
}

}  // namespace

std::optional<std::string> choosePrinterRoute(QWidget* parent, const std::vector<PrinterChoice>& choices) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PrinterDialog1"));
    dialog.setWindowTitle(QString::fromLatin1(PrinterCaption));
    QListWidget* list = makeList(choices);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    dialog.resize(360, 240);

    while (dialog.exec() == QDialog::Accepted) {
        int row = list->currentRow();
        if (row >= 0 && static_cast<std::size_t>(row) < choices.size()) {
            return choices[static_cast<std::size_t>(row)].route;
        }
        if (row == static_cast<int>(choices.size())) {
            if (std::optional<std::string> file = chooseFile(&dialog, choices)) {
                return file;
            }
        }
        // Nothing chosen yet, or the file chooser was cancelled: the list
        // stays open to choose again.
    }
    return std::nullopt;
}

}  // namespace morvanta
