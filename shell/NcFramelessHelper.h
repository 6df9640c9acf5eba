#pragma once

#include <QObject>

class NcFramelessHelperImpl;
class QWidget;

// Gives a frameless top-level window a border to grab: resize cursors near its
// edges and corners, resizing while the left button drags an edge, and
// optionally moving it when dragged elsewhere.
class NcFramelessHelper : public QObject
{
    Q_OBJECT

public:
    explicit NcFramelessHelper(QObject *parent = nullptr);
    ~NcFramelessHelper() override;

    void attachWidget(QWidget *widget);
    void setMovable(bool movable);
    void setResizable(bool resizable);
    bool isMovable() const;
    bool isResizable() const;

    // One edge width serves every helper of the process; negative values are ignored.
    static void setEdgeWidth(int width);
    static int edgeWidth();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forgetWidget(QObject *gone);

    NcFramelessHelperImpl *d;
};
