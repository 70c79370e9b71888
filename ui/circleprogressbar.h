#ifndef CIRCLEPROGRESSBAR_H
#define CIRCLEPROGRESSBAR_H

#include <QProgressBar>

// Ring gauge showing the bar's value as a percentage; at least 400 x 400.
class CircleProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CircleProgressBar(QWidget *parent = nullptr);
    ~CircleProgressBar() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // CIRCLEPROGRESSBAR_H
