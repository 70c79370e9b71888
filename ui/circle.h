#ifndef CIRCLE_H
#define CIRCLE_H

#include <QProgressBar>

// Ring gauge showing the bar's value as a percentage; at least 400 x 400.
class Circle : public QProgressBar
{
    Q_OBJECT

public:
    explicit Circle(QWidget *parent = nullptr);
    ~Circle() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // CIRCLE_H
