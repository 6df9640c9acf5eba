/*
 * Turns the cloud client's download list into a group, number and file tree, plus a flat
 * navigation list kept in the same order. Every leaf goes through addLeaf, which also appends its
 * downloaded name to fileNames, so list order and leaf order match. Steps and double clicks change
 * currentIndex and currentFileName, and markOnly moves the single marked leaf. Steps do nothing
 * until a load has listed a file.
 */
#include "FarDirFileWidget.h"
#include "ui_FarDirFileWidget.h"

#include <QFileInfo>
#include <QTreeWidgetItemIterator>

#include "DownloadListReader.h"
#include "FarDirGrouping.h"
#include "OneLineName.h"
#include "platform/BrantelPlatform.h"
#include "platform/DocumentsFolder.h"

namespace {
const QColor currentFileColour(128, 195, 66);
const QColor plainColour(255, 255, 255);
const int columnCount = 2;
// Where a leaf keeps the name its file was downloaded under.
const int downloadedNameRole = Qt::UserRole + 1;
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
    // Cleared first, so a load that lists nothing leaves the steps and double clicks switched off.
    loaded = false;
    const DownloadList list
        = DownloadListReader::read(DownloadListReader::sharedFilePath(BrantelPlatform::documentsFolder().path()));
    saveDir = list.folder;
    fillTree(list.folder, list.fileNames);
    if (fileNames.isEmpty())
        return false;
    currentIndex = 0;
    markOnly(leafOf(fileNames.first()));
    currentFileName = fileNames.first();
    loaded = true;
    return true;
}

void FarDirFileWidget::fillTree(const QString &folder, const QStringList &downloadedNames)
{
    fileNames.clear();
    currentIndex = 0;
    // Cleared before the tree deletes its items, so markOnly never touches a deleted leaf.
    markedLeaf = nullptr;
    ui->Mytree->clear();
    for (const FarDirEntry &group : FarDirGrouping::group(downloadedNames)) {
        auto *groupItem = new QTreeWidgetItem(ui->Mytree, QStringList(oneLineName(group.name)));
        for (const FarFileEntry &entry : group.files) {
            auto *numberItem = new QTreeWidgetItem(groupItem, QStringList(QString::number(entry.number)));
            // A grouped leaf shows its file part with ".rvd" put back, while it keeps the full
            // name for opening: "A_2_x.rvd" shows as "x.rvd" under "A" and "2".
            for (int i = 0; i < entry.names.size(); ++i)
                addLeaf(numberItem, folder, entry.names.at(i) + QLatin1String(".rvd"), entry.fullNames.at(i));
        }
    }
    // Names that do not split into group and number are listed as they are.
    for (const QString &name : FarDirGrouping::looseNames(downloadedNames))
        addLeaf(nullptr, folder, name, name);
}

// A leaf keeps the name its file was downloaded under: the file is opened
// by that name, not by one rebuilt from the tree's texts. A row is one line:
// the shown name has its control characters escaped.
void FarDirFileWidget::addLeaf(
    QTreeWidgetItem *parent, const QString &folder, const QString &shown, const QString &downloadedName)
{
    fileNames.append(downloadedName);
    // A file that does not exist gives a size of 0 and the text "0KB".
    const qint64 bytes = QFileInfo(folder + QLatin1Char('/') + downloadedName).size();
    const QStringList texts { oneLineName(shown), FarDirGrouping::sizeText(bytes) };
    auto *leaf = parent ? new QTreeWidgetItem(parent, texts) : new QTreeWidgetItem(ui->Mytree, texts);
    leaf->setData(0, downloadedNameRole, downloadedName);
}

void FarDirFileWidget::previousFile()
{
    if (!loaded || fileNames.isEmpty())
        return;
    // The steps wrap around: with three files, stepping back from the first makes the third
    // current, and stepping forward from the third returns to the first.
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
    currentIndex = index;
    markOnly(leafOf(fileNames.at(currentIndex)));
    currentFileName = fileNames.at(currentIndex);
}

void FarDirFileWidget::markFile(const QString &downloadedName)
{
    // An empty name would match group and number items, which hold no downloaded name, so it marks
    // nothing instead.
    markOnly(downloadedName.isEmpty() ? nullptr : leafOf(downloadedName));
}

void FarDirFileWidget::on_Mytree_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    const QString name = item ? item->data(0, downloadedNameRole).toString() : QString();
    // Group and number items carry no downloaded name and are ignored here.
    if (!loaded || name.isEmpty())
        return;
    // With a name listed twice, the last list entry becomes current; a name not found leaves
    // currentIndex unchanged.
    const int position = fileNames.lastIndexOf(name);
    if (position >= 0)
        currentIndex = position;
    markOnly(item);
    currentFileName = name;
    emit farFileOpen(currentFileName);
}

// The first leaf that stands for the downloaded file of that name.
QTreeWidgetItem *FarDirFileWidget::leafOf(const QString &fullName) const
{
    for (QTreeWidgetItemIterator it(ui->Mytree); *it; ++it) {
        if ((*it)->data(0, downloadedNameRole).toString() == fullName)
            return *it;
    }
    return nullptr;
}

void FarDirFileWidget::markOnly(QTreeWidgetItem *leaf)
{
    // Unmarking before marking keeps the leaf marked when it is the one already marked.
    unmarkLeaf(markedLeaf);
    markLeaf(leaf);
    markedLeaf = leaf;
}

// Only the branch of the current file stays open.
void FarDirFileWidget::markLeaf(QTreeWidgetItem *leaf)
{
    if (leaf == nullptr)
        return;
    for (int column = 0; column < columnCount; ++column)
        leaf->setBackground(column, currentFileColour);
    QTreeWidget *tree = leaf->treeWidget();
    // Collapsing everything first leaves only the marked leaf's branch open. A loose leaf has no
    // parent, so the whole tree stays collapsed.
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
