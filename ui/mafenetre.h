#ifndef MAFENETRE_H
#define MAFENETRE_H

#include <QDialog>

// Base window of every screen and overlay. 300 ms after each show it emits
// OkToclose(), which the opener connects to the previous screen's close().
class mafenetre : public QDialog
{
    Q_OBJECT

public:
    explicit mafenetre(QWidget *parent = nullptr);
    ~mafenetre() override;

signals:
    void OkToclose();

public slots:
    void FinduTimer();

protected:
    void showEvent(QShowEvent *event) override;
};

#endif // MAFENETRE_H
