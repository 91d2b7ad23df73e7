#include "editor/FolderLists.h"

#include "editor/DriveList.h"
#include "runtime/RuntimeError.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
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
    // The model reads the folders it lists in the background and sorts each in as it comes,
    // and a folder's listing changes while it is shown: rows move under the current folder.
    connect(folders_, &QAbstractItemModel::rowsInserted, this, &FolderLists::keepCurrentInView);
    connect(folders_, &QAbstractItemModel::rowsRemoved, this, &FolderLists::keepCurrentInView);
    connect(folders_, &QAbstractItemModel::layoutChanged, this, &FolderLists::keepCurrentInView);
    connect(dir1_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { following_ = false; });
    dir1_->installEventFilter(this);
    dir1_->viewport()->installEventFilter(this);
}

bool FolderLists::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        following_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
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
    const QModelIndex index = folders_->index(QDir::cleanPath(folder));
    if (index.isValid()) {
        for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
            dir1_->expand(above);
        const QScopedValueRollback choosing(settingFolder_, true);
        dir1_->setCurrentIndex(index);
        dir1_->scrollTo(index, QAbstractItemView::PositionAtCenter);
        following_ = true;
    }
    emit folderChanged(folder_);
}

void FolderLists::treeMoved(const QModelIndex& current) {
    if (settingFolder_ || !current.isValid()) return;
    folder_ = folders_->filePath(current);
    emit folderChanged(folder_);
}

// Once the rows have settled, as the sorting that follows a folder's reading is queued too.
void FolderLists::keepCurrentInView() {
    if (!following_ || scrollQueued_) return;
    scrollQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        scrollQueued_ = false;
        if (following_) dir1_->scrollTo(dir1_->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

void FolderLists::chooseDrive() {
    const QString drive = drive1_->currentText();
    const QFileInfo info(drive);
    if (!info.isDir() || !info.isReadable())
        throw RuntimeError(ErrNo::PathNotFound, QStringLiteral("Path not found"));
    showDrive(drive);
    setFolder(drive);
}
