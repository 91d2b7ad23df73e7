#pragma once

#include "frame/ChildForm.h"

#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class Recordset;
class RecordsetModel;
struct LibraryWindows;

// A library browser: lists the library catalogue in one of three orders, shows the current
// entry's details and deletes, adds, prints, extracts it. The population and wind browsers
// (below) differ only in their library's values.
class LibMainForm : public ChildForm {
    Q_OBJECT

public:
    void ShowForm(Controller* inController);

    // The order options; the first is chosen when the browser loads.
    QRadioButton* const IDOpt;
    QRadioButton* const NameOpt;
    QRadioButton* const StateOpt;
    QTableView* const StationGrid;
    // The details, one label per column of the current row (lblPLIST or lblSLIST), and for the
    // wind library lblFilename, the file name.
    QList<QLabel*> details;
    QLabel* lblFilename = nullptr;
    QPushButton* const Delbutt;
    QPushButton* const addbutt;
    QPushButton* const prnbutt;
    QPushButton* const Helpbutt;
    QPushButton* const ExitButt;
    QPushButton* const okbutt;

    // The view the list shows, as the chosen option names it.
    Recordset& shownView() const;

    void Delbutt_Click();
    void addbutt_Click();
    void prnbutt_Click();
    void HelpButt_Click();
    void exitButt_Click();
    void okbutt_Click();

protected:
    LibMainForm(const LibraryWindows& windows, QWidget* parent);
    void Form_Load() override;

private:
    void layOut();
    void showOrder(int order);
    void StationGrid_RowColChange();
    void Form_Activate();
    QString cell(int column) const;
    int chosenOrder() const;

    const LibraryWindows& windows_;
    RecordsetModel* model_ = nullptr;
};

class LibPopMAINForm : public LibMainForm {
    Q_OBJECT
public:
    explicit LibPopMAINForm(QWidget* parent = nullptr);
};

class LibWindMAINForm : public LibMainForm {
    Q_OBJECT
public:
    explicit LibWindMAINForm(QWidget* parent = nullptr);
};
