#include "editor/FolderLists.h"

#include "editor/DriveList.h"
#include "runtime/RuntimeError.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

FolderLists::FolderLists(QComboBox* drive1, QTreeView* dir1, QObject* parent)
    : QObject(parent), drive1_(drive1), dir1_(dir1), folders_(new QFileSystemModel(this)) {
    // Folders only, without the hidden ones; the tree shows names alone.
    folders_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    dir1_->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column)
        dir1_->hideColumn(column);
    dir1_->header()->hide();
    dir1_->setSortingEnabled(true);
    dir1_->sortByColumn(0, Qt::AscendingOrder);
    connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderLists::treeMoved);
}

void FolderLists::showDrivesHolding(const QString& path) {
    const QStringList drives = mountedDrives();
    drive1_->clear();
    drive1_->addItems(drives);
    const QString drive = driveHolding(drives, path);
    drive1_->setCurrentIndex(int(drives.indexOf(drive)));
    showDrive(drive);
}

void FolderLists::showDrive(const QString& drive) {
    folders_->setRootPath(drive);
    dir1_->setRootIndex(folders_->index(drive));
}

void FolderLists::setFolder(const QString& folder) {
    folder_ = folder;
    const QModelIndex index = folders_->index(folder);
    if (index.isValid()) {
        const QSignalBlocker keep(dir1_->selectionModel());
        dir1_->setCurrentIndex(index);
        dir1_->scrollTo(index);
    }
    emit folderChanged(folder_);
}

void FolderLists::treeMoved(const QModelIndex& current) {
    if (!current.isValid()) return;
    folder_ = folders_->filePath(current);
    emit folderChanged(folder_);
}

void FolderLists::chooseDrive() {
    const QString drive = drive1_->currentText();
    const QFileInfo info(drive);
    if (!info.isDir() || !info.isReadable())
        throw RuntimeError(ErrNo::PathNotFound, QStringLiteral("Path not found"));
    showDrive(drive);
    setFolder(drive);
}
