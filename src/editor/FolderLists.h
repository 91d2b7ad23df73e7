#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QModelIndex;
class QTreeView;

// A drive list and a folder tree that pick a folder together: the tree shows the folders of
// the drive chosen in the list, and the folder is the one last chosen in either.
class FolderLists : public QObject {
    Q_OBJECT

public:
    FolderLists(QComboBox* drive1, QTreeView* dir1, QObject* parent);

    // Lists the drives and shows the folders of the one that holds `path`.
    void showDrivesHolding(const QString& path);

    // The folder chosen, as the tree names it (without a trailing "/").
    const QString& folder() const { return folder_; }
    // Chooses `folder` as the user would in the tree; the tree shows it as its current item,
    // the folders above it expanded.
    void setFolder(const QString& folder);

    // The drive the user chose in the list: the tree shows its folders and the drive itself is
    // the folder. A drive that cannot be read is a failure (PathNotFound) and changes nothing.
    void chooseDrive();

signals:
    void folderChanged(const QString& folder);

private:
    void showDrive(const QString& drive);
    void treeMoved(const QModelIndex& current);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keepCurrentInView();

    QComboBox* const drive1_;
    QTreeView* const dir1_;
    QFileSystemModel* const folders_;
    QString folder_;
    bool settingFolder_ = false;
    // The tree keeps its current folder in view until the user scrolls or clicks in it.
    bool following_ = false;
    bool scrollQueued_ = false;
};
