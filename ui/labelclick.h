#ifndef LABELCLICK_H
#define LABELCLICK_H

#include <QLabel>

// Label that reports every press (any button) and every move.
class LabelClick : public QLabel
{
    Q_OBJECT

public:
    explicit LabelClick(QWidget *parent = nullptr);
    ~LabelClick() override;

signals:
    void Mouse_Pressed();
    void Mouse_Move(QMouseEvent *ev);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

#endif // LABELCLICK_H
