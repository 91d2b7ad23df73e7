#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The choice of a population or wind file for the dataset: a catalogued file of the working
// folder, chosen from a list, or a custom file located anywhere and shown by its full path.
// The same controls and handlers serve both; the names and texts tell them apart.
class FileChoice : public QObject {
    Q_OBJECT

public:
    struct Names {
        const char* folderOption; // "PopDirRadBut"; its handler logs as "PopDirRadBut_Click"
        const char* customOption;
        const char* list;
        const char* locate;
        const char* path;
    };
    struct Texts {
        QString folderCaption;
        QString customCaption;
        QString locateTitle;
        QString locateFilter;
        const QString* locateFolder; // the folder the Locate dialog starts in
    };

    FileChoice(QObject* parent, const Names& names, const Texts& texts);

    QRadioButton* const folderOption;
    QRadioButton* const customOption;
    QComboBox* const list; // entries of name, description and census; typing too
    QPushButton* const locate;
    QLabel* const path; // the custom file's full path

private:
    void showFolderChoice(bool fromFolder);
    void listChosen(int index);
    void locateFile();

    Texts texts_;
};
