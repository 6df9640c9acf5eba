#include "FarDirFileWidget.h"
#include "ui_FarDirFileWidget.h"

#include <QFileInfo>

#include "DownloadListReader.h"
#include "FarDirGrouping.h"

namespace {
const QColor currentFileColour(128, 195, 66);
const QColor plainColour(255, 255, 255);
const int columnCount = 2;
} // namespace

FarDirFileWidget::FarDirFileWidget(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::FarDirFileWidget)
{
    ui->setupUi(this);
    ui->Mytree->setStyleSheet(QStringLiteral("QTreeWidget::item{height:30px}"));
}

FarDirFileWidget::~FarDirFileWidget()
{
    delete ui;
}

bool FarDirFileWidget::loadDownloadedFiles()
{
    loaded = false;
    const DownloadList list = DownloadListReader::read(DownloadListReader::sharedFilePath());
    saveDir = list.folder;
    fillTree(list.folder, list.fileNames);
    if (fileNames.isEmpty())
        return false;
    currentIndex = 0;
    markLeaf(leafOf(fileNames.first()));
    currentFileName = fileNames.first();
    loaded = true;
    return true;
}

void FarDirFileWidget::fillTree(const QString &folder, const QStringList &downloadedNames)
{
    fileNames.clear();
    currentIndex = 0;
    ui->Mytree->clear();
    for (const FarDirEntry &group : FarDirGrouping::group(downloadedNames)) {
        auto *groupItem = new QTreeWidgetItem(ui->Mytree, QStringList(group.name));
        for (const FarFileEntry &entry : group.files) {
            auto *numberItem = new QTreeWidgetItem(groupItem, QStringList(QString::number(entry.number)));
            for (const QString &filePart : entry.names) {
                const QString fullName = FarDirGrouping::fullName(group.name, entry.number, filePart);
                fileNames.append(fullName);
                const qint64 bytes = QFileInfo(folder + QLatin1Char('/') + fullName).size();
                new QTreeWidgetItem(numberItem, QStringList{filePart + QLatin1String(".rvd"),
                                                            FarDirGrouping::sizeText(bytes)});
            }
        }
    }
}

void FarDirFileWidget::previousFile()
{
    if (!loaded || fileNames.isEmpty())
        return;
    stepTo(currentIndex == 0 ? fileNames.size() - 1 : currentIndex - 1);
}

void FarDirFileWidget::nextFile()
{
    if (!loaded || fileNames.isEmpty())
        return;
    stepTo(currentIndex >= fileNames.size() - 1 ? 0 : currentIndex + 1);
}

void FarDirFileWidget::stepTo(int index)
{
    unmarkLeaf(leafOf(fileNames.at(currentIndex)));
    currentIndex = index;
    markLeaf(leafOf(fileNames.at(currentIndex)));
    currentFileName = fileNames.at(currentIndex);
}

void FarDirFileWidget::on_Mytree_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    QTreeWidgetItem *numberItem = item ? item->parent() : nullptr;
    QTreeWidgetItem *groupItem = numberItem ? numberItem->parent() : nullptr;
    if (!loaded || groupItem == nullptr)
        return;
    unmarkLeaf(leafOf(fileNames.at(currentIndex)));
    const QString name = groupItem->text(0) + QLatin1Char('_') + numberItem->text(0) + QLatin1Char('_')
        + item->text(0);
    const int position = fileNames.lastIndexOf(name);
    if (position >= 0)
        currentIndex = position;
    markLeaf(item);
    currentFileName = name;
    emit farFileOpen(currentFileName);
}

// The first leaf with the name's file text under the name's number and group.
QTreeWidgetItem *FarDirFileWidget::leafOf(const QString &fullName) const
{
    const QStringList parts = fullName.split(QLatin1Char('_'));
    if (parts.size() != 3)
        return nullptr;
    const QList<QTreeWidgetItem *> found
        = ui->Mytree->findItems(parts.at(2), Qt::MatchExactly | Qt::MatchRecursive, 0);
    for (QTreeWidgetItem *leaf : found) {
        QTreeWidgetItem *numberItem = leaf->parent();
        QTreeWidgetItem *groupItem = numberItem ? numberItem->parent() : nullptr;
        if (groupItem && numberItem->text(0) == parts.at(1) && groupItem->text(0) == parts.at(0))
            return leaf;
    }
    return nullptr;
}

// Only the branch of the current file stays open.
void FarDirFileWidget::markLeaf(QTreeWidgetItem *leaf)
{
    if (leaf == nullptr)
        return;
    for (int column = 0; column < columnCount; ++column)
        leaf->setBackground(column, currentFileColour);
    QTreeWidget *tree = leaf->treeWidget();
    tree->collapseAll();
    if (QTreeWidgetItem *numberItem = leaf->parent()) {
        numberItem->setExpanded(true);
        if (QTreeWidgetItem *groupItem = numberItem->parent())
            groupItem->setExpanded(true);
    }
}

void FarDirFileWidget::unmarkLeaf(QTreeWidgetItem *leaf)
{
    if (leaf == nullptr)
        return;
    for (int column = 0; column < columnCount; ++column)
        leaf->setBackground(column, plainColour);
}
