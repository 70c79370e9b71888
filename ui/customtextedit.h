#ifndef CUSTOMTEXTEDIT_H
#define CUSTOMTEXTEDIT_H

#include <QTextEdit>

// Text box that calls up the on-screen keyboard when touched or focused.
class CustomTextEdit : public QTextEdit
{
public:
    explicit CustomTextEdit(QWidget *parent = nullptr);
    ~CustomTextEdit() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

#endif // CUSTOMTEXTEDIT_H
