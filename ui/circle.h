#ifndef CIRCLE_H
#define CIRCLE_H

#include "ui/anneau.h"
#include "ui/circleprogressbar.h"

// Ring gauge showing the bar's value as a percentage, after the Circle model;
// at least 400 x 400.
class Circle : public CircleProgressBar
{
    Q_OBJECT

public:
    explicit Circle(QWidget *parent = nullptr)
        : CircleProgressBar(modeleCircle(), parent)
    {
    }
};

#endif // CIRCLE_H
