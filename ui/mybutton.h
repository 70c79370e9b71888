#ifndef MYBUTTON_H
#define MYBUTTON_H

#include <QPushButton>

// Flat touch button with the program's four fixed looks. A look never
// changes whether the button is enabled.
class myButton : public QPushButton
{
    Q_OBJECT

public:
    explicit myButton(QWidget *parent = nullptr);
    myButton(QWidget *parent, const QString &texte, QRect geometrie);
    ~myButton() override;

public slots:
    void setInactif();
    void setActifVert();
    void setActifBleu();
    void setActifBleuToutAfficher();

private:
    void appliquerStyle(const QString &style);
};

#endif // MYBUTTON_H
