#pragma once

#include "frame/PageModel.h"

#include <QList>
#include <QWidget>

class Controller;
class QLabel;
class QPushButton;

// The distribution report in a window of its own beside the main frame: the pages of the table
// StabilityArray as the views last filled it, one stability class a page, paged through and
// printed on the printer of Print Setup. Created once; every showing reads the table again, and
// closing only hides it.
class NewStarSpreadRpt : public QWidget {
    Q_OBJECT

public:
    explicit NewStarSpreadRpt(QWidget* parent = nullptr);

    // Reads the report's pages and shows the first; when they cannot be read the failure is
    // logged and the window stays closed.
    void ShowForm(Controller* inController);

    const QList<PageModel>& pages() const { return pages_; }
    int currentPage() const { return current_; }
    void showPage(int page);

    void Print_Click();

private:
    class PageView;

    Controller* controller_ = nullptr;
    QList<PageModel> pages_;
    int current_ = 0;
    PageView* view_;
    QLabel* pageLabel_;
    QPushButton* first_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* last_;
};
