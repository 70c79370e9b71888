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

    // Whether OkToclose() has been emitted since the window was last shown.
    bool okTocloseEmis() const { return m_okTocloseEmis; }

signals:
    void OkToclose();

public slots:
    void FinduTimer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_okTocloseEmis = false;
};

#endif // MAFENETRE_H
