/*
 * Builds the file-list panel in code: a table over a DirFileTableModel, above a folder button and
 * a one-line path field. Folder changes, selection and next/previous stepping all go to the model.
 * After each of them the widget scrolls the model's current row into view. A double-click turns
 * the clicked row into a file name for fileOpen, and the folder button only forwards its click as
 * dirClicked.
 */
#include "DirFileListWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "DirFileTableModel.h"
#include "OneLineName.h"

DirFileListWidget::DirFileListWidget(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DirFileListWidget"));
    resize(396, 430);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(tr("Frame"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(4);
    outer->setContentsMargins(4, 4, 4, 4);
    auto *tableLayout = new QVBoxLayout;
    tableLayout->setObjectName(QStringLiteral("verticalLayout"));
    fileTableView = new QTableView(this);
    fileTableView->setObjectName(QStringLiteral("fileTableView"));
    tableLayout->addWidget(fileTableView);
    outer->addLayout(tableLayout);

    auto *pathLayout = new QHBoxLayout;
    pathLayout->setObjectName(QStringLiteral("horizontalLayout"));
    directory = new QToolButton(this);
    directory->setObjectName(QStringLiteral("Directory"));
    directory->setIcon(QIcon(QStringLiteral(":/imagesnew/imagesnew/fileDir.png")));
    directory->setIconSize(QSize(48, 48));
    directory->setAutoRaise(true);
    pathLayout->addWidget(directory);
    dirName = new QTextEdit(this);
    dirName->setObjectName(QStringLiteral("dirName"));
    dirName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    dirName->setMaximumHeight(48);
    pathLayout->addWidget(dirName);
    outer->addLayout(pathLayout);
    QMetaObject::connectSlotsByName(this);

    // The style sheet addresses these two by the names given here.
    fileTableView->setObjectName(QStringLiteral("infotable"));
    directory->setObjectName(QStringLiteral("normaltoolbutton"));

    fileModel = new DirFileTableModel(this);
    fileTableView->setModel(fileModel);
    fileTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both columns share the table's width instead of sizing to their text.
    fileTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fileTableView->horizontalHeader()->setStretchLastSection(true);
    fileTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    fileTableView->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Only the row of the index is used, so a double-click in either column opens the same file.
    connect(fileTableView, &QAbstractItemView::doubleClicked, this, &DirFileListWidget::doubleClickItem);
    connect(directory, &QAbstractButton::clicked, this, &DirFileListWidget::dirClicked);
}

void DirFileListWidget::doubleClickItem(QModelIndex index)
{
    emit fileOpen(fileModel->fileNameAt(index.row()));
}

void DirFileListWidget::setDirPath(const QString &path)
{
    // The model is reloaded first, and it resets a current row past the new listing's end to 0, so
    // showCurrentRow only sees a row that exists.
    fileModel->setDirPath(path);
    // The folder's path as characters, on the field's one line.
    dirName->setPlainText(oneLineName(path));
    showCurrentRow();
}

void DirFileListWidget::selectFile(const QString &name)
{
    // A name that is not listed makes row 0 current.
    fileModel->selectFile(name);
    showCurrentRow();
}

void DirFileListWidget::markNone()
{
    // There is no scroll here: the current row becomes -1, which showCurrentRow skips.
    fileModel->markNone();
}

QString DirFileListWidget::nextFileName()
{
    // The model wraps from the last file back to the first and returns an empty name for an empty
    // folder; the scroll follows the new current row.
    const QString name = fileModel->nextFileName();
    showCurrentRow();
    return name;
}

QString DirFileListWidget::previousFileName()
{
    const QString name = fileModel->previousFileName();
    showCurrentRow();
    return name;
}

// Stepping wraps from the first file to the last: the marked row must stay
// where the user can see it.
void DirFileListWidget::showCurrentRow()
{
    // The range check skips -1 (no row marked) and an empty list.
    if (fileModel->currentRow() >= 0 && fileModel->currentRow() < fileModel->rowCount())
        fileTableView->scrollTo(fileModel->index(fileModel->currentRow(), 0));
}

void DirFileListWidget::setControlsEnabled(bool enabled)
{
    // The path field stays enabled; only the list and the folder button are switched.
    fileTableView->setEnabled(enabled);
    directory->setEnabled(enabled);
}
