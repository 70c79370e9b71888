#ifndef PROGRESSWIDGET_H
#define PROGRESSWIDGET_H

#include "ui/mafenetre.h"

class QMovie;

namespace Ui {
class ProgressWidget;
}

// Wait screen: an animated picture beside a sentence. As built it cannot be
// closed or escaped; it ends when accepted, deleted, or with its parent.
class ProgressWidget : public mafenetre
{
    Q_OBJECT

public:
    explicit ProgressWidget(QWidget *parent = nullptr);
    ~ProgressWidget() override;

public slots:
    void wait_screen();
    void set_label(QString value);
    // no progress bar: these do nothing and value() is 0
    void increment_value();
    void set_value(int value, int max);
    void set_value(int value);
    int value();
    void set_max(int max);
    void set_auto_close(bool autoClose);
    void set_closable(bool closable);
    void auto_close();

public:
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::ProgressWidget *ui;
    QMovie *m_animation;
    bool m_autoClose;
    bool m_closable;
};

#endif // PROGRESSWIDGET_H
