#ifndef MYSCROLLHORIZONTAL_H
#define MYSCROLLHORIZONTAL_H

#include <QScrollArea>

// Scroll area whose content follows the finger horizontally. The first move of
// a drag only sets the anchor.
class MyScrollHorizontal : public QScrollArea
{
public:
    explicit MyScrollHorizontal(QWidget *parent = nullptr);
    ~MyScrollHorizontal() override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_glisse;
    int m_dernierX;
    int m_dernierY;
};

#endif // MYSCROLLHORIZONTAL_H
