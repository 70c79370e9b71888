#ifndef MQLABEL_H
#define MQLABEL_H

#include <QLabel>

// Label that reports a press and keeps where it was, in its own pixels.
class mQLabel : public QLabel
{
    Q_OBJECT

public:
    explicit mQLabel(QWidget *parent = nullptr);
    ~mQLabel() override;

    int posX = 0;
    int posY = 0;

signals:
    void Mouse_Pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // MQLABEL_H
