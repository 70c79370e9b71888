#ifndef MYSCROLLHORIZONTAL_H
#define MYSCROLLHORIZONTAL_H

#include "ui/myscroll.h"

// The touch scroll area along the horizontal axis, the name the forms use.
class MyScrollHorizontal : public MyScroll
{
public:
    explicit MyScrollHorizontal(QWidget *parent = nullptr)
        : MyScroll(parent, Qt::Horizontal)
    {
    }
};

#endif // MYSCROLLHORIZONTAL_H
