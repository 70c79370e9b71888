#ifndef MYSCROLL_H
#define MYSCROLL_H

#include <QScrollArea>

// Scroll area whose content follows the finger along one axis, vertical
// unless told otherwise. The first move of a drag only sets the anchor.
class MyScroll : public QScrollArea
{
public:
    explicit MyScroll(QWidget *parent = nullptr, Qt::Orientation axe = Qt::Vertical);
    ~MyScroll() override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Qt::Orientation m_axe;
    bool m_glisse;
    int m_dernierX;
    int m_dernierY;
};

#endif // MYSCROLL_H
