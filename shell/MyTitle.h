#pragma once

#include <QFrame>
#include <QList>

namespace Ui {
class MyTitle;
}

// The frameless main window's own title bar. It does nothing to the window
// itself: it reports clicks, drags and double-clicks through its signals and
// the main window acts on them.
class MyTitle : public QFrame
{
    Q_OBJECT

public:
    explicit MyTitle(QWidget *parent = nullptr);
    ~MyTitle() override;

    // Toggles tab `index` of the tab list on and every other entry off.
    void selectTab(int index);
    // Slides the indicator bar under the current tab and hides the hover bar.
    void moveIndicator();

    QWidget *currentTab() const { return activeTab; }
    const QList<QWidget *> &tabButtons() const { return tabButtonList; }

    // Public so that the main window reaches the buttons after renaming.
    Ui::MyTitle *ui;

signals:
    void titleMoveEvent(QPoint offset);
    void btnClick(int page);
    void btnMenuClick(QWidget *button, int code);

protected slots:
    void btnHoverEnter(QWidget *button);
    void btnHoverLeave(QWidget *button);

private slots:
    void on_btnMainMenu_clicked();
    void on_btnFile_clicked();
    void on_btnOnline_clicked();
    void on_btnAnalyse_clicked();
    void on_btnAssess_clicked();
    void on_btnHelp_clicked();
    void on_btnMin_clicked();
    void on_btnMax_clicked();
    void on_btnClose_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void clickTab(int index);
    QRect buttonStripRect(QWidget *button) const;

    QWidget *activeTab;
    bool dragging;
    int pressX;
    int pressY;
    QList<QWidget *> tabButtonList;
};
